#pragma once

#include "KRVVar.h"

// The PLM services of the annotation application (MBX component 62): how light annotations
// are shown.
class KRVIMBXPLMServices : public KRVInterface<KRVIMBXPLMServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXPLMServices"}; }
  // Whether the host runs in its light-annotation mode.
  virtual HRESULT IsLightMode(bool& lightMode) = 0;
  // Whether the filter dialog may filter light annotations; without it, the light mode shows
  // the name services' own filter instead.
  virtual HRESULT IsLightFilterAllowed(bool& allowed) = 0;
  // Whether light annotations are highlighted with their full geometry.
  virtual HRESULT IsLightFullHighlight(bool& fullHighlight) = 0;
  // Whether annotation balloons are activated: a selected light annotation then gets its
  // bubble bar.
  virtual HRESULT AreBalloonsActivated(bool& activated) = 0;
  // The stream an annotation set is stored in; S_FALSE and null when it has none.
  virtual HRESULT GetSetStream(KRVBaseUnknown* set, KRVBaseUnknown_var& stream) = 0;
};

using KRVIMBXPLMServices_var = KRVVar<KRVIMBXPLMServices>;
