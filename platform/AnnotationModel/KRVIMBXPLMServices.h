#pragma once

#include "KRVVar.h"

// The PLM services of the annotation application (MBX component 62): the modes in which the
// session runs.
class KRVIMBXPLMServices : public KRVInterface<KRVIMBXPLMServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXPLMServices"}; }
  // Light annotations: the session shows light (PLM) annotations instead of annotation sets.
  virtual HRESULT IsLightMode(bool& light) = 0;
  // Annotation balloons are activated.
  virtual HRESULT AreBalloonsActivated(bool& activated) = 0;
  // In light mode, highlight the full content of a selection as in standard mode.
  virtual HRESULT IsLightFullHighlight(bool& full) = 0;
};

using KRVIMBXPLMServices_var = KRVVar<KRVIMBXPLMServices>;
