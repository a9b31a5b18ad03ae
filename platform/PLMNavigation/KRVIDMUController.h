#pragma once

#include "KRVVar.h"

// The DMU controller of a document: an opening and a closing bracket around a batch of
// display changes, so the document's DMU views follow them once.
class KRVIDMUController : public KRVInterface<KRVIDMUController> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDMUController"}; }
  virtual HRESULT Open() = 0;
  virtual HRESULT Close() = 0;
};

using KRVIDMUController_var = KRVVar<KRVIDMUController>;
