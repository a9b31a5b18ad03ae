#pragma once

#include "KRVITPSList.h"

// The light-annotation text services (MBX component 68).
class KRVIMBXLightTexts : public KRVInterface<KRVIMBXLightTexts> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXLightTexts"}; }
  // The objects the special text of a light annotation refers to.
  virtual HRESULT GetSpecialTextObjects(KRVBaseUnknown* annotation, KRVITPSList** objects) = 0;
};

using KRVIMBXLightTexts_var = KRVVar<KRVIMBXLightTexts>;
