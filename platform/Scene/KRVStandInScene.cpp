#include "KRVStandInScene.h"

#include "KRVComponentRegistry.h"
#include "KRVStandInCaptureCamera.h"
#include "KRVStandInClashManagement.h"
#include "KRVStandInCrossHighlight.h"
#include "KRVStandInEditorUISettingCtrl.h"
#include "KRVStandInFeaturesBehindSurface.h"
#include "KRVStandInLightTexts.h"
#include "KRVStandInLinkedLightServices.h"
#include "KRVStandInMBXCurrentObject.h"
#include "KRVStandInMBXNameServices.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInMBXServices.h"
#include "KRVStandInPLMLinkable.h"
#include "KRVStandInPLMNavSwitch.h"
#include "KRVStandInRoles.h"
#include "KRVStandInStreamServices.h"
#include "KRVStandInTPSGlobalVisu.h"
#include "KRVStandInTPSUIServices.h"
#include "KRVStandInTPSViewAxis.h"
#include "KRVStandInTTRSServices.h"
#include "KRVStandInV4CaptureServices.h"
#include "KRVStandInViewAndLightSetDisplay.h"
#include "KRVStandInViewMapping.h"

namespace {
// The numbered components every scene installs, with their stand-in creators.
struct StandardComponent {
  // Family and number together are the key in KRVComponentBaseRegistry.
  KRVComponentFamily _Family;
  int _Number;
  // Also passed to Remove at teardown, which takes the creator as well as the key.
  KRVComponentBaseCreator _Creator;
};
// The host's light capture services: the component the annotation application's UI base
// registers by name, when it is loaded.
KRVBaseUnknown* CreateLightCaptureServices() {
  // The lookup runs when the component is asked for, not when the scene installs it, so a creator
  // registered after the scene was built is still found. With none registered the result is null.
  KRVComponentCreator creator = KRVComponentRegistry::Find("KRVTPSCaptureServicesBase");
  return creator ? creator() : nullptr;
}

// Installing and teardown both walk this array, so an entry added here is covered at both ends.
// The type names and the filter list share one creator.
const StandardComponent kStandardComponents[] = {
    {KRVComponentFamily::TPS, KRVTPSLightCaptureServicesComponent, &CreateLightCaptureServices},
    {KRVComponentFamily::MBX, KRVMBXServicesComponent, &KRVStandInMBXServices::Create},
    {KRVComponentFamily::MBX, KRVMBXCurrentObjectComponent, &KRVStandInMBXCurrentObject::Create},
    {KRVComponentFamily::MBX, KRVMBXTypeNamesComponent, &KRVStandInMBXNameServices::Create},
    {KRVComponentFamily::MBX, KRVMBXFilterListComponent, &KRVStandInMBXNameServices::Create},
    {KRVComponentFamily::TPS, KRVTPSFeaturesBehindSurfaceComponent,
     &KRVStandInFeaturesBehindSurface::Create},
    {KRVComponentFamily::TPS, KRVTPSViewClippingOwnerComponent, &KRVStandInViewMapping::Create},
    {KRVComponentFamily::TPS, KRVTPSViewAxisComponent, &KRVStandInTPSViewAxis::Create},
    {KRVComponentFamily::TPS, KRVTPSUIServicesComponent, &KRVStandInTPSUIServices::Create},
    {KRVComponentFamily::TPS, KRVTPSGlobalVisuComponent, &KRVStandInTPSGlobalVisu::Create},
    {KRVComponentFamily::TPS, KRVTPSTTRSServicesComponent, &KRVStandInTTRSServices::CreateTPS1},
    {KRVComponentFamily::MBX, KRVMBXTTRSServicesComponent, &KRVStandInTTRSServices::CreateMBX1},
    {KRVComponentFamily::MBX, KRVMBXLightTTRSServicesComponent,
     &KRVStandInTTRSServices::CreateMBX56},
    {KRVComponentFamily::MBX, KRVMBXPLMServicesComponent, &KRVStandInMBXPLMServices::Create},
    {KRVComponentFamily::MBX, KRVMBXClashComponent, &KRVStandInClashManagement::Create},
    {KRVComponentFamily::MBX, KRVMBXLinkedLightComponent, &KRVStandInLinkedLightServices::Create},
    {KRVComponentFamily::MBX, KRVMBXViewAndLightSetDisplayComponent,
     &KRVStandInViewAndLightSetDisplay::Create},
    {KRVComponentFamily::MBX, KRVMBXLightTextsComponent, &KRVStandInLightTexts::Create},
    {KRVComponentFamily::MBX, KRVMBXCaptureCameraComponent, &KRVStandInCaptureCamera::Create},
};

// The named components every scene installs.
struct NamedComponent {
  const char* _Name;
  KRVComponentCreator _Creator;
};
// Keyed by name in KRVComponentRegistry, which is separate from the numbered registry and has its
// own creator type.
const NamedComponent kNamedComponents[] = {
    {KRVStandInPLMLinkable::ComponentName, &KRVStandInPLMLinkable::Create},
    {KRVStandInCrossHighlight::AnnotationManagerName,
     &KRVStandInCrossHighlight::CreateAnnotationManager},
    {KRVStandInCrossHighlight::BiDiManagerName, &KRVStandInCrossHighlight::CreateBiDiManager},
    {KRVStandInPLMNavSwitch::ComponentName, &KRVStandInPLMNavSwitch::Create},
    {KRVStandInStreamServices::ComponentName, &KRVStandInStreamServices::Create},
    {KRVStandInEditorUISettingCtrl::ComponentName, &KRVStandInEditorUISettingCtrl::Create},
    {KRVStandInV4CaptureServices::ComponentName, &KRVStandInV4CaptureServices::Create},
};

}  // namespace

// The new editor takes the place of whichever one was current; the earlier one is not remembered,
// and teardown does not bring it back.
KRVStandInScene::KRVStandInScene() : _pEditor(KRVFrmEditor_var::Adopt(new KRVFrmEditor)) {
  KRVFrmEditor::SetCurrentEditor(_pEditor.get());
  InstallStandardComponents();
}

KRVStandInScene::~KRVStandInScene() {
  // Objects refer to each other in both directions, parent to child and child to parent, so the
  // links are broken explicitly before _Objects lets the objects go.
  for (KRVStandInObject_var& object : _Objects) object->BreakLinks();
  // The editor drops its active object and its selections while the objects still exist: members
  // are destroyed only after this body has run.
  _pEditor->SetUIActiveObject(nullptr);
  _pEditor->GetCSO()->Empty();
  _pEditor->GetHSO()->Empty();
  _pEditor->GetPSO()->Empty();
  // Another editor may have become current since the constructor ran; if so, it is left in place.
  if (KRVFrmEditor::GetCurrentEditor() == _pEditor.get()) KRVFrmEditor::SetCurrentEditor(nullptr);
  // Names this scene's own creator, where RemoveComponent names whichever one is registered at the
  // time.
  for (const StandardComponent& c : kStandardComponents)
    KRVComponentBaseRegistry::Remove(c._Family, c._Number, c._Creator);
  // The session sets, name services and view axes are reached through static calls and are not
  // tied to a scene object. Without these resets the next scene would start with what this one
  // left there.
  KRVStandInTPSUIServices::ClearSessionSets();
  KRVStandInMBXNameServices::Reset();
  KRVStandInTPSViewAxis::Reset();
  for (const NamedComponent& c : kNamedComponents)
    KRVComponentRegistry::Remove(c._Name, c._Creator);
  KRVStandInMBXServices::ResetConversionFactors();
}

void KRVStandInScene::InstallStandardComponents() {
  // Reset here as well as at teardown, so the scene does not inherit factors changed before it was
  // built.
  KRVStandInMBXServices::ResetConversionFactors();
  for (const StandardComponent& c : kStandardComponents)
    KRVComponentBaseRegistry::Set(c._Family, c._Number, c._Creator);
  for (const NamedComponent& c : kNamedComponents) {
    // Whatever creator holds the name is taken out first, so that the scene's own is the one left
    // under it. The replaced creator is not saved, and teardown does not put it back.
    RemoveNamedComponent(c._Name);
    KRVComponentRegistry::Add(c._Name, c._Creator);
  }
}

// Remove wants the creator besides the key, so the registered one is looked up first. When there
// is none, nothing happens.
void KRVStandInScene::RemoveComponent(KRVComponentFamily family, int number) {
  if (KRVComponentBaseCreator creator = KRVComponentBaseRegistry::Find(family, number))
    KRVComponentBaseRegistry::Remove(family, number, creator);
}

void KRVStandInScene::RemoveNamedComponent(std::string_view name) {
  if (KRVComponentCreator creator = KRVComponentRegistry::Find(name))
    KRVComponentRegistry::Remove(std::string(name), creator);
}

// An empty `parent` means the top of the model. One that is given but not found returns null, so a
// mistyped parent does not produce a top-level object. Late type and facets are taken as given,
// and no role is set beyond parent and child, which is where this differs from Add.
KRVStandInObject* KRVStandInScene::Make(std::string_view parent, std::string_view name,
                                        std::string_view lateType, const Paths& facets,
                                        const KRVStandInKind* kind) {
  KRVStandInObject* father = nullptr;
  if (!parent.empty() && !(father = Find(parent))) return nullptr;
  return MakeWith(father, parent, name, lateType, facets, kind);
}

// A template so that both a list of strings and a kind's list of C strings can be passed without
// conversion. `father` must be the object at `parent`, or null when `parent` is empty: the pointer
// makes the links, the text makes the path.
template <class Facets>
KRVStandInObject* KRVStandInScene::MakeWith(KRVStandInObject* father, std::string_view parent,
                                            std::string_view name, std::string_view lateType,
                                            const Facets& facets, const KRVStandInKind* kind) {
  // The slash separates the levels of a path, so a name holding one would be read as two levels by
  // MakePath.
  if (name.empty() || name.find('/') != std::string_view::npos) return nullptr;
  std::string path;
  // Exact length for a child: "part" and "set" need 4 + 1 + 3 = 8 characters for "part/set".
  path.reserve(parent.size() + 1 + name.size());
  path += parent;
  if (!path.empty()) path += '/';
  path += name;
  // Claims the path before the object is made. If the path is taken, its entry is left alone and
  // the call returns null with nothing created.
  auto [placed, isNew] = _ByPath.try_emplace(std::move(path), nullptr);
  if (!isNew) return nullptr;

  KRVStandInObject_var object = KRVStandInObject::Create(name, lateType);
  for (const auto& facet : facets)
    if (FAILED(object->AddFacet(facet))) {
      // Withdraws the claim; otherwise the path would stay in _ByPath with a null object. The
      // parent has not been touched yet, so there is nothing to undo there.
      _ByPath.erase(placed);
      return nullptr;
    }
  // Both directions are recorded. Remove and the Body case of Link rely on the Parent side.
  if (father) {
    father->Append(KRVStandInRole::Children, object.get());
    object->SetRelated(KRVStandInRole::Parent, father);
  }
  KRVStandInObject* raw = object.get();
  placed->second = raw;
  // The entry points at the key string inside _ByPath instead of copying it. That key must
  // therefore keep its address while other paths are added, and this entry must go no later than
  // the _ByPath one.
  _PathOf.emplace(raw, Entry{&placed->first, kind});
  // This reference keeps the returned raw pointer valid until the scene ends, even after Remove
  // has dropped the object's path.
  _Objects.push_back(std::move(object));
  return raw;
}

// `objects` counts those still to come, not a total: with 20 in the scene, Reserve(100) makes room
// for 120.
void KRVStandInScene::Reserve(size_t objects) {
  _Objects.reserve(_Objects.size() + objects);
  _ByPath.reserve(_ByPath.size() + objects);
  _PathOf.reserve(_PathOf.size() + objects);
}

// Dereferences the result of Find without a test, so `name` must be the name of a row in the
// table. A renamed row has to be renamed in the calls below too.
const KRVStandInKind& KRVStandInScene::Kind(const char* name) const {
  return *KRVStandInKind::Find(name);
}

// A kind with a link needs an owner, so it cannot stand at the top. Whether the owner's kind is a
// permitted parent is not asked here; a caller that takes placement from outside checks
// StandsUnder itself. Null also comes from an unknown parent, a late type the row does not list,
// and whatever MakeWith refuses.
KRVStandInObject* KRVStandInScene::Add(const KRVStandInKind& kind, std::string_view parent,
                                       std::string_view name, std::string_view lateType) {
  KRVStandInObject* owner = nullptr;
  if (!parent.empty() && !(owner = Find(parent))) return nullptr;
  if (kind._Link != KRVStandInKind::Link::None && !owner) return nullptr;
  const std::string_view type = lateType.empty() ? std::string_view(kind._LateType) : lateType;
  KRVStandInObject* object = nullptr;
  if (kind._LateTypes.empty()) {
    object = MakeWith(owner, parent, name, type, kind._Facets, &kind);
  } else {
    // The facets of its late type follow the kind's own.
    const KRVStandInKind::LateType* entry = kind.FindLateType(type);
    if (!entry) return nullptr;
    // A copy, because the row is shared and constant. A "light" object of type KRVTPSLightSet gets
    // the six kDisplayed facets and the two of its entry, eight in all.
    std::vector<const char*> facets = kind._Facets;
    facets.insert(facets.end(), entry->_Facets.begin(), entry->_Facets.end());
    object = MakeWith(owner, parent, name, type, facets, &kind);
  }
  if (object && owner) Link(kind, *owner, *object);
  return object;
}

// MakeWith has already joined parent and child; this adds the roles particular to the kind. What a
// role means depends on the object that holds it: on a set, Views lists the views it contains, on
// an annotation the views that show it.
void KRVStandInScene::Link(const KRVStandInKind& kind, KRVStandInObject& parent,
                           KRVStandInObject& object) {
  switch (kind._Link) {
    case KRVStandInKind::Link::None:
      break;
    case KRVStandInKind::Link::Set:
      // A set starts out displayed; AddSet and AddLightSet then overwrite both flags with the
      // caller's choice.
      object.SetDisplayEnabled(true);
      object.SetVisuDisplayed(true);
      parent.Append(KRVStandInRole::Sets, &object);
      // Remove recognises a set by this role and then takes it off the session list too.
      object.SetRelated(KRVStandInRole::Owner, &parent);
      KRVStandInTPSUIServices::AddSessionSet(&object);
      break;
    case KRVStandInKind::Link::SetMember:
      Place(parent, object);
      break;
    case KRVStandInKind::Link::View:
      parent.Append(KRVStandInRole::Views, &object);
      object.SetRelated(KRVStandInRole::Set, &parent);
      break;
    case KRVStandInKind::Link::Capture:
      parent.Append(KRVStandInRole::Captures, &object);
      object.SetRelated(KRVStandInRole::Set, &parent);
      break;
    case KRVStandInKind::Link::Note:
      parent.Append(KRVStandInRole::Notes, &object);
      object.SetRelated(KRVStandInRole::Set, &parent);
      break;
    case KRVStandInKind::Link::TTRS:
      // An annotation may rest on several.
      parent.Append(KRVStandInRole::TTRS, &object);
      object.Append(KRVStandInRole::Annotations, &parent);
      break;
    case KRVStandInKind::Link::Body: {
      // The bodies of a reference, and their cells, are the cells of one representation: the
      // reference's own document draws it.
      KRVStandInObject* drawing = &parent;
      // Climbs past bodies to the first object that is not one. For a cell C in body B of
      // reference R, B has the facet, so the climb goes on to R and stops there; C joins the Cells
      // of R, next to B, not a list on B.
      while (drawing->HasFacet("KRVModelForRep3D"))
        if (KRVStandInObject* up = KRVStandInObject::From(drawing->First(KRVStandInRole::Parent)))
          drawing = up;
        else
          break;
      // Happens once per reference: the first body equips it, and later ones find the facet and
      // skip this. The reference acts as its own representation and document.
      if (!drawing->HasFacet("KRVI3DGeoVisu")) {
        drawing->AddFacet("KRVICGRDocument");
        drawing->AddFacet("KRVI3DGeoVisu");
        drawing->SetRelated(KRVStandInRole::Representation, drawing);
        drawing->SetRelated(KRVStandInRole::Document, drawing);
      }
      drawing->Append(KRVStandInRole::Cells, &object);
      break;
    }
  }
}

bool KRVStandInScene::Remove(std::string_view path) {
  KRVStandInObject* object = Find(path);
  if (!object) return false;
  // Holds a reference while the lists that mention the object are being changed.
  KRVStandInObject_var keep(object);
  if (KRVStandInObject* parent = KRVStandInObject::From(object->First(KRVStandInRole::Parent)))
    parent->Unlink(KRVStandInRole::Children, object);
  // Link gives an Owner only to sets, so for other kinds this branch is skipped.
  if (KRVStandInObject* owner = KRVStandInObject::From(object->First(KRVStandInRole::Owner))) {
    owner->Unlink(KRVStandInRole::Sets, object);
    KRVStandInTPSUIServices::RemoveSessionSet(object);
  }
  for (const KRVBaseUnknown_var& set : object->Related(KRVStandInRole::InSets))
    if (KRVStandInObject* held = KRVStandInObject::From(set.get())) {
      // Place chose one of these two lists by facet; both are tried here instead of repeating that
      // choice.
      held->Unlink(KRVStandInRole::Annotations, object);
      held->Unlink(KRVStandInRole::Geometries, object);
    }
  // The object stays in the scene, its links broken at teardown; its paths are gone.
  const std::string prefix = std::string(path) + "/";
  // The slash at the end of `prefix` protects neighbours: removing "a/b" also drops "a/b/c" but
  // keeps "a/bc". Dropped paths are free to be used again.
  for (auto it = _ByPath.begin(); it != _ByPath.end();) {
    if (it->first == path || it->first.rfind(prefix, 0) == 0) {
      // Must come before the erase below: the _PathOf entry points at the key that erase destroys,
      // and the object is reached through the same element.
      _PathOf.erase(it->second->GetImpl());
      it = _ByPath.erase(it);
    } else {
      ++it;
    }
  }
  return true;
}

// An object may be in several sets. InSets lists them all while Set keeps the first: an annotation
// made in S1 and later added to S2 has S1 as its Set, and S1 and S2 in InSets.
void KRVStandInScene::Place(KRVStandInObject& set, KRVStandInObject& member) {
  const bool geometry = member.HasFacet("KRVIMBXGeometry");
  // The facet decides, not the late type or the kind, so an object made with AddObject is sorted
  // by the same rule.
  set.Append(geometry ? KRVStandInRole::Geometries : KRVStandInRole::Annotations, &member);
  if (!member.First(KRVStandInRole::Set)) member.SetRelated(KRVStandInRole::Set, &set);
  member.Append(KRVStandInRole::InSets, &set);
}

KRVStandInObject* KRVStandInScene::AddObject(std::string_view parent, std::string_view name,
                                             std::string_view lateType, const Paths& facets) {
  return Make(parent, name, lateType, facets);
}

KRVStandInObject* KRVStandInScene::AddProduct(std::string_view parent, std::string_view name) {
  return Add(Kind("product"), parent, name);
}

KRVStandInObject* KRVStandInScene::AddRepOccurrence(std::string_view parent,
                                                    std::string_view name) {
  return Add(Kind("repOccurrence"), parent, name);
}

KRVStandInObject* KRVStandInScene::AddPart(std::string_view parent, std::string_view name) {
  return Add(Kind("part"), parent, name);
}

KRVStandInObject* KRVStandInScene::AddSet(std::string_view parent, std::string_view name,
                                          bool enabled) {
  KRVStandInObject* set = Add(Kind("set"), parent, name);
  if (set) {
    set->SetDisplayEnabled(enabled);
    set->SetVisuDisplayed(enabled);
  }
  return set;
}

KRVStandInObject* KRVStandInScene::AddLightSet(std::string_view parent, std::string_view name,
                                               bool enabled) {
  KRVStandInObject* set = Add(Kind("lightSet"), parent, name);
  if (set) {
    set->SetDisplayEnabled(enabled);
    set->SetVisuDisplayed(enabled);
  }
  return set;
}

KRVStandInObject* KRVStandInScene::AddAnnotation(std::string_view set, std::string_view name,
                                                 std::string_view lateType,
                                                 const Paths& extraFacets) {
  // An empty `lateType` makes Add fall back to the row's KRVTPSText.
  KRVStandInObject* annotation = Add(Kind("annotation"), set, name, lateType);
  for (const std::string& facet : extraFacets)
    if (annotation && FAILED(annotation->AddFacet(facet))) return nullptr;
  return annotation;
}

KRVStandInObject* KRVStandInScene::AddTolerance(std::string_view set, std::string_view name,
                                                double zone, std::string_view lateType) {
  KRVStandInObject* tolerance = Add(Kind("tolerance"), set, name, lateType);
  if (tolerance) tolerance->SetValue("ToleranceZone", zone);
  return tolerance;
}

KRVStandInObject* KRVStandInScene::AddDimension(std::string_view set, std::string_view name,
                                                double lower, double upper, bool angular) {
  KRVStandInObject* dimension = Add(Kind("dimension"), set, name);
  if (!dimension) return nullptr;
  // The kind's row makes every dimension linear, so an angular one trades that facet for its own.
  // KRVITPSDimensionLimits stays in both cases.
  if (angular) {
    dimension->RemoveFacet("KRVITPSLinearDimension");
    dimension->AddFacet("KRVITPSAngularDimension");
  }
  // The limits are stored as given, beside a Value of 0.
  dimension->SetValue("LowerLimit", lower);
  dimension->SetValue("UpperLimit", upper);
  dimension->SetValue("Value", 0.0);
  return dimension;
}

KRVStandInObject* KRVStandInScene::AddGeometry(std::string_view set, std::string_view name) {
  return Add(Kind("geometry"), set, name);
}

KRVStandInObject* KRVStandInScene::AddView(std::string_view set, std::string_view name,
                                           const Paths& elements) {
  return MakeView(Kind("view"), set, name, elements);
}

KRVStandInObject* KRVStandInScene::AddLightView(std::string_view set, std::string_view name,
                                                const Paths& elements) {
  return MakeView(Kind("lightView"), set, name, elements);
}

KRVStandInObject* KRVStandInScene::AddExtractionView(std::string_view set, std::string_view name,
                                                     const Paths& basedOn) {
  // All the bases are looked up before anything is made, so one unknown path gives null and leaves
  // the scene unchanged.
  for (const std::string& path : basedOn)
    if (!Find(path)) return nullptr;
  KRVStandInObject* extraction = MakeView(Kind("extractionView"), set, name, {});
  if (!extraction) return nullptr;
  // Recorded on the extraction view only; the views it is based on get no link back.
  for (const std::string& path : basedOn)
    extraction->Append(KRVStandInRole::AssociatedViews, Find(path));
  return extraction;
}

// Elements must exist before the view does. An unknown path therefore returns null with no
// half-filled view left behind, and a view cannot name itself as an element.
KRVStandInObject* KRVStandInScene::MakeView(const KRVStandInKind& kind, std::string_view set,
                                            std::string_view name, const Paths& elements) {
  for (const std::string& element : elements)
    if (!Find(element)) return nullptr;
  KRVStandInObject* view = Add(kind, set, name);
  if (!view) return nullptr;
  // PathOf returns the path Add has just registered, for instance "part/set/view" for a view named
  // "view" in "part/set".
  for (const std::string& element : elements) AddToView(PathOf(view), element);
  return view;
}

KRVStandInObject* KRVStandInScene::AddCapture(std::string_view set, std::string_view name,
                                              const Paths& elements) {
  return MakeCapture(Kind("capture"), set, name, elements);
}

KRVStandInObject* KRVStandInScene::AddLightCapture(std::string_view set, std::string_view name,
                                                   const Paths& elements) {
  return MakeCapture(Kind("lightCapture"), set, name, elements);
}

// Follows the order of MakeView: check, make, then attach. AddToCapture picks the role for each
// element, so one list may mix annotations, geometries, views and other captures.
KRVStandInObject* KRVStandInScene::MakeCapture(const KRVStandInKind& kind, std::string_view set,
                                               std::string_view name, const Paths& elements) {
  for (const std::string& element : elements)
    if (!Find(element)) return nullptr;
  KRVStandInObject* capture = Add(kind, set, name);
  if (!capture) return nullptr;
  for (const std::string& element : elements) AddToCapture(PathOf(capture), element);
  return capture;
}

KRVStandInObject* KRVStandInScene::AddNote(std::string_view set, std::string_view name) {
  return Add(Kind("note"), set, name);
}

KRVStandInObject* KRVStandInScene::AddLightObject(std::string_view parent, std::string_view name,
                                                  std::string_view lateType) {
  // Add would turn an empty type into the row's KRVTPSLightTPS; refusing it here makes the caller
  // name one. A type the row does not list is refused by Add.
  if (lateType.empty()) return nullptr;
  return Add(Kind("light"), parent, name, lateType);
}

// Members may stand anywhere in the model: they are tied to the result by role and keep their own
// parent and path. They are all looked up first, so a missing one creates nothing.
KRVStandInObject* KRVStandInScene::AddResultSet(std::string_view parent, std::string_view name,
                                                const Paths& members) {
  for (const std::string& member : members)
    if (!Find(member)) return nullptr;
  KRVStandInObject* result =
      Make(parent, name, "KRVTPSResultSet", {"KRVITPSResultContainer", "KRVIMBXResultSet"});
  if (!result) return nullptr;
  for (const std::string& path : members) {
    KRVStandInObject* member = Find(path);
    result->Append(KRVStandInRole::Members, member);
    member->SetRelated(KRVStandInRole::ResultContainer, result);
  }
  return result;
}

// Joins an annotation, through Link, to the geometries given. The TTRS role is filled on the
// annotation and on each geometry, so the new object can be reached from either end.
KRVStandInObject* KRVStandInScene::AddTTRS(std::string_view annotation, std::string_view name,
                                           const Paths& geometries) {
  for (const std::string& geometry : geometries)
    if (!Find(geometry)) return nullptr;
  KRVStandInObject* ttrs = Add(Kind("ttrs"), annotation, name);
  if (!ttrs) return nullptr;
  for (const std::string& path : geometries) {
    KRVStandInObject* geometry = Find(path);
    ttrs->Append(KRVStandInRole::Geometries, geometry);
    geometry->Append(KRVStandInRole::TTRS, ttrs);
  }
  return ttrs;
}

// `className` serves as the late type, and an empty one gives the row's own. The objects are
// listed on the owner and get no link back.
KRVStandInObject* KRVStandInScene::AddDMUValidation(std::string_view parent, std::string_view name,
                                                    const Paths& objects,
                                                    std::string_view className) {
  for (const std::string& path : objects)
    if (!Find(path)) return nullptr;
  KRVStandInObject* owner = Add(Kind("dmuValidation"), parent, name, className);
  if (!owner) return nullptr;
  for (const std::string& path : objects) owner->Append(KRVStandInRole::Objects, Find(path));
  return owner;
}

// Puts an existing object into a further set. Its path and its parent do not change.
bool KRVStandInScene::AddToSet(std::string_view set, std::string_view annotationOrGeometry) {
  KRVStandInObject* owner = Find(set);
  KRVStandInObject* member = Find(annotationOrGeometry);
  if (!owner || !member) return false;
  AddToSet(*owner, *member);
  return true;
}

void KRVStandInScene::AddToSet(KRVStandInObject& set, KRVStandInObject& annotationOrGeometry) {
  Place(set, annotationOrGeometry);
}

bool KRVStandInScene::AddToView(std::string_view view, std::string_view element) {
  KRVStandInObject* holder = Find(view);
  KRVStandInObject* member = Find(element);
  if (!holder || !member) return false;
  AddToView(*holder, *member);
  return true;
}

// The version that takes paths ends here as well, so both record the same pair: Elements on the
// view, Views on the element.
void KRVStandInScene::AddToView(KRVStandInObject& view, KRVStandInObject& element) {
  view.Append(KRVStandInRole::Elements, &element);
  element.Append(KRVStandInRole::Views, &view);
}

bool KRVStandInScene::AddToCapture(std::string_view capture, std::string_view element) {
  KRVStandInObject* holder = Find(capture);
  KRVStandInObject* member = Find(element);
  if (!holder || !member) return false;
  AddToCapture(*holder, *member);
  return true;
}

void KRVStandInScene::AddToCapture(KRVStandInObject& capture, KRVStandInObject& element) {
  // The first matching facet decides. Both plain and light views carry KRVITPSView and go to
  // Views; an object with none of the three facets, such as a note, is listed with the
  // annotations.
  const char* role = element.HasFacet("KRVIMBXCapture")    ? KRVStandInRole::SubCaptures
                     : element.HasFacet("KRVITPSView")     ? KRVStandInRole::Views
                     : element.HasFacet("KRVIMBXGeometry") ? KRVStandInRole::Geometries
                                                           : KRVStandInRole::Annotations;
  capture.Append(role, &element);
  element.Append(KRVStandInRole::Captures, &capture);
}

// The link runs from `linkable` to the PLM object only, and nothing changes unless both paths are
// found.
bool KRVStandInScene::LinkPLMObject(std::string_view linkable, std::string_view plmObject) {
  KRVStandInObject* object = Find(linkable);
  KRVStandInObject* plm = Find(plmObject);
  if (!object || !plm) return false;
  object->SetRelated(KRVStandInRole::PLMObject, plm);
  return true;
}

// An empty path is never registered, because MakeWith refuses empty names, so it gives null here.
// That is why methods with a `parent` test for an empty one before calling this.
KRVStandInObject* KRVStandInScene::Find(std::string_view path) const {
  auto it = _ByPath.find(path);
  return it == _ByPath.end() ? nullptr : it->second;
}

// Looks up each leading part in turn: "a/b/c" collects the objects at "a", "a/b" and "a/b/c",
// outermost first. One level without an object makes the whole result null.
KRVPathElement_var KRVStandInScene::MakePath(std::string_view path) const {
  std::vector<KRVBaseUnknown_var> elements;
  for (size_t from = 0;;) {
    const size_t slash = path.find('/', from);
    // On the last level `slash` is npos, and substr then takes the whole path.
    KRVStandInObject* object = Find(path.substr(0, slash));
    if (!object) return nullptr;
    elements.emplace_back(object);
    if (slash == std::string_view::npos) break;
    from = slash + 1;
  }
  return KRVPathElement_var::Adopt(new KRVPathElement(std::move(elements)));
}

// An empty path clears the active object. A path that cannot be resolved returns E_INVALIDARG and
// leaves the active object as it was.
HRESULT KRVStandInScene::SetUIActivePath(std::string_view path) {
  if (path.empty()) {
    _pEditor->SetUIActiveObject(nullptr);
    return S_OK;
  }
  KRVPathElement_var active = MakePath(path);
  if (!active) return E_INVALIDARG;
  _pEditor->SetUIActiveObject(active.get());
  return S_OK;
}

// The key is what GetImpl returns, the same one Remove erases by, so the caller need not hold the
// pointer the scene handed out. The result is empty for null, for an object the scene did not make
// and for one whose path was removed.
std::string KRVStandInScene::PathOf(KRVBaseUnknown* object) const {
  if (!object) return {};
  auto it = _PathOf.find(object->GetImpl());
  return it == _PathOf.end() ? std::string() : *it->second._pPath;
}

// Null also covers an object recorded without a kind, so it does not prove that the object is
// foreign to the scene.
const KRVStandInKind* KRVStandInScene::KindOf(KRVBaseUnknown* object) const {
  if (!object) return nullptr;
  auto it = _PathOf.find(object->GetImpl());
  return it == _PathOf.end() ? nullptr : it->second._pKind;
}

std::string KRVStandInScene::NameOf(KRVBaseUnknown* object) {
  if (!object) return {};
  if (const KRVStandInObject* model = KRVStandInObject::From(object)) return model->Name();
  return object->ClassName();
}
