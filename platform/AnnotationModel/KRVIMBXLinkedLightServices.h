#pragma once

#include "KRVHSO.h"
#include "KRVITPSList.h"
#include "KRVITTRS.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"
#include "KRVRawColl.h"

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
  // A new list of the light annotations of a selected path (null when there are none);
  // `option` is the host's (0).
  virtual HRESULT GetPathAnnotations(KRVPathElement* path, int option,
                                     KRVITPSList** annotations) = 0;
  // A new list of the objects an import brings (null when there are none); `option` is the
  // host's (0).
  virtual HRESULT GetImportObjects(KRVBaseUnknown* import, KRVITPSList** objects, int option) = 0;
  // For each path of `paths` (KRVPathElement*), in order, appends to `annotations` a new list
  // of the light annotations linked to it and to `ttrs` a new list of its light TTRS (either
  // may be null); sets `exceeded` when more annotations are found than `limit` allows (-1: no
  // limit). The caller releases every list it is given.
  virtual HRESULT SearchLinkedWithinLimit(KRVRawCollPV& paths, double limit,
                                          KRVRawCollPV& annotations, KRVRawCollPV& ttrs,
                                          unsigned char& exceeded) = 0;
};

using KRVIMBXLinkedLightServices_var = KRVVar<KRVIMBXLinkedLightServices>;
