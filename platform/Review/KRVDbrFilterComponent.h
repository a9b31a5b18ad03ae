#pragma once

#include <map>
#include <vector>

#include "KRVPathElement.h"

// One component of a review filter: its component information by type, and the lists of paths
// it filters out, in the order they were added. Additions are journaled
// ("SetComponentInformation" type,value; "AddPathElement" the number of paths; object
// "FilterComponent").
class KRV_PLATFORM_API KRVDbrFilterComponent : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDbrFilterComponent() = default;

  void SetComponentInformation(int type, int value);
  void AddPathElement(const std::vector<KRVPathElement_var>& paths);

  const std::map<int, int>& GetInformation() const { return _Information; }
  const std::vector<std::vector<KRVPathElement_var>>& GetPathLists() const { return _Lists; }

 protected:
  ~KRVDbrFilterComponent() override;

 private:
  std::map<int, int> _Information;
  std::vector<std::vector<KRVPathElement_var>> _Lists;
};
