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
  // The LinkedLight relation of the path's leaf. Journal: "GetPathAnnotations" (LinkedLight,
  // leaf).
  HRESULT GetPathAnnotations(KRVPathElement* path, int option, KRVITPSList** annotations) override;
  // The import's ImportObjects relation. Journal: "GetImportObjects" (LinkedLight, import).
  HRESULT GetImportObjects(KRVBaseUnknown* import, KRVITPSList** objects, int option) override;
  // Per path, the LinkedLight and LinkedLightTTRS relations of its leaf; exceeded when the
  // annotations found outnumber a limit that is not -1. Journal: "SearchLinkedWithinLimit"
  // (LinkedLight, "<paths>,<limit>,<exceeded>").
  HRESULT SearchLinkedWithinLimit(KRVRawCollPV& paths, double limit, KRVRawCollPV& annotations,
                                  KRVRawCollPV& ttrs, unsigned char& exceeded) override;

  // Stand-in control of the limit-aware search (back to Answer at the platform's reset).
  enum class Search { Answer, Fail, OneListShort };
  static void SetSearch(Search search);

 private:
  KRVStandInLinkedLightServices() = default;
};
