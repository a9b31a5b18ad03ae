#pragma once

#include "KRVVar.h"

class KRVITPSResultContainer;

// A light annotation. Answering this interface is what tells the kind.
class KRVITPSLight : public KRVInterface<KRVITPSLight> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLight"}; }
  // The result container that holds the light object (an acquired pointer), the thirteenth
  // operation of the host's interface. E_FAIL when it is held by none.
  virtual HRESULT GetResultContainer(KRVITPSResultContainer** container) = 0;
  // Whether selecting the annotation shows its bubble bar (true unless it says otherwise).
  virtual HRESULT IsBubbleWanted(bool& wanted) = 0;
};

using KRVITPSLight_var = KRVVar<KRVITPSLight>;
