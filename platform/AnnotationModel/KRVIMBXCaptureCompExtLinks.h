#pragma once

#include <vector>

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"

// The external links of a capture to the product structure: its favorite (stored) context, the
// components it shows with its context, and what its context keeps shown.
class KRVIMBXCaptureCompExtLinks : public KRVInterface<KRVIMBXCaptureCompExtLinks> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXCaptureCompExtLinks"}; }
  // The favorite context: a virtual object descriptor and, maybe, an instance (new references
  // or null). S_OK; S_FALSE and nulls when the capture stores none; E_FAIL when it cannot be
  // read.
  virtual HRESULT GetFavoriteContext(KRVBaseUnknown_var& descriptor,
                                     KRVBaseUnknown_var& instance) = 0;
  // Appends the linked components: descriptors, instances and representation instances.
  virtual HRESULT GetLinkedComponents(KRVListValKRVBaseUnknown_var& components) = 0;
  // Appends what the context keeps shown: the representation instances, and the paths of the
  // linked product occurrences below the context occurrence (from its child down).
  virtual HRESULT GetKeptObjects(KRVListValKRVBaseUnknown_var& objects) = 0;
  virtual HRESULT GetKeptPaths(std::vector<KRVPathElement_var>& paths) = 0;
};

using KRVIMBXCaptureCompExtLinks_var = KRVVar<KRVIMBXCaptureCompExtLinks>;
