#pragma once

#include "KRVIMBXMCXServices.h"

// The stand-in assembly services: a geometry's proxy is its Proxy relation. Available unless a
// test says otherwise (and again after the platform's reset). Journal: "CreateMCXServices",
// "GetProxy" (MCXServices, geometry), "IsImportSelected" (MCXServices, "object,import,answer").
class KRV_PLATFORM_API KRVStandInMCXServices : public KRVIMBXMCXServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static void SetAvailable(bool available);
  static bool IsAvailable();

  // KRVIMBXMCXServices
  HRESULT GetProxy(KRVBaseUnknown* geometry, KRVBaseUnknown** proxy) override;
  // Selected when the object's Imports relation holds the import.
  HRESULT IsImportSelected(KRVBaseUnknown* selected, KRVBaseUnknown* import,
                           bool& isSelected) override;
};
