#pragma once

#include <string>

#include "KRVITTRSServices.h"

// The stand-in TTRS services: the objects linked to an object are the annotations of its
// TTRS, in order. Every query is journaled ("GetLinkedAnnotations", the component, "object;context;
// ids"); the list is null when nothing is linked.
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

 private:
  explicit KRVStandInTTRSServices(std::string component) : _Component(std::move(component)) {}
  std::string _Component;
};
