#pragma once

#include <vector>

#include "KRVDbrFilterComponent.h"
#include "KRVIDriFilter.h"

// The review module's filter: of a filter type, on a root path, made of components.
// Journaled ("AddComponent", object "Filter").
class KRV_PLATFORM_API KRVDbrFilter : public KRVIDriFilter {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDbrFilter(int type, KRVPathElement* rootPath) : _Type(type), _pRootPath(rootPath) {}

  void AddComponent(KRVDbrFilterComponent* component);

  int GetType() const { return _Type; }
  KRVPathElement* GetRootPath() const { return _pRootPath.get(); }
  const std::vector<KRVVar<KRVDbrFilterComponent>>& GetComponents() const { return _Components; }

 protected:
  ~KRVDbrFilter() override;

 private:
  int _Type;
  KRVPathElement_var _pRootPath;
  std::vector<KRVVar<KRVDbrFilterComponent>> _Components;
};
