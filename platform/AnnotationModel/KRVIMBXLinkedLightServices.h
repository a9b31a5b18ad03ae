#pragma once

#include "KRVHSO.h"
#include "KRVITTRS.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"

// The linked-light services of the annotation application (MBX component 12): how light
// annotations and light TTRS meet the exact geometry of a selection.
class KRVIMBXLinkedLightServices : public KRVInterface<KRVIMBXLinkedLightServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXLinkedLightServices"}; }
  // Adds to `hso`, without notification, the exact geometry of a light TTRS, below `path`.
  virtual HRESULT AddLightTTRSToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso) = 0;
  // Appends to `annotations` the light annotations linked to `object`; `option` is the host's.
  virtual HRESULT GetLinkedAnnotations(KRVBaseUnknown* object,
                                       KRVListValKRVBaseUnknown_var& annotations, int option) = 0;
};

using KRVIMBXLinkedLightServices_var = KRVVar<KRVIMBXLinkedLightServices>;
