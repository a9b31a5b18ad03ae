#pragma once

#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"

// A cross-highlight manager, a component created by name ("KRVTPSMBXCrossHighlight",
// "KRVTerMBXBiDiHighlight"): what else to highlight for a selected path.
class KRVIMBXCrossHighlightMngt : public KRVInterface<KRVIMBXCrossHighlightMngt> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXCrossHighlightMngt"}; }
  // Appends to `objects` what to highlight for `selected` within the UI-active path
  // (normally paths).
  virtual HRESULT GetObjectsToHighlight(KRVPathElement* selected, KRVPathElement* uiActive,
                                        KRVListValKRVBaseUnknown_var& objects) = 0;
};

using KRVIMBXCrossHighlightMngt_var = KRVVar<KRVIMBXCrossHighlightMngt>;
