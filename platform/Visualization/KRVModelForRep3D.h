#pragma once

#include "KRVVar.h"

// The model of a 3D representation: a piece of a part's geometry (a body, a face) drawn by its
// own representation. Answering it is what tells the kind.
class KRVModelForRep3D : public KRVInterface<KRVModelForRep3D> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVModelForRep3D"}; }
  // Sets the no-show state of its representation directly, without a model event.
  virtual HRESULT SetRepNoShow(bool noShow) = 0;
};

using KRVModelForRep3D_var = KRVVar<KRVModelForRep3D>;
