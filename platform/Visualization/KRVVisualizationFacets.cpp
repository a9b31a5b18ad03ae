// The visualization facets of model objects: visual properties, redraw events and
// representations.
#include <optional>
#include <string>

#include "KRVI3DGeoVisu.h"
#include "KRVICGRDocument.h"
#include "KRVIRedrawEvent.h"
#include "KRVIRepresentation.h"
#include "KRVIVisProperties.h"
#include "KRVModelForRep3D.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"

namespace {

// Joins the four arguments in call order for the journal: 7, 0, 1, 2 gives "7,0,1,2".
std::string Options(int propertyType, int geometryType, int option1, int option2) {
  return std::to_string(propertyType) + "," + std::to_string(geometryType) + "," +
         std::to_string(option1) + "," + std::to_string(option2);
}

// Reads and writes the owner's show attribute, the same state that ModelForRep3D changes, so each
// sees what the other wrote.
class VisProperties final : public KRVStandInFacetOf<KRVIVisProperties> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIVisProperties
  HRESULT SetProperty(const KRVVisPropertiesValues& values, int propertyType, int geometryType,
                      int option1, int option2) override {
    if (Fails("SetProperty")) return E_FAIL;
    // Only type 7 with geometry 0 passes; a refusal comes before the owner or the journal is
    // changed.
    if (propertyType != KRVVisPropertyShow || geometryType != KRVVisGeometryWhole)
      return E_INVALIDARG;
    int show = 0;
    // Values in which no show attribute was set are refused; otherwise the initial 0 would be
    // written and the object shown.
    if (FAILED(values.GetShow(show))) return E_INVALIDARG;
    Owner().SetShowAttr(show);
    // The semicolon separates the value written from the call's arguments: hiding with options 1
    // and 1 records "1;7,0,1,1".
    Journal("SetShow",
            std::to_string(show) + ";" + Options(propertyType, geometryType, option1, option2));
    return S_OK;
  }
  HRESULT GetProperty(KRVVisPropertiesValues& values, int propertyType, int geometryType,
                      int option1, int option2) override {
    if (Fails("GetProperty")) return E_FAIL;
    if (propertyType != KRVVisPropertyShow || geometryType != KRVVisGeometryWhole)
      return E_INVALIDARG;
    // Returns the stored number as it is, so a 2 stays 2 and the caller must count it as shown.
    // Reads are not journaled.
    values.SetShowAttr(Owner().ShowAttr());
    return S_OK;
  }
};

class RedrawEvent final : public KRVStandInFacetOf<KRVIRedrawEvent> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIRedrawEvent
  HRESULT Redraw() override {
    // A call told to fail returns before the journal entry, so "Redraw" entries count successful
    // calls only.
    if (Fails("Redraw")) return E_FAIL;
    Journal("Redraw");
    return S_OK;
  }
};

// A representation bounded by the sphere of the values "Bounding.X", "Bounding.Y",
// "Bounding.Z" and "Bounding.Radius"; none without a radius.
class Representation final : public KRVStandInFacetOf<KRVIRepresentation> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIRepresentation
  HRESULT GetRep(KRV3DRep** rep) override {
    if (!rep) return E_INVALIDARG;
    *rep = nullptr;
    // The output is already null here, so the failure below cannot leave the caller with a stale
    // pointer.
    std::optional<double> radius = Owner().Value("Bounding.Radius");
    // Only the presence of a radius is tested; a stored radius of 0 still gives a representation.
    if (Fails("GetRep") || !radius) return E_FAIL;
    // A missing coordinate counts as 0: an object with only "Bounding.Radius" set to 5 gets a
    // sphere of radius 5 around the origin. Values are narrowed from double to float.
    auto coordinate = [&](const char* key) {
      return static_cast<float>(Owner().Value(key).value_or(0.0));
    };
    KRV3DBoundingSphere sphere;
    sphere._Centre =
        KRVMathPointf(coordinate("Bounding.X"), coordinate("Bounding.Y"), coordinate("Bounding.Z"));
    sphere._Radius = static_cast<float>(*radius);
    *rep = new KRV3DRep(sphere);
    // The reference created by new now belongs to the caller, who must release it.
    return S_OK;
  }
};

// A document's representation is its relation "Representation".
class GeoVisu final : public KRVStandInFacetOf<KRVI3DGeoVisu> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVI3DGeoVisu
  HRESULT GetRep(KRVBaseUnknown** rep) override {
    if (!rep) return E_INVALIDARG;
    *rep = Fails("GetRep") ? nullptr : Owner().First(KRVStandInRole::Representation);
    // The related object is only borrowed from the owner, so the caller's reference is added
    // below, once null has been ruled out.
    if (!*rep) return E_FAIL;
    (*rep)->AddRef();
    return S_OK;
  }
};

// Adds no operation of its own; what it tells a caller is that the object answers KRVICGRDocument.
class CGRDocument final : public KRVStandInFacetOf<KRVICGRDocument> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;
};

// The representation's no-show state is the owner's show attribute. Journaled ("SetRepNoShow",
// 1 for no-show).
class ModelForRep3D final : public KRVStandInFacetOf<KRVModelForRep3D> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVModelForRep3D
  HRESULT SetRepNoShow(bool noShow) override {
    // Journaled before the failure test, unlike SetProperty, so a call told to fail still leaves
    // an entry.
    Journal("SetRepNoShow", noShow ? "1" : "0");
    if (Fails("SetRepNoShow")) return E_FAIL;
    // True stores 1 (hidden) and false stores 0, which VisProperties::GetProperty then reads back.
    Owner().SetShowAttr(noShow ? 1 : 0);
    return S_OK;
  }
};

// These constants are used for their constructors, which run at load and register each facet; no
// code refers to them by name.
const KRVStandInFacetRegistration<ModelForRep3D> g_ModelForRep3D;
const KRVStandInFacetRegistration<GeoVisu> g_GeoVisu;
const KRVStandInFacetRegistration<CGRDocument> g_CGRDocument;
const KRVStandInFacetRegistration<VisProperties> g_VisProperties;
const KRVStandInFacetRegistration<Representation> g_Representation;
const KRVStandInFacetRegistration<RedrawEvent> g_RedrawEvent;

}  // namespace
