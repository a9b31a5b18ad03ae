#pragma once

#include "KRVVar.h"

// An entity of the PLM navigation and its PLM type (a host value: 3 for an occurrence that
// owns a light set, at most 1 for an occurrence usable as a capture's context).
class KRVIPLMNavEntity : public KRVInterface<KRVIPLMNavEntity> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIPLMNavEntity"}; }
  virtual HRESULT GetPLMType(int& type) = 0;
};

using KRVIPLMNavEntity_var = KRVVar<KRVIPLMNavEntity>;
