#pragma once

#include "KRVITPSList.h"

// The graphic elements of a dimension visualization.
class KRVITPSVisuElements : public KRVInterface<KRVITPSVisuElements> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSVisuElements"}; }
  virtual HRESULT GetVisuElements(KRVITPSList** elements) = 0;
};

using KRVITPSVisuElements_var = KRVVar<KRVITPSVisuElements>;
