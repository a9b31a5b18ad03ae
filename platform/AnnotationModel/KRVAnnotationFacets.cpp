// The annotation-model facets of model objects. Each reads and writes its owner's state and
// journals the calls that change what the designer sees.
#include <charconv>
#include <string>

#include "KRVIMBXCapture.h"
#include "KRVIMBXDefaultAnnotation.h"
#include "KRVIMBXDimensionValues.h"
#include "KRVIMBXGeometry.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXSetVisu.h"
#include "KRVIMBXSetVisuForDisplay.h"
#include "KRVIMBXView.h"
#include "KRVITPS.h"
#include "KRVITPSAngularDimension.h"
#include "KRVITPSAttribute.h"
#include "KRVITPSComponent.h"
#include "KRVITPSDimVisu.h"
#include "KRVITPSDimensionLimits.h"
#include "KRVITPSGeometry.h"
#include "KRVITPSLight.h"
#include "KRVITPSLightObject.h"
#include "KRVITPSLightSet.h"
#include "KRVITPSLightView.h"
#include "KRVITPSLinearDimension.h"
#include "KRVITPSNonDisplayed.h"
#include "KRVITPSRestrictedArea.h"
#include "KRVITPSSet.h"
#include "KRVITPSSetManager.h"
#include "KRVITPSToleranceZone.h"
#include "KRVITPSView.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVITTRS.h"
#include "KRVImplementationMorlan.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInCaptureDisplay.h"
#include "KRVStandInFacet.h"
#include "KRVStandInList.h"
#include "KRVStandInProductContext.h"
#include "KRVStandInRoles.h"
#include "KRVStandInViewGeometry.h"
#include "KRVStandInWideText.h"

namespace {

// Gives the text form of a switch for the journal, so entries read "true" or "false". SetCurrent
// and ShowNoShow write "1" or "0" instead, and a reader of the journal has to expect both forms.
const char* Flag(bool value) {
  return value ? "true" : "false";
}

using KRVStandInAnswers::ListOf;
using KRVStandInAnswers::OneOf;

// Reads one stored number for the value facets below. `operation` is the name checked for a forced
// failure and `key` is the name the number is stored under; the two often differ. A number that
// was never stored is a failure, not zero, and `value` is written only on S_OK.
HRESULT ValueOf(const KRVStandInObject& owner, const char* operation, const char* key,
                double& value) {
  if (owner.Fails(operation)) return E_FAIL;
  std::optional<double> stored = owner.Value(key);
  if (!stored) return E_FAIL;
  value = *stored;
  return S_OK;
}

// Answers from the owner's relations: each getter passes a role to ListOf or OneOf, and the facet
// has no state of its own. What ActivateView stores is therefore what GetActiveView reads next,
// even through another facet object on the same owner.
class Set final : public KRVStandInFacetOf<KRVIMBXSet> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXSet
  HRESULT GetAnnotations(KRVITPSList** list) override {
    return ListOf(Owner(), "GetAnnotations", KRVStandInRole::Annotations, list);
  }
  HRESULT GetGeometries(KRVITPSList** list) override {
    return ListOf(Owner(), "GetGeometries", KRVStandInRole::Geometries, list);
  }
  HRESULT GetViews(KRVITPSList** list) override {
    return ListOf(Owner(), "GetViews", KRVStandInRole::Views, list);
  }
  HRESULT GetCaptures(KRVITPSList** list) override {
    return ListOf(Owner(), "GetCaptures", KRVStandInRole::Captures, list);
  }
  HRESULT GetActiveView(KRVBaseUnknown** view) override {
    HRESULT hr = OneOf(Owner(), "GetActiveView", KRVStandInRole::ActiveView, view);
    // OneOf can answer S_FALSE, which a FAILED test would let through as success. Here it becomes
    // E_FAIL, so a caller that tests only for failure doesn't go on without a view.
    // Capture::GetActiveView passes S_FALSE on unchanged.
    return hr == S_FALSE ? E_FAIL : hr;
  }
  HRESULT ActivateView(KRVBaseUnknown* view, bool refresh) override {
    if (Fails("ActivateView")) return E_FAIL;
    // The relation is changed only after the failure check, so a call made to fail leaves the
    // earlier active view in place and no journal entry.
    Owner().SetRelated(KRVStandInRole::ActiveView, view);
    KRVStandInObject* named = KRVStandInObject::From(view);
    // The entry is the view's name and the refresh switch, as in "Front,true". A view that From
    // gives no object for leaves the name empty, as in ",true". The switch has no effect here
    // beyond this entry.
    Journal("ActivateView", std::string(named ? named->Name() : "") + "," + Flag(refresh));
    return S_OK;
  }
  HRESULT GetRepresentation(KRVBaseUnknown** representation) override {
    HRESULT hr = OneOf(Owner(), "GetRepresentation", KRVStandInRole::Owner, representation);
    // The representation is the owner relation, the same one TPSSet::GetOwner reads; only here is
    // S_FALSE turned into E_FAIL.
    return hr == S_FALSE ? E_FAIL : hr;
  }
  HRESULT GetListingFlag(int& flag) override {
    if (Fails("GetListingFlag")) return E_FAIL;
    // A set with no stored flag answers 0 with S_OK, unlike ValueOf, where a missing number fails.
    flag = static_cast<int>(Owner().Value("ListingFlag").value_or(0.0));
    return S_OK;
  }
};

// A second interface on a set. Its views and captures come from the same roles as in Set, so on
// one owner both interfaces answer from the same relations.
class TPSSet final : public KRVStandInFacetOf<KRVITPSSet> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSSet
  HRESULT GetOwner(KRVBaseUnknown** owner) override {
    return OneOf(Owner(), "GetOwner", KRVStandInRole::Owner, owner);
  }
  HRESULT GetViews(KRVITPSList** list) override {
    return ListOf(Owner(), "GetViews", KRVStandInRole::Views, list);
  }
  HRESULT GetCaptures(KRVITPSList** list) override {
    return ListOf(Owner(), "GetCaptures", KRVStandInRole::Captures, list);
  }
};

// Holds two independent switches: the display switch, kept by the owner itself, and the workbench
// switch, kept among its named numbers. Setting one doesn't change the other, and each setter
// journals only after the new state is stored.
class SetVisuForDisplay final : public KRVStandInFacetOf<KRVIMBXSetVisuForDisplay> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXSetVisuForDisplay
  HRESULT GetDisplayEnabled(bool& enabled) override {
    if (Fails("GetDisplayEnabled")) return E_FAIL;
    enabled = Owner().DisplayEnabled();
    return S_OK;
  }
  HRESULT SetDisplayEnabled(bool enabled) override {
    if (Fails("SetDisplayEnabled")) return E_FAIL;
    Owner().SetDisplayEnabled(enabled);
    Journal("SetDisplayEnabled", Flag(enabled));
    return S_OK;
  }
  HRESULT GetWorkbenchDisplay(bool& display) override {
    if (Fails("GetWorkbenchDisplay")) return E_FAIL;
    // The switch is stored as a number. SetWorkbenchDisplay writes 1.0 or 0.0, but any other
    // nonzero number also reads as on.
    display = Owner().Value(WorkbenchDisplay).value_or(0.0) != 0.0;
    return S_OK;
  }
  HRESULT SetWorkbenchDisplay(bool display) override {
    if (Fails("SetWorkbenchDisplay")) return E_FAIL;
    Owner().SetValue(WorkbenchDisplay, display ? 1.0 : 0.0);
    Journal("SetWorkbenchDisplay", Flag(display));
    return S_OK;
  }

 private:
  // The set's value of the switch: off unless set.
  static constexpr const char* WorkbenchDisplay = "WorkbenchDisplay";
};

// SetDisplay changes a state separate from the two switches of SetVisuForDisplay. The journal
// names here, "SetVisuDisplay" and "SetVisuRefresh", differ from the operation names used to force
// a failure, "SetDisplay" and "RefreshDisplay".
class SetVisu final : public KRVStandInFacetOf<KRVIMBXSetVisu> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXSetVisu
  HRESULT SetDisplay(bool display) override {
    if (Fails("SetDisplay")) return E_FAIL;
    Owner().SetVisuDisplayed(display);
    Journal("SetVisuDisplay", Flag(display));
    return S_OK;
  }
  HRESULT RefreshDisplay(bool full) override {
    if (Fails("RefreshDisplay")) return E_FAIL;
    // A refresh changes no state of the owner; the journal entry is its whole effect.
    Journal("SetVisuRefresh", Flag(full));
    return S_OK;
  }
};

// One of two interfaces on a view. GetPlane here and in MBXView take the plane from the same
// function and check the same operation name, so for one owner they agree on the plane and a
// forced failure hits both.
class View final : public KRVStandInFacetOf<KRVITPSView> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSView
  HRESULT GetElements(KRVITPSList** list) override {
    return ListOf(Owner(), "GetElements", KRVStandInRole::Elements, list);
  }
  HRESULT GetSet(KRVITPSSet** set) override {
    return OneOf(Owner(), "GetSet", KRVStandInRole::Set, set);
  }
  HRESULT GetPlane(KRVMathPlane** plane) override {
    // The null test comes first because the next step writes through the pointer. The result is
    // then cleared, so a forced failure leaves the caller with null and not an old pointer.
    if (!plane) return E_INVALIDARG;
    *plane = nullptr;
    if (Fails("GetPlane")) return E_FAIL;
    *plane = new KRVMathPlane(KRVStandInViewGeometry::Plane(Owner()));
    // The plane is a new copy on the heap that nothing here keeps, so it belongs to the caller.
    // Changing it doesn't change the view.
    return S_OK;
  }
  HRESULT GetAreaCorners(KRVMathPoint2D& minimum, KRVMathPoint2D& maximum) override {
    std::optional<KRVStandInViewGeometry::Area> area = KRVStandInViewGeometry::AreaCorners(Owner());
    // A view without an area fails just like a forced failure, and in both cases the two corners
    // keep the caller's values.
    if (Fails("GetAreaCorners") || !area) return E_FAIL;
    minimum = area->_Minimum;
    maximum = area->_Maximum;
    return S_OK;
  }
  HRESULT GetViewType(int& type) override {
    if (Fails("GetViewType")) return E_FAIL;
    // The type is stored as a double and the cast drops any fraction, so 2.7 would read as 2. A
    // view with no stored type answers 0.
    type = static_cast<int>(Owner().Value("ViewType").value_or(0.0));
    return S_OK;
  }
};

class MBXView final : public KRVStandInFacetOf<KRVIMBXView> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXView
  HRESULT GetPlane(double origin[3], double first[3], double second[3]) override {
    // The check comes before any write, so on failure all three arrays are left as they were.
    if (Fails("GetPlane")) return E_FAIL;
    const KRVMathPlane plane = KRVStandInViewGeometry::Plane(Owner());
    const KRVMathPoint& o = plane.GetOrigin();
    const KRVMathVector& u = plane.GetFirstDirection();
    const KRVMathVector& v = plane.GetSecondDirection();
    const double values[9] = {o.GetX(), o.GetY(), o.GetZ(), u._X, u._Y, u._Z, v._X, v._Y, v._Z};
    double* out[3] = {origin, first, second};
    // The nine numbers lie in groups of three: i / 3 picks the array and i % 3 the coordinate. For
    // i = 5 that is out[1][2], the Z of the first direction. The order in `values` has to match
    // the order in `out`.
    for (int i = 0; i < 9; ++i) out[i / 3][i % 3] = values[i];
    return S_OK;
  }
  HRESULT GetCaptures(KRVITPSList** list) override {
    return ListOf(Owner(), "GetCaptures", KRVStandInRole::Captures, list);
  }
  HRESULT GetAnnotationSketch(KRVBaseUnknown** sketch) override {
    return OneOf(Owner(), "GetAnnotationSketch", KRVStandInRole::Sketch, sketch);
  }
  HRESULT GetOwner(KRVBaseUnknown** owner) override {
    // The owner of a view is its set, so this reads the Set role and not the Owner role. Every
    // answer but S_OK becomes E_FAIL, S_FALSE included, while View::GetSet passes S_FALSE through
    // for the same relation.
    return OneOf(Owner(), "GetOwner", KRVStandInRole::Set, owner) == S_OK ? S_OK : E_FAIL;
  }
  HRESULT GetState(int& state) override {
    if (Fails("GetState")) return E_FAIL;
    // The default is 1 here, not 0 as for the other stored flags, so a view with no recorded state
    // answers 1.
    state = static_cast<int>(Owner().Value("State").value_or(1.0));
    return S_OK;
  }
};

// Answers from three sources on the owner: relations for the linked objects,
// KRVStandInCaptureDisplay for view mode and clipping, and KRVStandInProductContext for the
// context flags. Several values have a default when nothing is recorded, and the Has methods tell
// whether there is something behind the answer.
class Capture final : public KRVStandInFacetOf<KRVIMBXCapture> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXCapture
  HRESULT GetAnnotations(KRVITPSList** list) override {
    return ListOf(Owner(), "GetAnnotations", KRVStandInRole::Annotations, list);
  }
  HRESULT GetViews(KRVITPSList** list) override {
    return ListOf(Owner(), "GetViews", KRVStandInRole::Views, list);
  }
  HRESULT GetSubCaptures(KRVITPSList** list) override {
    return ListOf(Owner(), "GetSubCaptures", KRVStandInRole::SubCaptures, list);
  }
  HRESULT GetGeometries(KRVITPSList** list) override {
    return ListOf(Owner(), "GetGeometries", KRVStandInRole::Geometries, list);
  }
  HRESULT GetCamera(KRVBaseUnknown** camera) override {
    return OneOf(Owner(), "GetCamera", KRVStandInRole::Camera, camera);
  }
  HRESULT GetActiveView(KRVBaseUnknown** view) override {
    return OneOf(Owner(), "GetActiveView", KRVStandInRole::ActiveView, view);
  }
  HRESULT GetViewMode(int& mode) override {
    if (Fails("GetViewMode")) return E_FAIL;
    const KRVStandInCaptureDisplay* display = Owner().FindState<KRVStandInCaptureDisplay>();
    // Two cases give 0: no display state at all, and a display state without a mode. A recorded
    // mode of 0 looks the same, so HasViewMode is needed to tell them apart.
    mode = display ? display->_ViewMode.value_or(0) : 0;
    return S_OK;
  }
  HRESULT GetClipping(bool& clipping) override {
    if (Fails("GetClipping")) return E_FAIL;
    const KRVStandInCaptureDisplay* display = Owner().FindState<KRVStandInCaptureDisplay>();
    // The pointer is tested first because a capture may have no display state; it then counts as
    // not clipping.
    clipping = display && display->_Clipping;
    return S_OK;
  }
  HRESULT GetSet(KRVITPSSet** set) override {
    return OneOf(Owner(), "GetSet", KRVStandInRole::Set, set);
  }
  HRESULT SetCurrent(bool current) override {
    // The entry is written before the failure check, here and in SetViewMode, so the journal also
    // shows calls that were made to fail. Most setters in the other facets journal only after
    // success, so moving this line changes what the journal records.
    Journal("SetCurrent", current ? "1" : "0");
    if (Fails("SetCurrent")) return E_FAIL;
    Owner().SetValue("Current", current ? 1.0 : 0.0);
    return S_OK;
  }
  HRESULT GetAnnotationSketches(KRVITPSList** list) override {
    return ListOf(Owner(), "GetAnnotationSketches", KRVStandInRole::Sketches, list);
  }
  HRESULT HasViewMode(bool& recorded) override {
    if (Fails("HasViewMode")) return E_FAIL;
    const KRVStandInCaptureDisplay* display = Owner().FindState<KRVStandInCaptureDisplay>();
    // After SetViewMode(0) this turns true, although GetViewMode answers 0 both before and after.
    recorded = display && display->_ViewMode.has_value();
    return S_OK;
  }
  HRESULT SetViewMode(int mode) override {
    Journal("SetViewMode", std::to_string(mode));
    if (Fails("SetViewMode")) return E_FAIL;
    // Writing goes through State, which gives a reference, while the readers use FindState and
    // handle null. A mode is stored as given, with no range check.
    Owner().State<KRVStandInCaptureDisplay>()._ViewMode = mode;
    return S_OK;
  }
  HRESULT HasActiveView(int& recorded) override {
    if (Fails("HasActiveView")) return E_FAIL;
    // The answer is an int, 1 or 0, and rests on the same relation GetActiveView reads.
    recorded = Owner().Related(KRVStandInRole::ActiveView).empty() ? 0 : 1;
    return S_OK;
  }
  HRESULT GetContextMode(int& mode) override {
    if (Fails("GetContextMode")) return E_FAIL;
    mode = KRVStandInProductContext::Of(Owner())._Mode;
    return S_OK;
  }
  HRESULT GetLinkedObjects(KRVListValKRVBaseUnknown_var& objects) override {
    if (Fails("GetLinkedObjects")) return E_FAIL;
    // Objects are appended to the caller's list, which isn't cleared first. A list that already
    // holds two entries and gets three linked objects ends with five.
    for (const KRVBaseUnknown_var& object : Owner().Related(KRVStandInRole::LinkedObjects))
      objects.Append(object);
    return S_OK;
  }
  HRESULT GetRepresentationContextFlag(bool& flag) override {
    if (Fails("GetRepresentationContextFlag")) return E_FAIL;
    flag = KRVStandInProductContext::Of(Owner())._RepresentationContext;
    return S_OK;
  }
  HRESULT HasFavoriteContext(bool& favorite) override {
    if (Fails("HasFavoriteContext")) return E_FAIL;
    favorite = KRVStandInProductContext::Of(Owner())._FavoriteContext;
    return S_OK;
  }
  HRESULT GetExternalLinksFlag(bool& flag) override {
    if (Fails("GetExternalLinksFlag")) return E_FAIL;
    flag = KRVStandInProductContext::Of(Owner())._ExternalLinks;
    return S_OK;
  }
  HRESULT HasAssociatedView(bool& associated) override {
    if (Fails("HasAssociatedView")) return E_FAIL;
    // Looks at the same role as GetAssociatedView, so a caller can ask this first and needn't
    // interpret the status of the getter.
    associated = Owner().First(KRVStandInRole::AssociatedView) != nullptr;
    return S_OK;
  }
  HRESULT GetAssociatedView(KRVBaseUnknown** view) override {
    return OneOf(Owner(), "GetAssociatedView", KRVStandInRole::AssociatedView, view);
  }
};

// Leads from an annotation to its set and its TTRS. GetTTRS and GetTTRSList read the same role,
// one as a single object and the other as a list.
class TPS final : public KRVStandInFacetOf<KRVITPS> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPS
  HRESULT GetSet(KRVITPSSet** set) override {
    return OneOf(Owner(), "GetSet", KRVStandInRole::Set, set);
  }
  HRESULT GetTTRS(KRVITTRS** ttrs) override {
    return OneOf(Owner(), "GetTTRS", KRVStandInRole::TTRS, ttrs);
  }
  HRESULT GetTTRSList(KRVITPSList** ttrs) override {
    return ListOf(Owner(), "GetTTRSList", KRVStandInRole::TTRS, ttrs);
  }
};

// The way back from a TTRS: to its geometries, to the annotations on it and to the TTRS it
// represents. Each is a relation of its own on this owner, so a link set on the annotation's side
// doesn't show here unless it is also set on this object.
class TTRS final : public KRVStandInFacetOf<KRVITTRS> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITTRS
  HRESULT GetGeometries(KRVITPSList** list) override {
    return ListOf(Owner(), "GetGeometries", KRVStandInRole::Geometries, list);
  }
  HRESULT GetAnnotations(KRVITPSList** list) override {
    return ListOf(Owner(), "GetAnnotations", KRVStandInRole::Annotations, list);
  }
  HRESULT GetRepresentedTTRS(KRVITTRS** represented) override {
    return OneOf(Owner(), "GetRepresentedTTRS", KRVStandInRole::RepresentedTTRS, represented);
  }
};

class Component final : public KRVStandInFacetOf<KRVITPSComponent> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSComponent
  HRESULT GetName(KRVUnicodeString& name) override {
    if (Fails("GetName")) return E_FAIL;
    // The name is the owner's own, the same one ActivateView journals for a view.
    name = KRVUnicodeString(Owner().Name());
    return S_OK;
  }
};

class ToleranceZone final : public KRVStandInFacetOf<KRVITPSToleranceZone> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSToleranceZone
  HRESULT GetValue(double& value) override {
    // A forced failure has to be set under "GetToleranceZone", not under the method's name.
    return ValueOf(Owner(), "GetToleranceZone", "ToleranceZone", value);
  }
};

// Both limits have to be stored for GetLimits to succeed, and the texts are read separately, so an
// object may have one without the other.
class DimensionLimits final : public KRVStandInFacetOf<KRVITPSDimensionLimits> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSDimensionLimits
  HRESULT GetLimits(double& lower, double& upper) override {
    // Both numbers are read into locals first so that the caller never gets half a pair. With a
    // lower limit of -0.1 stored and no upper limit, the call fails and `lower` keeps its old
    // value.
    double l = 0.0, u = 0.0;
    if (FAILED(ValueOf(Owner(), "GetLimits", "LowerLimit", l)) ||
        FAILED(ValueOf(Owner(), "GetLimits", "UpperLimit", u)))
      return E_FAIL;
    lower = l;
    upper = u;
    return S_OK;
  }
  HRESULT GetName(wchar_t** name) override {
    return WideTextOf(Owner(), "GetName", "LimitsName", name);
  }
  HRESULT GetSecondText(wchar_t** text) override {
    return WideTextOf(Owner(), "GetSecondText", "SecondText", text);
  }
};

class DimensionValues final : public KRVStandInFacetOf<KRVIMBXDimensionValues> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXDimensionValues
  HRESULT GetValues(double& first, double& second) override {
    // The same rule as for the limits: `first` and `second` are written only once both stored
    // numbers have been read.
    double a = 0.0, b = 0.0;
    if (FAILED(ValueOf(Owner(), "GetValues", "DimensionValue.1", a)) ||
        FAILED(ValueOf(Owner(), "GetValues", "DimensionValue.2", b)))
      return E_FAIL;
    first = a;
    second = b;
    return S_OK;
  }
  HRESULT GetKind(int& kind) override {
    double value = 0.0;
    if (FAILED(ValueOf(Owner(), "GetKind", "DimensionKind", value))) return E_FAIL;
    // The kind is stored as a double and cut to an int. Unlike a view's type, a missing kind is a
    // failure and leaves `kind` unchanged.
    kind = static_cast<int>(value);
    return S_OK;
  }
};

// Shares the "Value" key and the "GetDimensionValue" operation name with AngularDimension. The
// stored number is passed on with no conversion, so it has to be stored in the unit the caller of
// each interface expects.
class LinearDimension final : public KRVStandInFacetOf<KRVITPSLinearDimension> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSLinearDimension
  HRESULT GetValue(double& length) override {
    return ValueOf(Owner(), "GetDimensionValue", "Value", length);
  }
};

class AngularDimension final : public KRVStandInFacetOf<KRVITPSAngularDimension> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSAngularDimension
  HRESULT GetValue(double& angle) override {
    return ValueOf(Owner(), "GetDimensionValue", "Value", angle);
  }
};

class SetManager final : public KRVStandInFacetOf<KRVITPSSetManager> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSSetManager
  HRESULT ListSets(KRVITPSList** sets, int option1, int option2, int option3,
                   int option4) override {
    // Written without temporaries: the list is asked once per set manager.
    char options[64];
    // `end` marks the next free character. Four 32-bit numbers take at most 11 characters each, as
    // in "-2147483648", and with three commas that makes 47, so 64 is enough. More options would
    // need this sum done again.
    char* end = options;
    for (int option : {option1, option2, option3, option4}) {
      // The comma goes before every number but the first, so 1, 0, -1, 2 becomes "1,0,-1,2" with
      // none at the end.
      if (end != options) *end++ = ',';
      end = std::to_chars(end, options + sizeof options, option).ptr;
    }
    // to_chars writes no terminating zero, so the length has to come from `end`. The text lives in
    // the local buffer and is valid only until this method returns. The entry is made before the
    // list is asked for, whatever ListOf then answers.
    Journal("ListSets", std::string_view(options, static_cast<size_t>(end - options)));
    // The options don't narrow the result: whatever they are, the same Sets relation is asked for.
    return ListOf(Owner(), "ListSets", KRVStandInRole::Sets, sets);
  }
};

// Of these calls only ShowNoShow changes the owner's state. The update, refresh and numbered
// operations just journal that they happened, and a call made to fail leaves no entry.
class VisuUpdate final : public KRVStandInFacetOf<KRVITPSVisuUpdate> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSVisuUpdate
  HRESULT ShowNoShow(bool hide) override {
    if (Fails("ShowNoShow")) return E_FAIL;
    // True means hide and is stored as 1, so 0 stands for shown. The argument runs opposite to
    // SetDisplay, where true means displayed.
    Owner().SetShowAttr(hide ? 1 : 0);
    Journal("ShowNoShow", hide ? "1" : "0");
    return S_OK;
  }
  HRESULT Update(bool full) override {
    if (Fails("Update")) return E_FAIL;
    Journal("Update", Flag(full));
    return S_OK;
  }
  HRESULT Refresh() override {
    if (Fails("Refresh")) return E_FAIL;
    Journal("Refresh");
    return S_OK;
  }
  HRESULT GetTreeFeatures(KRVRawCollPV** features) override {
    // A null argument is refused before the write through it; after that the result is null until
    // the list is complete.
    if (!features) return E_INVALIDARG;
    *features = nullptr;
    if (Fails("GetTreeFeatures")) return E_FAIL;
    auto* list = new KRVRawCollPV;
    for (const KRVBaseUnknown_var& feature : Owner().Related(KRVStandInRole::TreeFeatures))
      if (feature) {
        // The collection holds raw pointers, so each feature gets its own reference to stay alive
        // outside the relation. Nothing here keeps the list or gives those references back, so
        // both pass to the caller. Null entries are skipped, and an owner without features gives
        // an empty list and S_OK.
        feature->AddRef();
        list->Append(feature.get());
      }
    *features = list;
    return S_OK;
  }
  HRESULT Operation13() override {
    if (Fails("Operation13")) return E_FAIL;
    // The entry carries the prefix "Visu", but a failure is forced under plain "Operation13";
    // Operation4 works the same way.
    Journal("VisuOperation13");
    return S_OK;
  }
  HRESULT Operation4(KRVBaseUnknown* argument) override {
    if (Fails("Operation4")) return E_FAIL;
    // Only whether an argument was given is recorded, not which object it was.
    Journal("VisuOperation4", argument ? "object" : "-");
    return S_OK;
  }
};

// Leads from the display object back to the annotation it shows, through a role that no other
// facet here reads.
class DimVisu final : public KRVStandInFacetOf<KRVITPSDimVisu> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSDimVisu
  HRESULT GetAnnotation(KRVBaseUnknown** annotation) override {
    return OneOf(Owner(), "GetAnnotation", KRVStandInRole::DimVisuOf, annotation);
  }
};

// Reads the same role under the same operation name as TPS::GetTTRSList, but with a geometry as
// the owner.
class MBXGeometry final : public KRVStandInFacetOf<KRVIMBXGeometry> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXGeometry
  HRESULT GetTTRSList(KRVITPSList** ttrs) override {
    return ListOf(Owner(), "GetTTRSList", KRVStandInRole::TTRS, ttrs);
  }
};

// GetOwner reads the same role as in TPSSet, and S_FALSE from OneOf reaches the caller in both
// methods.
class LightSet final : public KRVStandInFacetOf<KRVITPSLightSet> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSLightSet
  HRESULT GetReferenceProduct(KRVBaseUnknown** product) override {
    return OneOf(Owner(), "GetReferenceProduct", KRVStandInRole::ReferenceProduct, product);
  }
  HRESULT GetOwner(KRVBaseUnknown** owner) override {
    return OneOf(Owner(), "GetOwner", KRVStandInRole::Owner, owner);
  }
};

// Facets whose presence is what tells the kind.
template <class I>
class Marker final : public KRVStandInFacetOf<I> {
 public:
  using KRVStandInFacetOf<I>::KRVStandInFacetOf;
};

// The facet classes sit in an unnamed namespace, so code elsewhere can't name them, and these
// objects are what makes them known. They are built during static initialization. A new facet
// class needs its own line here, since nothing else in this code uses the classes.
const KRVStandInFacetRegistration<Set> g_Set;
const KRVStandInFacetRegistration<TPSSet> g_TPSSet;
const KRVStandInFacetRegistration<SetVisuForDisplay> g_SetVisuForDisplay;
const KRVStandInFacetRegistration<SetVisu> g_SetVisu;
const KRVStandInFacetRegistration<View> g_View;
const KRVStandInFacetRegistration<MBXView> g_MBXView;
const KRVStandInFacetRegistration<Capture> g_Capture;
const KRVStandInFacetRegistration<TPS> g_TPS;
const KRVStandInFacetRegistration<TTRS> g_TTRS;
const KRVStandInFacetRegistration<Component> g_Component;
const KRVStandInFacetRegistration<ToleranceZone> g_ToleranceZone;
const KRVStandInFacetRegistration<DimensionLimits> g_DimensionLimits;
const KRVStandInFacetRegistration<DimensionValues> g_DimensionValues;
const KRVStandInFacetRegistration<LinearDimension> g_LinearDimension;
const KRVStandInFacetRegistration<AngularDimension> g_AngularDimension;
const KRVStandInFacetRegistration<SetManager> g_SetManager;
const KRVStandInFacetRegistration<VisuUpdate> g_VisuUpdate;
const KRVStandInFacetRegistration<DimVisu> g_DimVisu;
const KRVStandInFacetRegistration<MBXGeometry> g_MBXGeometry;
const KRVStandInFacetRegistration<LightSet> g_LightSet;
// The markers add no methods, so the interface given as template argument is all that tells one
// from another. Each has to be registered separately, because every Marker<I> is a type of its
// own.
const KRVStandInFacetRegistration<Marker<KRVIMBXDefaultAnnotation>> g_DefaultAnnotation;
const KRVStandInFacetRegistration<Marker<KRVITPSAttribute>> g_Attribute;
const KRVStandInFacetRegistration<Marker<KRVITPSRestrictedArea>> g_RestrictedArea;
const KRVStandInFacetRegistration<Marker<KRVITPSNonDisplayed>> g_NonDisplayed;
const KRVStandInFacetRegistration<Marker<KRVITPSGeometry>> g_TPSGeometry;
const KRVStandInFacetRegistration<Marker<KRVImplementationMorlan>> g_ImplementationMorlan;

}  // namespace
