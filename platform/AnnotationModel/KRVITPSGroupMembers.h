#pragma once

#include "KRVIUnknownList.h"

// An annotation grouped with others: the annotations of its group.
class KRVITPSGroupMembers : public KRVInterface<KRVITPSGroupMembers> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSGroupMembers"}; }
  // A new list of the group's other annotations, or null when the annotation is in no group.
  virtual HRESULT GetGroupMembers(KRVIUnknownList** members, int option) = 0;
};

using KRVITPSGroupMembers_var = KRVVar<KRVITPSGroupMembers>;
