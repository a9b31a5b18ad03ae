#pragma once

#include "KRVVar.h"
#include "KRVVisPropertiesValues.h"

// The visual properties of a displayed object. Both operations take the property type (7, the
// show attribute), the geometry type (0, the whole object) and two further arguments that the
// stand-in records; E_INVALIDARG for another property or geometry type.
class KRVIVisProperties : public KRVInterface<KRVIVisProperties> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIVisProperties"}; }
  virtual HRESULT SetProperty(const KRVVisPropertiesValues& values, int propertyType,
                              int geometryType, int option1, int option2) = 0;
  virtual HRESULT GetProperty(KRVVisPropertiesValues& values, int propertyType, int geometryType,
                              int option1, int option2) = 0;
};

using KRVIVisProperties_var = KRVVar<KRVIVisProperties>;
