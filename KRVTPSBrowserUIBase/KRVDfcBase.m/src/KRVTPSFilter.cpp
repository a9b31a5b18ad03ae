/*
 * Holds one annotation filter, made of a choice with its detail text, value or features, and
 * evaluates it over a list of annotations. A filter with content names itself and enters a static
 * registry, which its destructor leaves again; a second static list holds the chain in use.
 * Matching mostly goes through a hash set of implementation objects, so two handles on one object
 * count as the same. FilterTPSList is the entry point and sends each choice to its own search. For
 * a view or a capture, evaluation also changes what the current window shows.
 */
#include "KRVTPSFilter.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <unordered_set>

#include "KRV3DViewer.h"
#include "KRVComponentBase.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVDbrWidgetManagerInfoFilterAndCutting.h"
#include "KRVDfuActivateAndDisplayToolbox.h"
#include "KRVDfuAssert.h"
#include "KRVDfuModelList.h"
#include "KRVDfuText.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIAlias.h"
#include "KRVIBuildPath.h"
#include "KRVIDriClippingFactory.h"
#include "KRVIImmObjectNavigate.h"
#include "KRVIMBXCapture.h"
#include "KRVIMBXDimensionValues.h"
#include "KRVIMBXLinkedLightServices.h"
#include "KRVIMBXNameServices.h"
#include "KRVIMBXServices.h"
#include "KRVIMBXSet.h"
#include "KRVIMBXViewAndLightSetDisplay.h"
#include "KRVINavigateObject.h"
#include "KRVIPLMNavInstance.h"
#include "KRVIPLMNavOccurrence.h"
#include "KRVIPLMNavRepInstance.h"
#include "KRVIPathAccess.h"
#include "KRVITPS.h"
#include "KRVITPSCaptureServices.h"
#include "KRVITPSDatumTarget.h"
#include "KRVITPSDimensionLimits.h"
#include "KRVITPSLightObject.h"
#include "KRVITPSLinkedTPSOfCell.h"
#include "KRVITPSSetManager.h"
#include "KRVITPSSpecialText.h"
#include "KRVITPSTextVisu.h"
#include "KRVITPSToleranceZone.h"
#include "KRVITPSUIServices.h"
#include "KRVITPSView.h"
#include "KRVITTRS.h"
#include "KRVITTRSServices.h"
#include "KRVMsgCatalog.h"
#include "KRVTPSFilterChain.h"

const KRVString KeyTypeAll("TypeAll");
const KRVString KeyTypeNone("TypeNone");
const KRVString KeyTypeType("TypeType");
const KRVString KeyTypeSType("TypeSType");
const KRVString KeyTypeValue("TypeValue");
const KRVString KeyTypeDefTole("TypeDefTole");
const KRVString KeyTypeFeat("TypeFeat");
const KRVString KeyTypeView("TypeView");
const KRVString KeyTypeCapture("TypeCapture");

// Registry of the live filters that registered themselves, made on demand by Register or
// DumpFilters and null after DeleteAllFilters.
KRVRawCollPV* KRVTPSFilter::LISTE_DE_FILTRES = nullptr;
// The chain in use. It points at filters that are also in the registry, so deleting the list
// itself does not delete them.
KRVRawCollPV* KRVTPSFilter::LISTE_DE_FILTRES_COURANT = nullptr;
// Counts registrations and is not lowered when a filter goes, so that a name is not given twice.
int KRVTPSFilter::NB_DE_FILTRES_TOTAL = 0;

namespace {

using KRVDfuModelList::Adopted;
using KRVDfuText::Trimmed;

const char* const kCatalog = "KRVTPSWndFilter";

KRVUnicodeString Message(const char* key) {
  return KRVMsgCatalog::BuildMessage(kCatalog, key);
}

// The message key of the choices described by their catalog text.
const char* MessageKey(KRVTPSFilterChoice choice) {
  // Choices without a key here are described by their features or their detail text instead, and
  // give null.
  switch (choice) {
    case ChoiceAll:
      return "_FrameGlobal._EditorCurrentFilter.Tous";
    case ChoiceNone:
      return "_FrameGlobal._EditorCurrentFilter.Aucun";
    case ChoiceType:
      return "_FrameGlobal._EditorCurrentFilter.Type";
    case ChoiceSType:
      return "_FrameGlobal._EditorCurrentFilter.Supertype";
    case ChoiceValue:
      return "_FrameGlobal._EditorCurrentFilter.Valeur";
    case ChoiceDefTole:
      return "_FrameGlobal._EditorCurrentFilter.DTole";
    default:
      return nullptr;
  }
}

// The alias of an object, or null when it has none.
bool AliasOf(KRVBaseUnknown* object, KRVUnicodeString& alias) {
  KRVIAlias_var named(object);
  return named && SUCCEEDED(named->GetAlias(alias));
}

// A non-annotation feature: its alias, else its first navigation identifier, else nothing.
KRVUnicodeString DescribeObject(KRVBaseUnknown* object) {
  KRVUnicodeString text;
  if (AliasOf(object, text)) return text;
  KRVINavigateObject_var navigate(object);
  KRVListValKRVUnicodeString names;
  if (navigate && SUCCEEDED(navigate->GetIdentificators(names)) && names.Size() > 0)
    return names[1];
  return KRVUnicodeString();
}

// An annotation: the alias of its TTRS and " -> " when it rests on one, then its type name.
KRVUnicodeString DescribeAnnotation(KRVITPS* annotation, KRVIMBXNameServices* names) {
  KRVUnicodeString text;
  KRVITTRS_var ttrs;
  if (SUCCEEDED(annotation->GetTTRS(ttrs.GetAddress())) && ttrs) {
    KRVUnicodeString alias;
    // The result is not tested: a TTRS without an alias leaves the text starting with the arrow.
    AliasOf(ttrs, alias);
    text.Append(alias).Append(" -> ");
  }
  KRVUnicodeString type;
  if (names && SUCCEEDED(names->GetTypeName(annotation, type))) text.Append(type);
  return text;
}

// Text beyond 63 characters is cut off, which a very large value printed with %f can reach.
KRVUnicodeString Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return KRVUnicodeString(buffer);
}

}  // namespace

KRVTPSFilter::KRVTPSFilter(const KRVTPSFilterChoice& choice, const KRVUnicodeString& detail,
                           const double& value, KRVListValKRVBaseUnknown_var features,
                           const int& group, unsigned int* color, const int& mode)
    : _Choice(choice),
      _Value(0.0),
      _Group(0),
      _Mode(0),
      _Red(NoColor),
      _Green(NoColor),
      _Blue(NoColor),
      _LengthValue(0.0),
      _AngleValue(0.0),
      _piNameServices(nullptr),
      _piSetServices(nullptr),
      _piUIServ(nullptr) {
  AcquireComponents();
  Register();
  _Detail = detail;
  // All three start from the value as given. The conversion below changes only the length version,
  // so _AngleValue keeps the original number; without the service the length version keeps it too.
  _Value = _LengthValue = _AngleValue = value;
  KRVIMBXServices* services = nullptr;
  if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &services)) && services) {
    // The conversion works on a length and an angle together; this angle is a dummy whose result
    // is dropped.
    double angle = 0.0;
    services->ConvertToleranceValues(_LengthValue, angle);
    services->Release();
  }
  _Features = std::move(features);
  _Group = group;
  _Mode = mode;
  // The colour is optional, and when given it must point to three numbers in the order red, green,
  // blue.
  if (color) {
    _Red = color[0];
    _Green = color[1];
    _Blue = color[2];
  }
}

KRVTPSFilter::KRVTPSFilter(KRVTPSFilter* source)
    : _Choice(ChoiceNone),
      _Value(0.0),
      _Group(0),
      _Mode(0),
      _Red(NoColor),
      _Green(NoColor),
      _Blue(NoColor),
      _LengthValue(0.0),
      _AngleValue(0.0),
      _piNameServices(nullptr),
      _piSetServices(nullptr),
      _piUIServ(nullptr) {
  // A null source gives a blank filter with no name, no services and no registry entry. The copy
  // constructor uses this to set its fields.
  if (!source) return;
  AcquireComponents();
  Register();
  *this = *source;
}

// Delegates with null so that the members are initialised without registering; the registration
// below is then the only one.
KRVTPSFilter::KRVTPSFilter(const KRVTPSFilter& other) : KRVTPSFilter(nullptr) {
  AcquireComponents();
  Register();
  *this = other;
}

// Copies the content but not the name or the service pointers. The name must stay, because the
// destructor finds this filter's registry entry by it, and the services are references the filter
// itself releases.
KRVTPSFilter& KRVTPSFilter::operator=(const KRVTPSFilter& other) {
  if (this == &other) return *this;
  _Choice = other._Choice;
  _Detail = other._Detail;
  _Value = other._Value;
  _LengthValue = other._LengthValue;
  _AngleValue = other._AngleValue;
  _Features = other._Features;
  _Group = other._Group;
  _Mode = other._Mode;
  _Red = other._Red;
  _Green = other._Green;
  _Blue = other._Blue;
  return *this;
}

KRVTPSFilter::~KRVTPSFilter() {
  if (_piNameServices) _piNameServices->Release();
  // No registry after DeleteAllFilters, after an editor took the lists away, or when it could
  // not be allocated: there is nothing to leave.
  if (LISTE_DE_FILTRES && !_Name.IsNull()) {
    // Searches from the end, where recent filters are. It stops at the first match, since names
    // are unique.
    for (int i = LISTE_DE_FILTRES->Size(); i >= 1; --i) {
      const auto* entry = static_cast<const KRVTPSFilter*>((*LISTE_DE_FILTRES)[i]);
      if (entry && entry->_Name == _Name) {
        LISTE_DE_FILTRES->RemovePosition(i);
        break;
      }
    }
  }
  if (_piSetServices) _piSetServices->Release();
  if (_piUIServ) _piUIServ->Release();
}

// The results are not tested here; a service that could not be had stays out of use because its
// users check the pointer first.
void KRVTPSFilter::AcquireComponents() {
  KRVMBXInstantiateComponentBase(KRVMBXCurrentObjectComponent, &_piSetServices);
  KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &_piNameServices);
  KRVTPSInstantiateComponentBase(KRVTPSUIServicesComponent, &_piUIServ);
}

// Gives the filter its unique name and appends it to the registry. The first filter is called
// filtre.1 and the next filtre.2, even if the first has been deleted in between.
void KRVTPSFilter::Register() {
  ++NB_DE_FILTRES_TOTAL;
  char name[32];
  std::snprintf(name, sizeof name, "filtre.%d", NB_DE_FILTRES_TOTAL);
  _Name = KRVUnicodeString(name);
  // Running out of memory must not fail the construction: the filter still works, it is just
  // absent from the registry.
  try {
    if (!LISTE_DE_FILTRES) LISTE_DE_FILTRES = new KRVRawCollPV;
    LISTE_DE_FILTRES->Append(this);
  } catch (const std::bad_alloc&) {
    // Not registered; a registry that could not be made stays null.
  }
}

// Compares what the choice depends on and ignores group, mode and colour. Choices ordered after
// ChoiceFeat do not compare equal, not even with the same detail.
int KRVTPSFilter::operator==(const KRVTPSFilter& other) const {
  if (_Choice != other._Choice || _Choice > ChoiceFeat) return 0;
  switch (_Choice) {
    case ChoiceType:
    case ChoiceSType:
      return _Detail == other._Detail ? 1 : 0;
    case ChoiceValue:
      return _Value == other._Value && _Detail == other._Detail ? 1 : 0;
    case ChoiceFeat: {
      if (_Features.Size() != other._Features.Size()) return 0;
      // Features are compared position by position, so the same two features in swapped order make
      // different filters.
      for (int i = _Features.Size(); i >= 1; --i) {
        KRVBaseUnknown* mine = _Features[i].get();
        KRVBaseUnknown* theirs = other._Features[i].get();
        // Two null entries match each other, but a null one does not match an object.
        if (!mine || !theirs) {
          if (mine != theirs) return 0;
        } else if (mine->GetImpl() != theirs->GetImpl()) {
          return 0;
        }
      }
      return 1;
    }
    default:
      return 1;
  }
}

void KRVTPSFilter::DeleteAllFilters() {
  if (LISTE_DE_FILTRES) {
    // Works on a copy because each deleted filter removes itself from the registry, which would
    // shift the positions during the loop. Going from the end also lets each destructor find its
    // entry at once.
    const KRVRawCollPV registered = *LISTE_DE_FILTRES;
    for (int i = registered.Size(); i >= 1; --i) delete static_cast<KRVTPSFilter*>(registered[i]);
    delete LISTE_DE_FILTRES;
    LISTE_DE_FILTRES = nullptr;
  }
  // Only the list is deleted: its filters were registered and went with the loop above.
  if (LISTE_DE_FILTRES_COURANT) {
    delete LISTE_DE_FILTRES_COURANT;
    LISTE_DE_FILTRES_COURANT = nullptr;
  }
  // The committed chain holds registered filters only: they are gone.
  KRVIMBXNameServices_var names;
  if (KRVRawCollPV* committed = KRVTPSFilterChain::Committed(names)) committed->RemoveAll();
}

// Prints nothing: it makes sure that the registry exists, and leaves it null if memory runs out.
void KRVTPSFilter::DumpFilters() {
  if (!LISTE_DE_FILTRES) LISTE_DE_FILTRES = new (std::nothrow) KRVRawCollPV;
}

// Builds the text that describes the filter. A type filter gives the catalog text, a space and the
// detail; a value filter with detail >= and value 0.5 ends in ">= 0.500000".
KRVUnicodeString KRVTPSFilter::GetAssociatedMessage() {
  KRVUnicodeString text;
  switch (_Choice) {
    case ChoiceAll:
    case ChoiceNone:
    case ChoiceDefTole:
      return Message(MessageKey(_Choice));
    case ChoiceType:
    case ChoiceSType:
      return Message(MessageKey(_Choice)).Append(" ").Append(_Detail);
    case ChoiceValue:
      // The value as given: _Value holds what the last evaluation converted it to.
      return Message(MessageKey(_Choice))
          .Append(" ")
          .Append(_Detail)
          .Append(" ")
          .Append(Format("%f", _AngleValue));
    case ChoiceFeat: {
      const int count = _Features.Size();
      // Several features are given by their number alone, so three features end in " : 3".
      if (count > 1) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", count);
        return Message("MultiSelection").Append(" : ").Append(number);
      }
      // With no feature, or a null one, the text is empty.
      if (count == 0 || !_Features[1]) return text;
      KRVITPS_var annotation(_Features[1].get());
      return annotation ? DescribeAnnotation(annotation, _piNameServices)
                        : DescribeObject(_Features[1]);
    }
    case ChoiceView:
    case ChoiceCapture:
      return _Detail;
    default:
      return text;
  }
}

HRESULT KRVTPSFilter::GetFilterGroup(int* group) {
  if (!group) return E_FAIL;
  *group = _Group;
  return S_OK;
}

HRESULT KRVTPSFilter::GetFilterMode(int& mode) {
  mode = _Mode;
  return S_OK;
}

HRESULT KRVTPSFilter::GetRelatedColor(unsigned int* red, unsigned int* green, unsigned int* blue) {
  if (!red || !green || !blue) return E_FAIL;
  // A colour is whole or absent: one missing component fails the call and leaves the outputs
  // untouched.
  if (_Red == NoColor || _Green == NoColor || _Blue == NoColor) return E_FAIL;
  *red = _Red;
  *green = _Green;
  *blue = _Blue;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Evaluation

namespace {

// Membership by implementation object: two handles are the same object when their
// implementations are. Built once per host list, so that matching stays linear.
class KRVTPSIdentitySet {
 public:
  // An object without an identity, such as a null handle, is left out, so it cannot match another
  // one later.
  void Add(KRVBaseUnknown* object) {
    if (KRVBaseUnknown* impl = KRVDfuModelList::Identity(object)) _Members.insert(impl);
  }
  bool Contains(KRVBaseUnknown* object) const {
    KRVBaseUnknown* impl = KRVDfuModelList::Identity(object);
    return impl && _Members.count(impl) > 0;
  }
  // Every item of a model list; false when there is no list or it cannot be counted.
  bool AddAll(KRVITPSList* list) {
    return KRVDfuModelList::ForEach(list, [this](unsigned int, const KRVBaseUnknown_var& item) {
      Add(item.get());
      return true;
    });
  }

 private:
  // Plain pointers without a reference: the set must not outlive the objects put into it. Its
  // users build it as a local and drop it after matching.
  std::unordered_set<KRVBaseUnknown*> _Members;
};

// Appends to `result` the entries of `annotations`, from the last to the first, that `members`
// holds.
void CollectMembers(const KRVListValKRVBaseUnknown_var& annotations,
                    const KRVTPSIdentitySet& members, KRVListValKRVBaseUnknown_var& result) {
  // The result comes out in reverse: from A, B, C with A and C as members it gets C, then A.
  // Duplicates in the annotations stay duplicates.
  for (int i = annotations.Size(); i >= 1; --i)
    if (members.Contains(annotations[i].get())) result.Append(annotations[i]);
}

// What an annotation brings along when it is itself a feature: a datum target's related
// object, a special text's linked objects (null ones skipped).
void CollectDrawnWith(KRVBaseUnknown* annotation, KRVListValKRVBaseUnknown_var& collected) {
  if (KRVITPSDatumTarget_var target(annotation); target) {
    KRVBaseUnknown_var related;
    if (SUCCEEDED(target->GetRelatedObject(related.GetAddress())) && related)
      collected.Append(KRVDfuModelList::ToBase(related.get()));
  }
  KRVITPSSpecialText_var text(annotation);
  bool linked = false;
  // The linked objects are fetched only when the text says that it has some; a failed question
  // counts as none.
  if (!text || FAILED(text->HasLinkedObjects(linked)) || !linked) return;
  KRVITPSList* raw = nullptr;
  if (FAILED(text->GetLinkedObjects(&raw))) raw = nullptr;
  KRVDfuModelList::ForEach(KRVVar<KRVITPSList>::Adopt(raw).get(),
                           [&](unsigned int, const KRVBaseUnknown_var& object) {
                             if (object) collected.Append(KRVDfuModelList::ToBase(object.get()));
                             return true;
                           });
}

// The full path from the product root to a view or a capture: the object's own path under the
// representation instance that holds its set, and that instance's parents up to the root.
HRESULT BuildViewOrCapturePath(KRVBaseUnknown* iObj, KRVPathElement** oPath) {
  if (!KRVDfuAssert::Pointer(iObj, "iObj", __FILE__, __LINE__) ||
      !KRVDfuAssert::Pointer(oPath, "oPath", __FILE__, __LINE__))
    return E_FAIL;
  *oPath = nullptr;
  KRVITPSView_var qiView(iObj);
  KRVIMBXCapture_var qiCapture(iObj);
  if (!KRVDfuAssert::Handler(qiView || qiCapture, "qiView || qiCapture", __FILE__, __LINE__))
    return E_FAIL;
  KRVITPSSet* rawSet = nullptr;
  const HRESULT listed = qiView ? qiView->GetSet(&rawSet) : qiCapture->GetSet(&rawSet);
  // The set is adopted only after a successful call; otherwise the handle is null and the check
  // below ends the function.
  auto tpsSet = KRVITPSSet_var::Adopt(SUCCEEDED(listed) ? rawSet : nullptr);
  KRVIMBXSet_var set(tpsSet.get());
  if (!KRVDfuAssert::Handler(static_cast<bool>(set), qiView ? "srTPSSet" : "srSet", __FILE__,
                             __LINE__))
    return E_FAIL;
  KRVBaseUnknown_var srRepInst;
  if (FAILED(set->GetRepresentation(srRepInst.GetAddress()))) srRepInst = nullptr;
  // The climb to the root starts from this instance, so a representation of another kind cannot
  // give a full path.
  if (!KRVDfuCheckHandler(srRepInst) || !KRVDfuCheckBool(srRepInst->IsAKindOf("ZephBSMInstance")))
    return E_FAIL;
  KRVIBuildPath_var qiBuildPath(iObj);
  if (!KRVDfuCheckHandler(qiBuildPath)) return E_FAIL;
  KRVPathElement* raw = nullptr;
  if (FAILED(qiBuildPath->BuildPath(nullptr, &raw))) raw = nullptr;
  auto path = KRVPathElement_var::Adopt(raw);
  if (!path) return E_FAIL;
  // Above the object's own path: the representation instance, then each of its parents. A path
  // that already holds the instance is complete.
  bool complete = false;
  // Compared by implementation object, because the path may hold another handle on the same
  // instance.
  for (int i = 0; i < path->GetSize() && !complete; ++i)
    complete = (*path)[i] && (*path)[i]->GetImpl() == srRepInst->GetImpl();
  if (!complete) {
    // Each father goes above the one before. An own path S, V with instance R, parent P and root Q
    // becomes Q, P, R, S, V.
    path->AddFatherElement(srRepInst.get());
    KRVIImmObjectNavigate_var srObjNav(srRepInst.get());
    if (KRVDfuCheckHandler(srObjNav)) {
      KRVBaseUnknown_var parent;
      // The climb ends at the first object without a parent or without navigation. The limit of
      // 1000 steps stops it if the parents form a loop.
      for (int depth = 0; depth < 1000 && srObjNav; ++depth) {
        if (srObjNav->GetParent(parent.GetAddress()) != S_OK || !parent) break;
        path->AddFatherElement(parent.get());
        srObjNav = KRVIImmObjectNavigate_var(parent.get());
        // Emptied before the next round, where GetParent writes into it again; the path and the
        // navigator have already been given this parent.
        parent = nullptr;
      }
    }
  }
  // The local handle drops its reference on return, so the caller needs this one of its own and
  // must release it.
  path->AddRef();
  *oPath = path.get();
  return S_OK;
}

// The current window, with the reports the display side effects make.
KRVFrmWindow* CurrentWindow() {
  KRVFrmLayout* pFrmLayout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(pFrmLayout)) return nullptr;
  KRVFrmWindow* pFrmWindow = pFrmLayout->GetCurrentWindow();
  return KRVDfuCheckPointer(pFrmWindow) ? pFrmWindow : nullptr;
}

// Brings a view chosen by a filter into the current window: its display in the viewer, the
// camera in front of its display area, its clipping. Best effort: failures are reported only.
void BringViewIntoWindow(KRVBaseUnknown* view) {
  KRVIMBXViewAndLightSetDisplay* rawDisplay = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXViewAndLightSetDisplayComponent, &rawDisplay)))
    return;
  auto display = KRVIMBXViewAndLightSetDisplay_var::Adopt(rawDisplay);
  if (!display) return;
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVFrmWindow* current = layout ? layout->GetCurrentWindow() : nullptr;
  if (KRVVar<KRV3DViewer> viewer{current ? current->GetViewer() : nullptr})
    display->SetViewer(viewer.get());
  KRVPathElement* rawPath = nullptr;
  if (FAILED(BuildViewOrCapturePath(view, &rawPath))) rawPath = nullptr;
  auto path = KRVPathElement_var::Adopt(rawPath);
  if (path) display->DisplayView(path.get());
  // The display service is released before the camera and the clipping are handled, as neither
  // uses it.
  display = nullptr;

  KRVFrmWindow* window = CurrentWindow();
  if (!window) return;
  KRV3DViewpoint viewpoint;
  KRVDfuActivateAndDisplayToolbox::ReframeOnDisplayArea(path.get(), window, viewpoint);
  KRVIDriClippingFactory_var qiClippingFact(view);
  if (!KRVDfuCheckHandler(qiClippingFact)) return;
  KRVIDriClipping* rawClipping = nullptr;
  if (FAILED(qiClippingFact->CreateClipping(path.get(), 1, &rawClipping))) rawClipping = nullptr;
  auto clipping = KRVVar<KRVIDriClipping>::Adopt(rawClipping);
  KRVDbrWidgetManagerInfoFilterAndCutting info(qiClippingFact.get(), true);
  KRVDbrFilterAndClippingController::ApplyFilterAndClipping(nullptr, clipping.get(), window, info);
}

// Displays a capture chosen by a filter in the current window, when it is a light capture.
void DisplayChosenCapture(KRVBaseUnknown* capture) {
  KRVITPSLightObject_var piTPSLightCapt(capture);
  if (!KRVDfuCheckHandler(piTPSLightCapt)) return;
  KRVITPSCaptureServices* rawServices = nullptr;
  if (FAILED(KRVTPSInstantiateComponentBase(KRVTPSLightCaptureServicesComponent, &rawServices)))
    return;
  auto services = KRVITPSCaptureServices_var::Adopt(rawServices);
  // The window is looked up only when the service is there, so a missing service does not also
  // cause window reports.
  KRVFrmWindow* window = services ? CurrentWindow() : nullptr;
  if (!window) return;
  KRVPathElement* rawPath = nullptr;
  if (FAILED(BuildViewOrCapturePath(capture, &rawPath))) rawPath = nullptr;
  auto path = KRVPathElement_var::Adopt(rawPath);
  if (!path) return;
  KRVITPSCaptureServices::CaptureStatus status = KRVITPSCaptureServices::NoProblem;
  services->DisplayCapture(path.get(), 1, window, status);
  // The status goes to the info tip whatever its value, NoProblem included.
  services->SendCaptureStatusInfoTip(status);
}

// Whether `value` satisfies `op` against `reference`; equality within 1e-6.
bool Compares(const KRVUnicodeString& op, double value, double reference) {
  // The tolerance widens "=", ">=" and "<=" only; ">" and "<" stay strict. The value 0.3000005
  // against 0.3 therefore satisfies both "=" and ">".
  const bool equal = std::fabs(value - reference) <= 1e-6;
  if (op == ">") return value > reference;
  if (op == "<") return value < reference;
  if (op == "=") return equal;
  if (op == ">=") return value >= reference || equal;
  if (op == "<=") return value <= reference || equal;
  // An operator outside these five matches nothing.
  return false;
}

// The views or captures (as `members` gives them) of every listed set, in set order; a set that
// is not listed or does not answer empties the list and fails.
HRESULT ListOfListedSets(KRVITPSUIServices* uiServices,
                         HRESULT (KRVIMBXSet::*members)(KRVITPSList**),
                         KRVListValKRVBaseUnknown_var& list) {
  // Starts from an empty list, so whatever the caller passed in is dropped even when the call
  // fails.
  list.RemoveAll();
  if (!uiServices) return E_FAIL;
  KRVITPSList* sets = nullptr;
  const HRESULT hr = uiServices->ListSets(&sets, 0);
  // Stays true if no set is visited, so having no sets is a success with an empty list.
  bool complete = true;
  KRVDfuModelList::ForEach(Adopted(sets, hr).get(), [&](unsigned int,
                                                        const KRVBaseUnknown_var& item) {
    KRVIMBXSet_var set(item.get());
    // An item that is not a set is passed over and does not make the whole list fail.
    if (!set) return true;
    // Starts at a value that counts as not listed; the set has to report 0 to be taken.
    int flag = 1;
    KRVITPSList* found = nullptr;
    if (FAILED(set->GetListingFlag(flag)) || flag != 0 || FAILED((set.get()->*members)(&found))) {
      complete = false;
      return false;
    }
    complete = KRVDfuModelList::AppendAll(KRVVar<KRVITPSList>::Adopt(found).get(), list);
    return complete;
  });
  // Half a list is not handed out: one set that cannot answer also discards the views or captures
  // already gathered.
  if (!complete) list.RemoveAll();
  return complete ? S_OK : E_FAIL;
}

}  // namespace

// Returns the annotations that pass the filter. ChoiceAll keeps their order, while the type and
// value searches go from the last to the first and so return them reversed. Choosing a view or a
// capture also displays it, so evaluating such a filter is not a mere query.
KRVListValKRVBaseUnknown_var KRVTPSFilter::FilterTPSList(KRVListValKRVBaseUnknown_var annotations,
                                                         KRVListValKRVBaseUnknown_var* views) {
  KRVListValKRVBaseUnknown_var result;
  // The views argument is only tested, but it has to be there: without it even ChoiceAll gives an
  // empty list.
  if (!views) return result;
  switch (_Choice) {
    case ChoiceAll:
      result = annotations;
      break;
    case ChoiceNone:
      break;
    case ChoiceType:
    case ChoiceSType:
      if (!_piNameServices) break;
      for (int i = annotations.Size(); i >= 1; --i) {
        KRVBaseUnknown* entry = annotations[i].get();
        // A text visualization has no type name here.
        if (!KRVDfuModelList::Identity(entry) || !KRVITPS_var(entry) || KRVITPSTextVisu_var(entry))
          continue;
        KRVUnicodeString name;
        const HRESULT hr = _Choice == ChoiceSType ? _piNameServices->GetSuperTypeName(entry, name)
                                                  : _piNameServices->GetTypeName(entry, name);
        // The whole name has to equal the detail; an entry whose name cannot be read is left out.
        if (SUCCEEDED(hr) && name == _Detail) result.Append(annotations[i]);
      }
      break;
    case ChoiceValue:
      for (int i = annotations.Size(); i >= 1; --i) {
        KRVBaseUnknown* entry = annotations[i].get();
        if (!KRVDfuModelList::Identity(entry)) continue;
        // Zero stands for "nothing measured": it remains when the entry offers none of the three
        // interfaces or a reading fails.
        double v = 0.0;
        if (KRVITPSToleranceZone_var zone(entry); zone) {
          // Each kind of entry picks the reference it is compared with. A tolerance zone is a
          // length, so the converted value is used.
          _Value = _LengthValue;
          zone->GetValue(v);
        } else if (KRVIMBXDimensionValues_var measured(entry); measured) {
          double a = 0.0, b = 0.0;
          int kind = 0;
          // What counts is the width between the two values: 0.2 and -0.1 give 0.3, in whichever
          // order they come.
          if (SUCCEEDED(measured->GetValues(a, b))) v = std::fabs(a - b);
          measured->GetKind(kind);
          // Kind 1 is compared as a length. Other kinds, including the initial 0 when none is
          // reported, use the value as it was given.
          _Value = kind == 1 ? _LengthValue : _AngleValue;
        } else if (KRVITPSDimensionLimits_var limits(entry); limits) {
          double a = 0.0, b = 0.0;
          if (SUCCEEDED(limits->GetLimits(a, b))) v = std::fabs(a - b);
          _Value = _LengthValue;
        }
        // Entries without a measured value are dropped first, otherwise their zero would satisfy a
        // filter such as "< 0.5".
        if (v != 0.0 && Compares(_Detail, v, _Value)) result.Append(annotations[i]);
      }
      break;
    case ChoiceFeat:
      result = GetTolerancesToFeature(annotations);
      break;
    case ChoiceView: {
      KRVListValKRVBaseUnknown_var all;
      // One set that does not answer makes the list fail, and the filter then finds nothing.
      if (FAILED(GetViewsList(all))) break;
      KRVBaseUnknown_var chosen = FindByAlias(all, true);
      KRVITPSView_var view(chosen.get());
      if (!view) break;
      KRVITPSList* elements = nullptr;
      const HRESULT hr = view->GetElements(&elements);
      IntersectTPSList(Adopted(elements, hr).get(), annotations, result);
      // Done whether or not any annotation matched: the chosen view is shown even with an empty
      // result.
      BringViewIntoWindow(chosen.get());
      break;
    }
    case ChoiceCapture: {
      KRVListValKRVBaseUnknown_var all;
      if (FAILED(GetCaptureList(all))) break;
      KRVBaseUnknown_var chosen = FindByAlias(all, false);
      KRVIMBXCapture_var capture(chosen.get());
      if (!capture) break;
      KRVITPSList* members = nullptr;
      const HRESULT hr = capture->GetAnnotations(&members);
      IntersectTPSList(Adopted(members, hr).get(), annotations, result);
      DisplayChosenCapture(chosen.get());
      break;
    }
    default:
      break;
  }
  return result;
}

// Gathers what belongs to the chosen features. Each feature is handled by the first kind it fits,
// in the order annotation, TTRS, set, view, set manager and finally geometry, so changing the
// order of the tests can change the result.
KRVListValKRVBaseUnknown_var KRVTPSFilter::GetTolerancesToFeature(
    KRVListValKRVBaseUnknown_var annotations) {
  KRVListValKRVBaseUnknown_var collected;
  for (int f = _Features.Size(); f >= 1; --f) {
    KRVBaseUnknown* feature = _Features[f].get();
    if (!feature) continue;
    if (KRVITPS_var(feature)) {
      // The feature itself, when it is among the annotations.
      KRVTPSIdentitySet self;
      self.Add(feature);
      for (int i = annotations.Size(); i >= 1; --i)
        if (self.Contains(annotations[i].get())) {
          // The feature itself must be among the annotations to be taken, but the objects drawn
          // with it are added without that test.
          collected.Append(KRVDfuModelList::ToBase(feature));
          CollectDrawnWith(feature, collected);
          break;
        }
    } else if (KRVITTRS_var(feature)) {
      // The annotations that rest on it first.
      KRVTPSIdentitySet self;
      self.Add(feature);
      for (int i = annotations.Size(); i >= 1; --i) {
        KRVITPS_var annotation(annotations[i].get());
        KRVITTRS_var ttrs;
        // Only a plain S_OK counts, so a success code that means "no TTRS" is not taken for a
        // match.
        if (annotation && annotation->GetTTRS(ttrs.GetAddress()) == S_OK &&
            self.Contains(ttrs.get()))
          collected.Append(annotations[i]);
      }
    } else if (KRVIMBXSet_var set(feature); set) {
      KRVITPSList* members = nullptr;
      const HRESULT hr = set->GetAnnotations(&members);
      KRVTPSIdentitySet index;
      index.AddAll(Adopted(members, hr).get());
      CollectMembers(annotations, index, collected);
    } else if (KRVITPSView_var view(feature); view) {
      KRVITPSList* members = nullptr;
      const HRESULT hr = view->GetElements(&members);
      KRVTPSIdentitySet index;
      index.AddAll(Adopted(members, hr).get());
      CollectMembers(annotations, index, collected);
    } else if (KRVITPSSetManager_var manager(feature); manager) {
      KRVITPSList* sets = nullptr;
      // A manager stands for the sets it lists, and the annotations of those sets are matched one
      // set after the other.
      const HRESULT hr = manager->ListSets(&sets, 1, 0, 0, 0);
      KRVDfuModelList::ForEach(Adopted(sets, hr).get(),
                               [&](unsigned int, const KRVBaseUnknown_var& item) {
                                 KRVIMBXSet_var held(item.get());
                                 if (!held) return true;
                                 KRVITPSList* members = nullptr;
                                 const HRESULT listed = held->GetAnnotations(&members);
                                 KRVTPSIdentitySet index;
                                 index.AddAll(Adopted(members, listed).get());
                                 CollectMembers(annotations, index, collected);
                                 return true;
                               });
    } else {
      CollectLinkedToGeometry(feature, annotations, collected);
    }
  }
  // Two features can lead to the same annotation, for instance a set and a view that both hold it,
  // so repeated entries are removed.
  if (_Features.Size() >= 2) KRVDfuModelList::RemoveDuplicates(collected);
  return collected;
}

namespace {
// The host types of the cells whose linked annotations they know themselves or the TTRS
// services know.
constexpr const char* kCellTypes[] = {
    "KRVBorderREdgeImpl", "KRV_1_1", "KRVRSurImpl", "KRV_2_1",          "KRVBorderFVertexImpl",
    "KRVREdgeImpl",       "KRV_4_1", "KRV_36_1",    "KRVWireREdgeImpl", "KRVBrpObject"};

// The object must not be null; GetTolerancesToFeature skips null features before it gets here.
bool IsCell(KRVBaseUnknown* object) {
  for (const char* type : kCellTypes)
    if (object->IsAKindOf(type)) return true;
  return false;
}
}  // namespace

// Finds annotations linked to a feature that is none of the annotation kinds. A cell answers for
// itself if it can, other geometry is put to the linked annotation service, and GetTPSLinkedToGeom
// is the fallback for both.
void KRVTPSFilter::CollectLinkedToGeometry(KRVBaseUnknown* feature,
                                           KRVListValKRVBaseUnknown_var& annotations,
                                           KRVListValKRVBaseUnknown_var& collected) {
  KRVBaseUnknown_var geometry(feature);
  if (IsCell(feature)) {
    if (KRVITPSLinkedTPSOfCell_var cell(feature); cell) {
      KRVITPSList* linked = nullptr;
      const HRESULT hr = cell->GetLinkedTPS(&linked);
      KRVTPSIdentitySet index;
      index.AddAll(Adopted(linked, hr).get());
      CollectMembers(annotations, index, collected);
    } else {
      GetTPSLinkedToGeom(geometry, &annotations, &collected);
    }
    return;
  }
  KRVIMBXLinkedLightServices* rawServices = nullptr;
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXLinkedLightComponent, &rawServices)))
    rawServices = nullptr;
  auto services = KRVIMBXLinkedLightServices_var::Adopt(rawServices);
  if (!services) {
    GetTPSLinkedToGeom(geometry, &annotations, &collected);
    return;
  }
  KRVListValKRVBaseUnknown_var linked;
  // A failing service ends the search with nothing added, whereas a success with an empty list
  // moves on to the fallback below.
  if (FAILED(services->GetLinkedAnnotations(KRVDfuModelList::ToBase(feature).get(), linked, 0)))
    return;
  if (linked.IsEmpty()) {
    GetTPSLinkedToGeom(geometry, &annotations, &collected);
    return;
  }
  KRVTPSIdentitySet index;
  // The service's answers serve as an index only; what is collected are the matching entries of
  // the annotation list.
  for (const KRVBaseUnknown_var& item : linked) index.Add(item.get());
  CollectMembers(annotations, index, collected);
}

// Asks the TTRS services which annotations rest on the geometry and appends those that are in the
// given list. The light services are tried first inside a product occurrence; the general ones
// take over when that gives no success. A success without a match is still S_OK.
HRESULT KRVTPSFilter::GetTPSLinkedToGeom(KRVBaseUnknown_var& geometry,
                                         KRVListValKRVBaseUnknown_var* annotations,
                                         KRVListValKRVBaseUnknown_var* result) {
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  if (!geometry || !annotations || !result || !editor) return E_FAIL;
  KRVBaseUnknown* impl = KRVDfuModelList::Identity(geometry.get());
  KRVITPSList* rawLinked = nullptr;
  // Starts as a failure, so the general services run unless the light ones have really answered.
  HRESULT hr = E_FAIL;
  // In a product occurrence, the light TTRS services answer in its context.
  const KRVPathElement& active = editor->GetUIActiveObject();
  // Goes from the leaf of the active path up to the root, so the innermost occurrence is found
  // first.
  for (int i = active.GetSize() - 1; i >= 0; --i) {
    KRVBaseUnknown* element = active[i];
    if (!element || !KRVIPLMNavOccurrence_var(element)) continue;
    if (element->GetImpl() && element->GetImpl()->IsAKindOf("ZephBSMInstance")) {
      KRVITTRSServices* rawLight = nullptr;
      if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXLightTTRSServicesComponent, &rawLight)))
        if (auto light = KRVITTRSServices_var::Adopt(rawLight))
          hr = light->GetLinkedAnnotations(impl, &rawLinked, KRVDfuModelList::ToBase(element).get(),
                                           nullptr);
    }
    // The innermost occurrence decides alone: if it is of another kind or its services fail, outer
    // ones are not tried.
    break;
  }
  if (FAILED(hr)) {
    // A list handed out along with a failure is released here, because the pointer is used again
    // for the second request.
    if (rawLinked) rawLinked->Release();
    rawLinked = nullptr;
    KRVITTRSServices* rawServices = nullptr;
    if (FAILED(KRVTPSInstantiateComponentBase(KRVTPSTTRSServicesComponent, &rawServices)))
      return E_FAIL;
    auto services = KRVITTRSServices_var::Adopt(rawServices);
    if (!services) return E_FAIL;
    // When the geometry knows its path object, that context is set on the services before they are
    // asked, since it has to be in place for the query.
    KRVBaseUnknown_var pathObject;
    if (KRVIPathAccess_var access(geometry.get());
        access && SUCCEEDED(access->GetPathObject(pathObject.GetAddress())) && pathObject) {
      KRVIMBXServices* rawMBX = nullptr;
      if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &rawMBX)))
        if (auto mbx = KRVVar<KRVIMBXServices>::Adopt(rawMBX)) {
          KRVIUnknownList* context = nullptr;
          mbx->SetTTRSPathContext(services.get(), pathObject.get(), &context);
          // The context handed back is not used further, so its reference is given up right away.
          if (context) context->Release();
        }
    }
    hr = services->GetLinkedAnnotations(impl, &rawLinked, nullptr, nullptr);
    if (FAILED(hr)) {
      if (rawLinked) rawLinked->Release();
      return hr;
    }
  }
  KRVTPSIdentitySet index;
  index.AddAll(KRVVar<KRVITPSList>::Adopt(rawLinked).get());
  CollectMembers(*annotations, index, *result);
  return S_OK;
}

// Views of all the listed sets, gathered in set order; a single set that fails makes the whole
// list fail.
HRESULT KRVTPSFilter::GetViewsList(KRVListValKRVBaseUnknown_var& list) {
  return ListOfListedSets(_piUIServ, &KRVIMBXSet::GetViews, list);
}

HRESULT KRVTPSFilter::GetCaptureList(KRVListValKRVBaseUnknown_var& list) {
  return ListOfListedSets(_piUIServ, &KRVIMBXSet::GetCaptures, list);
}

// Appends to the result without clearing it, so earlier entries stay. A null list fails, while an
// empty one succeeds and adds nothing.
HRESULT KRVTPSFilter::IntersectTPSList(KRVITPSList* list, KRVListValKRVBaseUnknown_var& annotations,
                                       KRVListValKRVBaseUnknown_var& result) {
  if (!list) return E_FAIL;
  KRVTPSIdentitySet index;
  index.AddAll(list);
  CollectMembers(annotations, index, result);
  return S_OK;
}

// Builds the alias that tells apart objects of the same name in different representations: the
// object's own alias followed by the reference alias in brackets. View.1 in a representation
// called PartA becomes "View.1 (PartA)".
HRESULT KRVTPSFilter::GetGlobalAliasFromFeat(KRVBaseUnknown* object, KRVIMBXSet* set,
                                             KRVUnicodeString& referenceAlias,
                                             KRVUnicodeString& alias) {
  if (!object || !set) return E_FAIL;
  KRVBaseUnknown_var representation;
  if (FAILED(set->GetRepresentation(representation.GetAddress())) || !representation) return E_FAIL;
  // A component may end up with an empty reference alias and still go on; for other
  // representations a missing alias is a failure.
  if (KRVIPLMComponent_var component(representation); component)
    GetReferenceRepAliasFromPLMComponent(component, referenceAlias);
  else if (!AliasOf(representation.get(), referenceAlias))
    return E_FAIL;
  KRVUnicodeString own;
  // By now the reference alias may already be filled in, so a caller must not read it as a sign of
  // success.
  if (!AliasOf(object, own)) return E_FAIL;
  alias = KRVUnicodeString(Trimmed(own.Std() + " (" + referenceAlias.Std() + ")"));
  return S_OK;
}

// Reports S_OK on every path; an empty alias is the sign that no name was found.
HRESULT KRVTPSFilter::GetReferenceRepAliasFromPLMComponent(KRVIPLMComponent_var component,
                                                           KRVUnicodeString& alias) {
  // The object whose alias names the component: the first interface it offers decides.
  KRVBaseUnknown_var named;
  if (KRVIPLMNavOccurrence_var occurrence(component); occurrence) {
    occurrence->GetReference(named.GetAddress());
  } else if (KRVIPLMNavRepInstance_var repInstance(component); repInstance) {
    repInstance->GetReference(named.GetAddress());
    // Only a representation instance without a reference falls back to itself. An occurrence or an
    // instance without one is left unnamed.
    if (!named) named = KRVBaseUnknown_var(component.get());
  } else if (KRVIPLMNavInstance_var instance(component); instance) {
    instance->GetReference(named.GetAddress());
  } else {
    named = KRVBaseUnknown_var(component.get());
  }
  // Emptied first, so that a text the caller passed in does not survive when no name is found.
  alias = KRVUnicodeString();
  if (named) AliasOf(named.get(), alias);
  return S_OK;
}

// The text under which a view or a capture is looked up. The flag picks the interface used to
// reach its set, and an object of the other kind gives an empty text.
KRVUnicodeString KRVTPSFilter::AliasTextOf(KRVBaseUnknown* object, bool view) {
  KRVITPSSet* rawSet = nullptr;
  HRESULT hr = E_FAIL;
  if (view) {
    if (KRVITPSView_var piView(object); piView) hr = piView->GetSet(&rawSet);
  } else if (KRVIMBXCapture_var capture(object); capture) {
    hr = capture->GetSet(&rawSet);
  }
  // Without a set the handle stays null, which GetGlobalAliasFromFeat turns into a failure and
  // this method into an empty text.
  auto set = KRVITPSSet_var::Adopt(SUCCEEDED(hr) ? rawSet : nullptr);
  KRVIMBXSet_var mbxSet(set.get());
  KRVUnicodeString reference, alias;
  if (FAILED(GetGlobalAliasFromFeat(object, mbxSet.get(), reference, alias))) return {};
  return alias;
}

// Looks for the candidate whose full alias equals the detail, so the detail must include the
// bracketed part, as in "View.1 (PartA)". With equal texts the first candidate wins; without a
// match the handle is null.
KRVBaseUnknown_var KRVTPSFilter::FindByAlias(const KRVListValKRVBaseUnknown_var& candidates,
                                             bool views) {
  for (const KRVBaseUnknown_var& candidate : candidates) {
    const KRVUnicodeString alias = AliasTextOf(candidate.get(), views);
    // An object without an alias is refused outright, otherwise it could match a filter whose
    // detail is empty.
    if (!alias.IsNull() && alias == _Detail) return candidate;
  }
  return {};
}
