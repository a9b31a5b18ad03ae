#pragma once

#include "KRVIMBXNameServices.h"

// The stand-in name services (MBX component 59). The type name of an annotation is its text
// "TypeName", else its late type; the supertype name is its text "SuperTypeName", else
// "Annotation". The committed chain is process-wide: every instance answers the same one.
// MBX component 58 is made of the same class. Journal: "SetFilterList" (the size of the list
// held, "null" for none), "LaunchLightFilter".
class KRV_PLATFORM_API KRVStandInMBXNameServices : public KRVIMBXNameServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for MBX component 59.
  static KRVBaseUnknown* Create();
  // Stand-in read-back and reset: the committed chain (borrowed) and dropping it.
  static KRVRawCollPV* CommittedChain();
  static void Reset();

  // KRVIMBXNameServices
  HRESULT GetFilterList(KRVRawCollPV** list) override;
  HRESULT SetFilterList(KRVRawCollPV* list) override;
  HRESULT LaunchLightFilter() override;
  HRESULT GetTypeName(KRVBaseUnknown* annotation, KRVUnicodeString& name) override;
  HRESULT GetSuperTypeName(KRVBaseUnknown* annotation, KRVUnicodeString& name) override;
};
