#include "KRVStandInScene.h"

#include "KRVComponentRegistry.h"
#include "KRVStandInCaptureCamera.h"
#include "KRVStandInClashManagement.h"
#include "KRVStandInCrossHighlight.h"
#include "KRVStandInEditorUISettingCtrl.h"
#include "KRVStandInLightTexts.h"
#include "KRVStandInLinkedLightServices.h"
#include "KRVStandInMBXCurrentObject.h"
#include "KRVStandInMBXNameServices.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInMBXServices.h"
#include "KRVStandInPLMLinkable.h"
#include "KRVStandInRoles.h"
#include "KRVStandInTPSUIServices.h"
#include "KRVStandInTPSViewAxis.h"
#include "KRVStandInTTRSServices.h"
#include "KRVStandInViewMapping.h"

namespace {
// The numbered components every scene installs, with their stand-in creators.
struct StandardComponent {
  KRVComponentFamily _Family;
  int _Number;
  KRVComponentBaseCreator _Creator;
};
const StandardComponent kStandardComponents[] = {
    {KRVComponentFamily::MBX, KRVMBXServicesComponent, &KRVStandInMBXServices::Create},
    {KRVComponentFamily::MBX, KRVMBXCurrentObjectComponent, &KRVStandInMBXCurrentObject::Create},
    {KRVComponentFamily::MBX, KRVMBXTypeNamesComponent, &KRVStandInMBXNameServices::Create},
    {KRVComponentFamily::TPS, KRVTPSViewClippingOwnerComponent, &KRVStandInViewMapping::Create},
    {KRVComponentFamily::TPS, KRVTPSViewAxisComponent, &KRVStandInTPSViewAxis::Create},
    {KRVComponentFamily::TPS, KRVTPSUIServicesComponent, &KRVStandInTPSUIServices::Create},
    {KRVComponentFamily::TPS, KRVTPSTTRSServicesComponent, &KRVStandInTTRSServices::CreateTPS1},
    {KRVComponentFamily::MBX, KRVMBXTTRSServicesComponent, &KRVStandInTTRSServices::CreateMBX1},
    {KRVComponentFamily::MBX, KRVMBXLightTTRSServicesComponent,
     &KRVStandInTTRSServices::CreateMBX56},
    {KRVComponentFamily::MBX, KRVMBXPLMServicesComponent, &KRVStandInMBXPLMServices::Create},
    {KRVComponentFamily::MBX, KRVMBXClashComponent, &KRVStandInClashManagement::Create},
    {KRVComponentFamily::MBX, KRVMBXLinkedLightComponent, &KRVStandInLinkedLightServices::Create},
    {KRVComponentFamily::MBX, KRVMBXLightTextsComponent, &KRVStandInLightTexts::Create},
    {KRVComponentFamily::MBX, KRVMBXCaptureCameraComponent, &KRVStandInCaptureCamera::Create},
};

// The named components every scene installs.
struct NamedComponent {
  const char* _Name;
  KRVComponentCreator _Creator;
};
const NamedComponent kNamedComponents[] = {
    {KRVStandInPLMLinkable::ComponentName, &KRVStandInPLMLinkable::Create},
    {KRVStandInCrossHighlight::AnnotationManagerName,
     &KRVStandInCrossHighlight::CreateAnnotationManager},
    {KRVStandInCrossHighlight::BiDiManagerName, &KRVStandInCrossHighlight::CreateBiDiManager},
    {KRVStandInEditorUISettingCtrl::ComponentName, &KRVStandInEditorUISettingCtrl::Create},
};

const KRVStandInScene::Paths kDisplayed = {"KRVITPSComponent",  "KRVIVisProperties",
                                           "KRVITPSVisuUpdate", "KRVIRedrawEvent",
                                           "KRVIModelEvents",   "KRVIBuildPath"};

KRVStandInScene::Paths Join(KRVStandInScene::Paths first, const KRVStandInScene::Paths& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}
}  // namespace

KRVStandInScene::KRVStandInScene() : _pEditor(KRVFrmEditor_var::Adopt(new KRVFrmEditor)) {
  KRVFrmEditor::SetCurrentEditor(_pEditor.get());
  InstallStandardComponents();
}

KRVStandInScene::~KRVStandInScene() {
  for (KRVStandInObject_var& object : _Objects) object->BreakLinks();
  _pEditor->SetUIActiveObject(nullptr);
  _pEditor->GetCSO()->Empty();
  _pEditor->GetHSO()->Empty();
  _pEditor->GetPSO()->Empty();
  if (KRVFrmEditor::GetCurrentEditor() == _pEditor.get()) KRVFrmEditor::SetCurrentEditor(nullptr);
  for (const StandardComponent& c : kStandardComponents)
    if (KRVComponentBaseRegistry::Find(c._Family, c._Number) == c._Creator)
      KRVComponentBaseRegistry::Remove(c._Family, c._Number);
  KRVStandInTPSUIServices::ClearSessionSets();
  KRVStandInMBXNameServices::Reset();
  KRVStandInTPSViewAxis::Reset();
  for (const NamedComponent& c : kNamedComponents)
    KRVComponentRegistry::Remove(c._Name, c._Creator);
  KRVStandInMBXServices::ResetConversionFactors();
}

void KRVStandInScene::InstallStandardComponents() {
  KRVStandInMBXServices::ResetConversionFactors();
  for (const StandardComponent& c : kStandardComponents)
    KRVComponentBaseRegistry::Set(c._Family, c._Number, c._Creator);
  for (const NamedComponent& c : kNamedComponents) {
    RemoveNamedComponent(c._Name);
    KRVComponentRegistry::Add(c._Name, c._Creator);
  }
}

void KRVStandInScene::RemoveComponent(KRVComponentFamily family, int number) {
  KRVComponentBaseRegistry::Remove(family, number);
}

void KRVStandInScene::RemoveNamedComponent(std::string_view name) {
  if (KRVComponentCreator creator = KRVComponentRegistry::Find(name))
    KRVComponentRegistry::Remove(std::string(name), creator);
}

KRVStandInObject* KRVStandInScene::Make(std::string_view parent, std::string_view name,
                                        std::string_view lateType, const Paths& facets) {
  KRVStandInObject* father = nullptr;
  if (!parent.empty() && !(father = Find(parent))) return nullptr;
  if (name.empty() || name.find('/') != std::string_view::npos) return nullptr;
  std::string path(parent);
  if (!path.empty()) path += '/';
  path += name;
  if (_ByPath.count(path)) return nullptr;

  KRVStandInObject_var object = KRVStandInObject::Create(name, lateType);
  for (const std::string& facet : facets)
    if (FAILED(object->AddFacet(facet))) return nullptr;
  if (father) {
    father->Append(KRVStandInRole::Children, object.get());
    object->SetRelated(KRVStandInRole::Parent, father);
  }
  KRVStandInObject* raw = object.get();
  _ByPath.emplace(path, raw);
  _PathOf.emplace(raw, path);
  _Objects.push_back(std::move(object));
  return raw;
}

KRVStandInObject* KRVStandInScene::MakeDisplayed(std::string_view parent, std::string_view name,
                                                 std::string_view lateType, const Paths& facets) {
  return Make(parent, name, lateType, Join(kDisplayed, facets));
}

void KRVStandInScene::Place(KRVStandInObject& set, KRVStandInObject& member) {
  const bool geometry = member.HasFacet("KRVIMBXGeometry");
  set.Append(geometry ? KRVStandInRole::Geometries : KRVStandInRole::Annotations, &member);
  if (!member.First(KRVStandInRole::Set)) member.SetRelated(KRVStandInRole::Set, &set);
  member.Append(KRVStandInRole::InSets, &set);
}

KRVStandInObject* KRVStandInScene::AddObject(std::string_view parent, std::string_view name,
                                             std::string_view lateType, const Paths& facets) {
  return Make(parent, name, lateType, facets);
}

KRVStandInObject* KRVStandInScene::AddProduct(std::string_view parent, std::string_view name) {
  return Make(parent, name, "KRVProductOccurrence", {"KRVIPLMNavOccurrence", "KRVITPSSetManager"});
}

KRVStandInObject* KRVStandInScene::AddRepOccurrence(std::string_view parent,
                                                    std::string_view name) {
  return Make(parent, name, "KRVRepOccurrence", {"KRVIPLMNavRepOccurrence", "KRVITPSSetManager"});
}

KRVStandInObject* KRVStandInScene::AddPart(std::string_view parent, std::string_view name) {
  return Make(parent, name, "KRVPart", {"KRVIPrtPart", "KRVILinkableObject", "KRVITPSSetManager"});
}

KRVStandInObject* KRVStandInScene::AddSet(std::string_view parent, std::string_view name,
                                          bool enabled) {
  return MakeSet(parent, name, enabled, "KRVTPSSet", {});
}

KRVStandInObject* KRVStandInScene::AddLightSet(std::string_view parent, std::string_view name,
                                               bool enabled) {
  return MakeSet(parent, name, enabled, "KRVTPSLightSet",
                 {"KRVITPSLightObject", "KRVITPSLightSet"});
}

KRVStandInObject* KRVStandInScene::MakeSet(std::string_view parent, std::string_view name,
                                           bool enabled, std::string_view lateType,
                                           const Paths& extraFacets) {
  KRVStandInObject* owner = Find(parent);
  if (!owner) return nullptr;
  Paths facets = {"KRVIMBXSet",       "KRVITPSSet",
                  "KRVITPSComponent", "KRVIMBXSetVisuForDisplay",
                  "KRVIMBXSetVisu",   "KRVITPSVisuUpdate"};
  facets.insert(facets.end(), extraFacets.begin(), extraFacets.end());
  KRVStandInObject* set = Make(parent, name, lateType, facets);
  if (!set) return nullptr;
  set->SetDisplayEnabled(enabled);
  set->SetVisuDisplayed(enabled);
  owner->Append(KRVStandInRole::Sets, set);
  set->SetRelated(KRVStandInRole::Owner, owner);
  KRVStandInTPSUIServices::AddSessionSet(set);
  return set;
}

KRVStandInObject* KRVStandInScene::AddAnnotation(std::string_view set, std::string_view name,
                                                 std::string_view lateType,
                                                 const Paths& extraFacets) {
  KRVStandInObject* owner = Find(set);
  if (!owner) return nullptr;
  KRVStandInObject* annotation = MakeDisplayed(set, name, lateType, Join({"KRVITPS"}, extraFacets));
  if (annotation) Place(*owner, *annotation);
  return annotation;
}

KRVStandInObject* KRVStandInScene::AddTolerance(std::string_view set, std::string_view name,
                                                double zone, std::string_view lateType) {
  KRVStandInObject* tolerance = AddAnnotation(set, name, lateType, {"KRVITPSToleranceZone"});
  if (tolerance) tolerance->SetValue("ToleranceZone", zone);
  return tolerance;
}

KRVStandInObject* KRVStandInScene::AddDimension(std::string_view set, std::string_view name,
                                                double lower, double upper, bool angular) {
  KRVStandInObject* dimension = AddAnnotation(
      set, name, "KRVTPSDimension",
      {"KRVITPSDimensionLimits", angular ? "KRVITPSAngularDimension" : "KRVITPSLinearDimension"});
  if (!dimension) return nullptr;
  dimension->SetValue("LowerLimit", lower);
  dimension->SetValue("UpperLimit", upper);
  dimension->SetValue("Value", 0.0);
  return dimension;
}

KRVStandInObject* KRVStandInScene::AddGeometry(std::string_view set, std::string_view name) {
  KRVStandInObject* owner = Find(set);
  if (!owner) return nullptr;
  KRVStandInObject* geometry =
      MakeDisplayed(set, name, "KRVTPSConstructedGeometry", {"KRVIMBXGeometry", "KRVITPSGeometry"});
  if (geometry) Place(*owner, *geometry);
  return geometry;
}

KRVStandInObject* KRVStandInScene::AddView(std::string_view set, std::string_view name,
                                           const Paths& elements) {
  return MakeView(set, name, "KRVTPSView", {}, elements);
}

KRVStandInObject* KRVStandInScene::AddLightView(std::string_view set, std::string_view name,
                                                const Paths& elements) {
  return MakeView(set, name, "KRVTPSLightView", {"KRVITPSLightObject", "KRVITPSLightView"},
                  elements);
}

KRVStandInObject* KRVStandInScene::AddExtractionView(std::string_view set, std::string_view name,
                                                     const Paths& basedOn) {
  for (const std::string& path : basedOn)
    if (!Find(path)) return nullptr;
  KRVStandInObject* extraction =
      MakeView(set, name, "KRVTPSLightView",
               {"KRVITPSLightObject", "KRVITPSLightView", "KRVITPSExtractionView"}, {});
  if (!extraction) return nullptr;
  for (const std::string& path : basedOn)
    extraction->Append(KRVStandInRole::AssociatedViews, Find(path));
  return extraction;
}

KRVStandInObject* KRVStandInScene::MakeView(std::string_view set, std::string_view name,
                                            std::string_view lateType, const Paths& extraFacets,
                                            const Paths& elements) {
  KRVStandInObject* owner = Find(set);
  if (!owner) return nullptr;
  for (const std::string& element : elements)
    if (!Find(element)) return nullptr;
  KRVStandInObject* view =
      MakeDisplayed(set, name, lateType, Join({"KRVITPSView", "KRVIMBXView"}, extraFacets));
  if (!view) return nullptr;
  owner->Append(KRVStandInRole::Views, view);
  view->SetRelated(KRVStandInRole::Set, owner);
  for (const std::string& element : elements) AddToView(PathOf(view), element);
  return view;
}

KRVStandInObject* KRVStandInScene::AddCapture(std::string_view set, std::string_view name,
                                              const Paths& elements) {
  KRVStandInObject* owner = Find(set);
  if (!owner) return nullptr;
  for (const std::string& element : elements)
    if (!Find(element)) return nullptr;
  KRVStandInObject* capture = MakeDisplayed(set, name, "KRVTPSCapture", {"KRVIMBXCapture"});
  if (!capture) return nullptr;
  owner->Append(KRVStandInRole::Captures, capture);
  capture->SetRelated(KRVStandInRole::Set, owner);
  for (const std::string& element : elements) AddToCapture(PathOf(capture), element);
  return capture;
}

KRVStandInObject* KRVStandInScene::AddLightObject(std::string_view parent, std::string_view name,
                                                  std::string_view lateType) {
  static const std::map<std::string, Paths, std::less<>> kLightFacets = {
      {"KRVTPSLightTPS", {"KRVITPSLightObject", "KRVITPSLight", "KRVIRepresentation"}},
      {"KRVTPSLightSet", {"KRVITPSLightObject", "KRVITPSLightSet"}},
      {"KRVTPSLightView", {"KRVITPSLightObject", "KRVITPSLightView"}},
      {"KRVTPSLightCapture", {"KRVITPSLightObject"}},
      {"KRVTPSLightCG", {"KRVITPSLightObject"}},
      {"KRVTPSSubNode", {"KRVITPSLightObject"}},
      {"KRVTPSLightAttribute", {"KRVITPSLightObject"}},
  };
  auto it = kLightFacets.find(lateType);
  if (it == kLightFacets.end()) return nullptr;
  return MakeDisplayed(parent, name, lateType, it->second);
}

KRVStandInObject* KRVStandInScene::AddTTRS(std::string_view annotation, std::string_view name,
                                           const Paths& geometries) {
  KRVStandInObject* annotated = Find(annotation);
  if (!annotated) return nullptr;
  for (const std::string& geometry : geometries)
    if (!Find(geometry)) return nullptr;
  KRVStandInObject* ttrs = Make(annotation, name, "KRVTTRS", {"KRVITTRS", "KRVIBuildPath"});
  if (!ttrs) return nullptr;
  annotated->Append(KRVStandInRole::TTRS, ttrs);
  ttrs->Append(KRVStandInRole::Annotations, annotated);
  for (const std::string& path : geometries) {
    KRVStandInObject* geometry = Find(path);
    ttrs->Append(KRVStandInRole::Geometries, geometry);
    geometry->Append(KRVStandInRole::TTRS, ttrs);
  }
  return ttrs;
}

KRVStandInObject* KRVStandInScene::AddDMUValidation(std::string_view parent, std::string_view name,
                                                    const Paths& objects,
                                                    std::string_view className) {
  for (const std::string& path : objects)
    if (!Find(path)) return nullptr;
  KRVStandInObject* owner = Make(parent, name, className, {"KRVIDMUPersistencySupportOwner"});
  if (!owner) return nullptr;
  for (const std::string& path : objects) owner->Append(KRVStandInRole::Objects, Find(path));
  return owner;
}

bool KRVStandInScene::AddToSet(std::string_view set, std::string_view annotationOrGeometry) {
  KRVStandInObject* owner = Find(set);
  KRVStandInObject* member = Find(annotationOrGeometry);
  if (!owner || !member) return false;
  Place(*owner, *member);
  return true;
}

bool KRVStandInScene::AddToView(std::string_view view, std::string_view element) {
  KRVStandInObject* holder = Find(view);
  KRVStandInObject* member = Find(element);
  if (!holder || !member) return false;
  holder->Append(KRVStandInRole::Elements, member);
  member->Append(KRVStandInRole::Views, holder);
  return true;
}

bool KRVStandInScene::AddToCapture(std::string_view capture, std::string_view element) {
  KRVStandInObject* holder = Find(capture);
  KRVStandInObject* member = Find(element);
  if (!holder || !member) return false;
  const char* role = member->HasFacet("KRVIMBXCapture")    ? KRVStandInRole::SubCaptures
                     : member->HasFacet("KRVITPSView")     ? KRVStandInRole::Views
                     : member->HasFacet("KRVIMBXGeometry") ? KRVStandInRole::Geometries
                                                           : KRVStandInRole::Annotations;
  holder->Append(role, member);
  member->Append(KRVStandInRole::Captures, holder);
  return true;
}

bool KRVStandInScene::LinkPLMObject(std::string_view linkable, std::string_view plmObject) {
  KRVStandInObject* object = Find(linkable);
  KRVStandInObject* plm = Find(plmObject);
  if (!object || !plm) return false;
  object->SetRelated(KRVStandInRole::PLMObject, plm);
  return true;
}

KRVStandInObject* KRVStandInScene::Find(std::string_view path) const {
  auto it = _ByPath.find(path);
  return it == _ByPath.end() ? nullptr : it->second;
}

KRVPathElement_var KRVStandInScene::MakePath(std::string_view path) const {
  std::vector<KRVBaseUnknown_var> elements;
  for (size_t from = 0;;) {
    const size_t slash = path.find('/', from);
    KRVStandInObject* object = Find(path.substr(0, slash));
    if (!object) return nullptr;
    elements.emplace_back(object);
    if (slash == std::string_view::npos) break;
    from = slash + 1;
  }
  return KRVPathElement_var::Adopt(new KRVPathElement(std::move(elements)));
}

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

std::string KRVStandInScene::PathOf(KRVBaseUnknown* object) const {
  if (!object) return {};
  auto it = _PathOf.find(object->GetImpl());
  return it == _PathOf.end() ? std::string() : it->second;
}

std::string KRVStandInScene::NameOf(KRVBaseUnknown* object) {
  if (!object) return {};
  if (const KRVStandInObject* model = KRVStandInObject::From(object)) return model->Name();
  return object->ClassName();
}
