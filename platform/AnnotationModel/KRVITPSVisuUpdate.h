#pragma once

#include "KRVRawColl.h"
#include "KRVVar.h"

// The visualization side of an annotation-application object.
class KRVITPSVisuUpdate : public KRVInterface<KRVITPSVisuUpdate> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSVisuUpdate"}; }
  // Sets the show attribute directly: hidden when `hide`, else shown.
  virtual HRESULT ShowNoShow(bool hide) = 0;
  // Rebuilds the object's visualization.
  virtual HRESULT Update(bool full) = 0;
  // Redisplays the object.
  virtual HRESULT Refresh() = 0;
  // A new list of the features of the object's tree, each a new reference (a
  // KRVBaseUnknown*); the caller releases them and deletes the list.
  virtual HRESULT GetTreeFeatures(KRVRawCollPV** features) = 0;
  // Two operations known by their order in the host's interface, which a removal from a result
  // feature calls: the thirteenth (no argument) and the fourth (one argument, null there).
  virtual HRESULT Operation13() = 0;
  virtual HRESULT Operation4(KRVBaseUnknown* argument) = 0;
};

using KRVITPSVisuUpdate_var = KRVVar<KRVITPSVisuUpdate>;
