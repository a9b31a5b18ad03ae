#pragma once

#include "KRVIMBXLinkedLightServices.h"

// The stand-in linked-light services (MBX 12): a light TTRS's exact geometry is its
// ExactGeometries relation, each added by its path within the given path. Journal:
// "AddLightTTRSToHSO" (LinkedLight, TTRS, number added).
class KRV_PLATFORM_API KRVStandInLinkedLightServices : public KRVIMBXLinkedLightServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();

  // KRVIMBXLinkedLightServices
  HRESULT AddLightTTRSToHSO(KRVITTRS* ttrs, KRVPathElement* path, KRVHSO* hso) override;
  // The object's LinkedLight relation. Journal: "GetLinkedAnnotations" (LinkedLight, object,
  // number appended).
  HRESULT GetLinkedAnnotations(KRVBaseUnknown* object, KRVListValKRVBaseUnknown_var& annotations,
                               int option) override;

 private:
  KRVStandInLinkedLightServices() = default;
};
