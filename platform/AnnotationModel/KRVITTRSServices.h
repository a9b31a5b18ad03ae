#pragma once

#include "KRVITPSList.h"
#include "KRVRawColl.h"

// The TTRS services of the annotation application (TPS component 1, MBX components 1 and 56,
// the light ones): which annotations are tied to a piece of geometry.
class KRVITTRSServices : public KRVInterface<KRVITTRSServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITTRSServices"}; }
  // A new list of the objects linked to `object` (null when there are none), within a context
  // occurrence and, for a pick in a viewer, the identifiers of the representations picked
  // (either may be null).
  virtual HRESULT GetLinkedAnnotations(KRVBaseUnknown* object, KRVITPSList** annotations,
                                       KRVBaseUnknown* context, KRVRawCollint* identifiers) = 0;
};

using KRVITTRSServices_var = KRVVar<KRVITTRSServices>;
