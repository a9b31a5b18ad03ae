#pragma once

#include "KRVIMBXCurrentObject.h"

// The stand-in of MBX component 23, the services of the current object and its set. The
// current object is the leaf of the current editor's UI-active path; its set is the object
// itself when it is a set, else the set that holds it, else the first set of a part or product.
// Journal: "GetCurrentObject" and "GetAnnotationSet" on "MBX 23".
class KRV_PLATFORM_API KRVStandInMBXCurrentObject : public KRVIMBXCurrentObject {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for MBX component 23.
  static KRVBaseUnknown* Create();

  // KRVIMBXCurrentObject
  HRESULT GetCurrentObject(KRVBaseUnknown** object) override;
  HRESULT GetAnnotationSet(KRVBaseUnknown* object, int option, KRVBaseUnknown** set) override;
};
