#pragma once

#include "KRVI3DCamera.h"
#include "KRVUnicodeString.h"

// A named camera of the model: what an annotation set records for its views and what a window
// can be moved to.
class KRVICamera : public KRVInterface<KRVICamera, KRVI3DCamera> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVICamera"}; }
  virtual HRESULT GetName(KRVUnicodeString& name) = 0;
};

using KRVICamera_var = KRVVar<KRVICamera>;
