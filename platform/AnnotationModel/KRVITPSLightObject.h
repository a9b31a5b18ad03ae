#pragma once

#include <vector>

#include "KRVRawColl.h"
#include "KRVVar.h"

// Any light object of the annotation application. Answering this interface is what tells the
// kind. A light capture also tells whether it records a product context and which pieces of
// geometry it hides and shows.
class KRVITPSLightObject : public KRVInterface<KRVITPSLightObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSLightObject"}; }
  // Whether the object records a product context (false for every other light object).
  virtual HRESULT GetProductContextFlag(bool& productContext) = 0;
  // The geometry the object hides, then shows: one list of cell identifiers per piece, borrowed
  // from the object (an entry may be null).
  virtual HRESULT GetHiddenGeometry(std::vector<const KRVRawCollint*>& geometry) = 0;
  virtual HRESULT GetShownGeometry(std::vector<const KRVRawCollint*>& geometry) = 0;
};

using KRVITPSLightObject_var = KRVVar<KRVITPSLightObject>;
