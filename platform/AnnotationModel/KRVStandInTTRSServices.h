#pragma once

#include <string>

#include "KRVITTRSServices.h"

// The stand-in TTRS services: the objects linked to an object are the annotations of its
// TTRS, in order. Every query is journaled ("GetLinkedAnnotations", the component, "object;context;
// ids"); the list is null when nothing is linked. The TTRS queries answer the relations of the
// TTRS or object asked about (KRVStandInRoles.h) and are journaled with the component and the
// object's name (and the level or kind asked).
class KRV_PLATFORM_API KRVStandInTTRSServices : public KRVITTRSServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creators the registry holds for TPS 1, MBX 1 and MBX 56.
  static KRVBaseUnknown* CreateTPS1();
  static KRVBaseUnknown* CreateMBX1();
  static KRVBaseUnknown* CreateMBX56();

  // KRVITTRSServices
  HRESULT GetLinkedAnnotations(KRVBaseUnknown* object, KRVITPSList** linked,
                               KRVBaseUnknown* context, KRVRawCollint* ids) override;
  HRESULT GetAppliedAnnotations(KRVITTRS* ttrs, KRVITPSList** annotations) override;
  HRESULT GetGeometricElements(KRVITTRS* ttrs, int level, KRVITPSList** elements) override;
  HRESULT GetRestrictedAreas(KRVITTRS* ttrs, KRVITPSList** areas) override;
  HRESULT GetRepresentedTTRS(KRVBaseUnknown* object, int mode, KRVITPSList** ttrs, int option1,
                             int option2) override;
  HRESULT GetRepresentingTTRS(KRVITTRS* ttrs, int kind, KRVITPSList** representing,
                              int option) override;

 private:
  explicit KRVStandInTTRSServices(std::string component) : _Component(std::move(component)) {}
  void Journal(const char* operation, KRVBaseUnknown* object, const std::string& more = {}) const;
  std::string _Component;
};
