#pragma once

#include "KRVVar.h"

// The container of a result feature that holds light objects. Its removal operations are
// known by their order in the host's interface; each takes the object to remove, and each
// handles the objects of one kind (the light object, a light view, or a kind known only by its
// identifier).
class KRVITPSResultContainer : public KRVInterface<KRVITPSResultContainer> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSResultContainer"}; }
  virtual HRESULT Remove7(KRVBaseUnknown* object) = 0;
  virtual HRESULT Remove10(KRVBaseUnknown* object) = 0;
  virtual HRESULT Remove13(KRVBaseUnknown* object) = 0;
  virtual HRESULT Remove16(KRVBaseUnknown* object) = 0;
  virtual HRESULT Remove26(KRVBaseUnknown* object) = 0;
  virtual HRESULT Remove29(KRVBaseUnknown* object) = 0;
};

using KRVITPSResultContainer_var = KRVVar<KRVITPSResultContainer>;
