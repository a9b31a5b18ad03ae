#pragma once

#include "KRVVar.h"

// TPS component 0: the visualization of every annotation of the session.
class KRVITPSGlobalVisu : public KRVInterface<KRVITPSGlobalVisu> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSGlobalVisu"}; }
  // Redisplays the annotations; the kind (1 after a model change, 4 after a filter) and the
  // option are the host's.
  virtual HRESULT Refresh(int kind, int option) = 0;
  // Switches the display of every annotation on (1) or off (0).
  virtual HRESULT SetDisplayState(int state, int option) = 0;
  // Puts the annotations in design mode (1) or out of it (0).
  virtual HRESULT SetDesignMode(int mode) = 0;
};

using KRVITPSGlobalVisu_var = KRVVar<KRVITPSGlobalVisu>;
