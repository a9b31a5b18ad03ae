#pragma once

#include "KRVITPSList.h"

// A special text, which may be linked to objects.
class KRVITPSSpecialText : public KRVInterface<KRVITPSSpecialText> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSSpecialText"}; }
  virtual HRESULT HasLinkedObjects(bool& linked) = 0;
  // The linked objects; E_FAIL when the text has no list.
  virtual HRESULT GetLinkedObjects(KRVITPSList** objects) = 0;
};

using KRVITPSSpecialText_var = KRVVar<KRVITPSSpecialText>;
