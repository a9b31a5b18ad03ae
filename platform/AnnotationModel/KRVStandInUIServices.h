#pragma once

#include "KRVITPSUIServices.h"

// The stand-in user-interface services (TPS 60). The representation path of a path is a path
// of the same objects; a leaf told to fail "GetRepresentationPath" has none. Additions are
// silent (KRVHSO::AddElements) and are not journaled one by one, so that a journal of a large
// dispatch stays readable: what the highlight set holds is the record.
class KRV_PLATFORM_API KRVStandInUIServices : public KRVITPSUIServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static KRVBaseUnknown* Create();

  // KRVITPSUIServices
  HRESULT GetRepresentationPath(KRVPathElement* path, KRVPathElement** representation,
                                bool& highlightable) override;
  HRESULT AddRepresentationPathToHSO(KRVPathElement* representation, KRVHSO* hso, int mode,
                                     int option) override;

 private:
  KRVStandInUIServices() = default;
};
