#pragma once

#include "KRVITTRSServices.h"

// The stand-in TTRS services, one class for every number they answer under (MBX 1, MBX 56 and
// TPS 1): each answer is a relation of the model object asked about (KRVStandInRoles.h). The
// calls are journaled with the service's name ("TTRSServices", or "LightTTRSServices" for
// MBX 56) and the object's name.
class KRV_PLATFORM_API KRVStandInTTRSServices : public KRVITTRSServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();
  static KRVBaseUnknown* CreateLight();

  // KRVITTRSServices
  HRESULT GetAppliedAnnotations(KRVITTRS* ttrs, KRVITPSList** annotations) override;
  HRESULT GetGeometricElements(KRVITTRS* ttrs, int level, KRVITPSList** elements) override;
  HRESULT GetRestrictedAreas(KRVITTRS* ttrs, KRVITPSList** areas) override;
  HRESULT GetRepresentedTTRS(KRVBaseUnknown* object, int mode, KRVITPSList** ttrs, int option1,
                             int option2) override;
  HRESULT GetRepresentingTTRS(KRVITTRS* ttrs, int kind, KRVITPSList** representing,
                              int option) override;
  HRESULT GetLinkedAnnotations(KRVBaseUnknown* object, KRVITPSList** annotations,
                               KRVBaseUnknown* context, KRVRawCollint* identifiers) override;

 private:
  explicit KRVStandInTTRSServices(const char* name) : _Name(name) {}
  void Journal(const char* operation, KRVBaseUnknown* object, const std::string& more = {}) const;

  const char* _Name;
};
