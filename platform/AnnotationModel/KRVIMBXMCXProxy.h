#pragma once

#include "KRVVar.h"

class KRVHSO;
class KRVPathElement;

// An annotation of an assembly that stands for the geometry of another product (an assembly
// proxy): what is highlighted for it is its target.
class KRVIMBXMCXProxy : public KRVInterface<KRVIMBXMCXProxy> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXMCXProxy"}; }
  // Whether the proxy has a target to highlight for the selected `path` into `hso`.
  virtual HRESULT IsApplicable(KRVPathElement* path, KRVHSO* hso, bool& applicable) = 0;
  // Its target, and the occurrence that stands for it in the assembly (null when none); new
  // references.
  virtual HRESULT GetTarget(KRVBaseUnknown** target, KRVBaseUnknown** occurrence) = 0;
};
using KRVIMBXMCXProxy_var = KRVVar<KRVIMBXMCXProxy>;
