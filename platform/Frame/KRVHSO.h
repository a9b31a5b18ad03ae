#pragma once

#include <cstddef>
#include <unordered_map>

#include "KRVSO.h"

// The highlight set. Additions made with AddElements are silent: a batch of them ends with one
// closing notification (EndAddElements), which is what makes the host redraw the highlighted
// objects. AddElement is a single addition that notifies at once.
//
// Membership compares paths element by element (and any other object by identity) through an
// index, so that a dispatch asking IsMember for every object it adds stays linear.
class KRV_PLATFORM_API KRVHSO : public KRVSO {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Adds without notification.
  void AddElements(KRVBaseUnknown* element);
  // Adds and notifies.
  void AddElement(KRVBaseUnknown* element) override;
  void RemoveElement(KRVBaseUnknown* element) override;
  void Empty() override;
  // The closing notification of a batch of additions.
  void EndAddElements();
  // True when the set holds `element`, or a path of the same objects when it is a path.
  bool IsMember(KRVBaseUnknown* element) const;

  // Closing notifications sent so far, and silent additions made since the last one.
  int NotificationCount() const { return _Notifications; }
  int PendingAdditions() const { return _Pending; }

 private:
  static std::size_t KeyOf(KRVBaseUnknown* element);
  void Index(KRVBaseUnknown* element);
  void Reindex();

  std::unordered_multimap<std::size_t, KRVBaseUnknown*> _Index;
  int _Notifications = 0;
  int _Pending = 0;
};

using KRVHSO_var = KRVVar<KRVHSO>;
