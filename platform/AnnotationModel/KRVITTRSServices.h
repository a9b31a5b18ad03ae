#pragma once

#include "KRVITPSList.h"
#include "KRVITTRS.h"
#include "KRVRawColl.h"

// The TTRS services of the annotation application (TPS component 1, MBX components 1 and 56,
// the light ones): which annotations are tied to a piece of geometry, and from TTRS to the
// annotations and geometry they join. Every list answered is a new reference.
class KRVITTRSServices : public KRVInterface<KRVITTRSServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITTRSServices"}; }
  // A new list of the objects linked to `object` (null when there are none), within a context
  // occurrence and, for a pick in a viewer, the identifiers of the representations picked
  // (either may be null).
  virtual HRESULT GetLinkedAnnotations(KRVBaseUnknown* object, KRVITPSList** annotations,
                                       KRVBaseUnknown* context, KRVRawCollint* identifiers) = 0;
  // The annotations applied to the TTRS.
  virtual HRESULT GetAppliedAnnotations(KRVITTRS* ttrs, KRVITPSList** annotations) = 0;
  // The geometric elements of the TTRS at a level of detail (3: every element).
  virtual HRESULT GetGeometricElements(KRVITTRS* ttrs, int level, KRVITPSList** elements) = 0;
  // The restricted areas defined on the TTRS.
  virtual HRESULT GetRestrictedAreas(KRVITTRS* ttrs, KRVITPSList** areas) = 0;
  // The TTRS that `object` represents; `mode` and the two options are the host's (0).
  virtual HRESULT GetRepresentedTTRS(KRVBaseUnknown* object, int mode, KRVITPSList** ttrs,
                                     int option1, int option2) = 0;
  // The TTRS that represent `ttrs` for a relation kind (1 from annotations, 12 from
  // constructed geometry); `option` is the host's (1).
  virtual HRESULT GetRepresentingTTRS(KRVITTRS* ttrs, int kind, KRVITPSList** representing,
                                      int option) = 0;
};

using KRVITTRSServices_var = KRVVar<KRVITTRSServices>;
