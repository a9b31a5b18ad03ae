#include "KRVHostSession.h"

#include <algorithm>

#include "KRVAfrUILevelManager.h"
#include "KRVCommandDictionary.h"
#include "KRVContextualHelpHeader.h"
#include "KRVEnvironment.h"
#include "KRVFrm3DCamera.h"
#include "KRVFrmContext.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmHostMode.h"
#include "KRVFrmObjectNames.h"
#include "KRVGetMaxSelectionMove.h"
#include "KRVHostJson.h"
#include "KRVJournal.h"
#include "KRVMsgCatalog.h"
#include "KRVPlatformReset.h"
#include "KRVSettingRepository.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"
#include "KRVSysLog.h"

namespace {

using Kind = KRVHostNode::Kind;

// What a header's factory receives when the header carries an argument: its content is not
// read, only that it is there.
int g_HeaderArgument = 1;

KRV3DViewpoint ViewpointOf(const KRVHostCamera& camera) {
  KRV3DViewpoint viewpoint;
  viewpoint.SetOrigin(camera._Origin);
  viewpoint.SetSightDirection(camera._Sight);
  viewpoint.SetUpDirection(camera._Up);
  viewpoint.SetZoom(camera._Zoom);
  viewpoint.SetViewAngle(camera._Angle);
  return viewpoint;
}

KRVFrmHostMode::Mode ModeOf(const std::string& name) {
  if (name == "productNavigation3D") return KRVFrmHostMode::Mode::ProductNavigation3D;
  if (name == "viewerPlayer") return KRVFrmHostMode::Mode::ViewerPlayer;
  if (name == "viewerPlayerLite") return KRVFrmHostMode::Mode::ViewerPlayerLite;
  return KRVFrmHostMode::Mode::Standard;
}

void WriteAll(KRVSettingRepository& repository,
              const std::map<std::string, KRVHostSettingValue>& attributes) {
  for (const auto& [attribute, value] : attributes)
    std::visit([&](const auto& v) { repository.WriteSetting(attribute.c_str(), v); }, value._Value);
}

// Gives an object the texts of its tooltip and the facets that answer them.
void GiveTooltip(KRVStandInObject& object, const KRVHostTooltip& tooltip) {
  auto give = [&object](const char* facet, const char* key,
                        const std::optional<std::string>& text) {
    if (!text) return;
    object.AddFacet(facet);
    object.SetText(key, *text);
  };
  give("KRVITPSDimensionLimits", "LimitsName", tooltip._LimitsName);
  give("KRVITPSDimensionLimits", "SecondText", tooltip._SecondText);
  if (tooltip._Limits) {
    object.AddFacet("KRVITPSDimensionLimits");
    object.SetValue("LowerLimit", (*tooltip._Limits)[0]);
    object.SetValue("UpperLimit", (*tooltip._Limits)[1]);
  }
  if (!tooltip._URLs.empty()) object.AddFacet("KRVIDMUURLLink");
  for (size_t i = 0; i < tooltip._URLs.size(); ++i)
    object.SetText("URL" + std::to_string(i + 1), tooltip._URLs[i]);
  give("KRVITPSTextSource", "Text", tooltip._Text);
  give("KRVITPSFlagNote", "FlagNote", tooltip._FlagNote);
  give("KRVIMBXHyperlinksManager", "Hyperlinks", tooltip._Hyperlinks);
  give("KRVITPSNoteSource", "Note", tooltip._Note);
  give("KRVITTRSOnDemandDisplay", "OnDemandText", tooltip._OnDemand);
}

}  // namespace

KRVHostSession::~KRVHostSession() {
  for (auto& [cso, identifier] : _SelectionChecks) cso->RemoveCallback(identifier);
  _SelectionChecks.clear();
  // The command first: it may hold dialogs, agents and paths of the model.
  _pCommands.reset();
  KRVPlatformReset::Run();
  _Headers.clear();
  _pHelp = nullptr;
  KRVFrmLayout::SetCurrentLayout(nullptr);
  _pLayout = nullptr;
  // Editors other than the scene's: empty their selection sets (paths hold model objects).
  for (Editor& editor : _Editors) {
    if (_pScene && editor._pEditor.get() == _pScene->Editor()) continue;
    if (KRVFrmEditor::GetCurrentEditor() == editor._pEditor.get())
      KRVFrmEditor::SetCurrentEditor(nullptr);
    editor._pEditor->SetUIActiveObject(nullptr);
    editor._pEditor->GetCSO()->Empty();
    editor._pEditor->GetHSO()->Empty();
    editor._pEditor->GetPSO()->Empty();
  }
  _Editors.clear();
  _pScene.reset();
  KRVFrmDelayedDestruction::Run();
  // Nothing the library made may outlive its code.
  _Loader.Close();
  KRVPlatformReset::Run();
}

bool KRVHostSession::CheckSelections(KRVHostError& error) {
  // The exported static KRVTPSCommandCSO::ProcessSelection(), as the host links it.
  using ProcessSelection = void (*)();
  auto process = reinterpret_cast<ProcessSelection>(
      _Loader.FindSymbol("_ZN16KRVTPSCommandCSO16ProcessSelectionEv"));
  if (!process) {
    error = KRVHostErrorAt(_pDocument.get(), _File, "/host/selectionCheck",
                           "the library has no selection controller to run");
    return false;
  }
  for (const Editor& editor : _Editors) {
    KRVCSO* cso = editor._pEditor->GetCSO();
    const int identifier = cso->AddCallback([cso, process] {
      if (KRVFrmEditor* current = KRVFrmEditor::GetCurrentEditor();
          current && current->GetCSO() == cso)
        process();
    });
    _SelectionChecks.emplace_back(KRVCSO_var(cso), identifier);
  }
  return true;
}

bool KRVHostSession::Fail(KRVHostError& error, const std::string& pointer,
                          const std::string& message) const {
  error = KRVHostErrorAt(_pDocument.get(), _File, pointer, message);
  return false;
}

bool KRVHostSession::Build(const KRVHostScene& scene, const std::string& libraryPath,
                           KRVHostError& error) {
  _pDocument = scene._pDocument;
  _File = scene._File;
  KRVPlatformReset::Run();

  // Host modes and configuration come first: the library reads some of them when it loads.
  KRVAfrUILevelManager::SetPhase2UILevel(scene._Phase2UILevel);
  KRVFrmHostMode::Set(ModeOf(scene._HostMode));
  KRVSysLog::SetDevelopmentStage(scene._DevelopmentStage);
  KRVMaxSelectionMove::Set(static_cast<int>(scene._MaxSelection));
  for (const auto& [name, value] : scene._Environment) KRVEnvironment::Set(name, value);
  for (const auto& [name, attributes] : scene._Settings)
    WriteAll(KRVSettingRepository::Create(name), attributes);
  for (const auto& [name, attributes] : scene._Preferences)
    WriteAll(KRVSysPreferenceRepository::Create(name), attributes);
  for (const auto& [catalog, messages] : scene._Catalogs)
    for (const auto& [key, text] : messages) KRVMsgCatalog::SetMessage(catalog, key, text);
  if (!scene._Workbench.empty()) KRVFrmContext::SetWorkbench(scene._Workbench);
  if (!scene._Workshop.empty()) KRVFrmContext::SetWorkshop(scene._Workshop);

  if (!libraryPath.empty() && FAILED(_Loader.Open(libraryPath))) {
    error = KRVHostError{};
    error._File = libraryPath;
    error._Message = "cannot load the library: " + _Loader.LastError();
    return false;
  }
  _pCommands = std::make_unique<KRVFrmCommandSession>();

  // The model: the tree first, then the links between its objects, which may point anywhere.
  _pScene = std::make_unique<KRVStandInScene>();
  KRVFrmObjectNames::SetNamer(
      [](KRVBaseUnknown* object) { return KRVStandInScene::NameOf(object); });
  for (const KRVHostNode& root : scene._Roots)
    if (!BuildNode(root, "", error)) return false;
  for (const KRVHostNode& root : scene._Roots)
    if (!LinkNode(root, error)) return false;

  // Editors, each with its window and viewer, in one layout.
  _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  std::vector<KRVHostEditor> editors = scene._Editors;
  if (editors.empty()) editors.push_back(KRVHostEditor{"", "Editor", "", {}, 0, 0, 0});
  for (size_t i = 0; i < editors.size(); ++i) {
    const KRVHostEditor& described = editors[i];
    Editor editor;
    editor._Name = described._Name;
    editor._pEditor =
        i == 0 ? KRVFrmEditor_var(_pScene->Editor()) : KRVFrmEditor_var::Adopt(new KRVFrmEditor);
    if (!described._UIActive.empty()) {
      KRVPathElement_var active = MakePath(described._UIActive);
      if (!active)
        return Fail(error, KRVHostPointer(described._Pointer, "uiActive"),
                    DescribeMissing(described._UIActive));
      editor._pEditor->SetUIActiveObject(active.get());
    }
    editor._pViewer =
        KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer((described._Name + ".Viewer").c_str()));
    editor._pViewer->SetMain3DViewpoint(ViewpointOf(described._Camera));
    editor._pViewer->SetViewMode(described._ViewMode, 1);
    editor._pViewer->SetMousePosition(described._PointerX, described._PointerY);
    editor._pWindow = KRVFrmWindow_var::Adopt(
        new KRVFrmWindow(described._Name.c_str(), editor._pViewer.get(), editor._pEditor.get()));
    _pLayout->AddWindow(editor._pWindow.get());
    _Editors.push_back(std::move(editor));
  }
  KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  SwitchEditor(_Editors.front()._Name);

  _pHelp = KRVCommandHeader_var::Adopt(new KRVContextualHelpHeader);
  for (const KRVHostHeader& header : scene._Headers) {
    if (FindHeader(header._Name))
      return Fail(error, KRVHostPointer(header._Pointer, "name"),
                  "the header name \"" + header._Name + "\" is taken");
    if (!libraryPath.empty() && !KRVCommandDictionary::Find(header._Command))
      return Fail(error, KRVHostPointer(header._Pointer, "command"),
                  "no command class \"" + header._Command + "\" is registered (registered: " +
                      KRVHostJoin(KRVCommandDictionary::Names()) + ")");
    _Headers.emplace_back(header._Name, KRVCommandHeader_var::Adopt(new KRVCommandHeader(
                                            header._Name, "KRVDfcBase", header._Command,
                                            header._Argument ? &g_HeaderArgument : nullptr)));
  }
  if (scene._SelectionCheck && !libraryPath.empty() && !CheckSelections(error)) return false;

  // What building journaled and logged is not what the script does.
  KRVJournal::Clear();
  KRVSysLog::Clear();
  return true;
}

bool KRVHostSession::BuildNode(const KRVHostNode& node, const std::string& parent,
                               KRVHostError& error) {
  KRVStandInScene& s = *_pScene;
  KRVStandInObject* object = nullptr;
  const std::string& name = node._Name;
  switch (node._Kind) {
    case Kind::Product:
      object = s.AddProduct(parent, name);
      break;
    case Kind::RepOccurrence:
      object = s.AddRepOccurrence(parent, name);
      break;
    case Kind::Part:
      object = s.AddPart(parent, name);
      break;
    case Kind::Set:
      object = node._Light ? s.AddLightSet(parent, name, node._DisplayEnabled)
                           : s.AddSet(parent, name, node._DisplayEnabled);
      break;
    case Kind::Annotation:
      object =
          s.AddAnnotation(parent, name, node._LateType.empty() ? "KRVTPSText" : node._LateType);
      break;
    case Kind::Tolerance:
      object = s.AddTolerance(parent, name, node._Zone,
                              node._LateType.empty() ? "KRVTPSFlatness" : node._LateType);
      break;
    case Kind::Dimension:
      object = s.AddDimension(parent, name, node._Lower, node._Upper, node._Angular);
      if (object && node._Value) object->SetValue("Value", *node._Value);
      break;
    case Kind::Geometry:
      object = s.AddGeometry(parent, name);
      break;
    case Kind::View:
      object = s.AddView(parent, name);
      break;
    case Kind::Capture:
      object = s.AddCapture(parent, name);
      break;
    case Kind::DMUValidation:
      return true;  // made with the links: it holds objects that may come later in the file
    case Kind::Object:
      object = s.AddObject(parent, name, node._LateType);
      break;
  }
  if (!object) {
    if (s.Find(node._Path))
      return Fail(error, KRVHostPointer(node._Pointer, "name"),
                  "the name \"" + name + "\" is taken under \"" + parent + "\"");
    return Fail(error, node._Pointer, "the " + std::string(name) + " cannot be built here");
  }
  // Facets given on top of the kind's own.
  std::vector<std::string> facets = node._Facets;
  if (node._Default) facets.push_back("KRVIMBXDefaultAnnotation");
  for (size_t i = 0; i < facets.size(); ++i) {
    if (SUCCEEDED(object->AddFacet(facets[i]))) continue;
    const std::string at = i < node._Facets.size()
                               ? KRVHostPointer(KRVHostPointer(node._Pointer, "facets"), i)
                               : KRVHostPointer(node._Pointer, "default");
    return Fail(error, at,
                "no facet \"" + facets[i] +
                    "\" exists (facets: " + KRVHostJoin(KRVStandInFacets::Names()) + ")");
  }
  if (node._Tooltip) GiveTooltip(*object, *node._Tooltip);
  if (node._ShowAttribute) object->SetShowAttr(*node._ShowAttribute);
  if (!node._TypeName.empty()) object->SetText("TypeName", node._TypeName);
  if (!node._SuperTypeName.empty()) object->SetText("SuperTypeName", node._SuperTypeName);
  if (node._Plane)
    for (int i = 0; i < 9; ++i) object->SetValue("Plane." + std::to_string(i), (*node._Plane)[i]);
  if (node._ViewMode) object->SetValue("ViewMode", static_cast<double>(*node._ViewMode));
  if (node._Clipping) object->SetValue("Clipping", *node._Clipping ? 1.0 : 0.0);
  if (node._Camera) {
    auto camera = KRVFrm3DCamera_var::Adopt(new KRVFrm3DCamera((name + ".Camera").c_str()));
    camera->SetViewpoint(ViewpointOf(*node._Camera));
    object->SetRelated(KRVStandInRole::Camera, camera.get());
  }
  for (const KRVHostNode& child : node._Children)
    if (!BuildNode(child, node._Path, error)) return false;
  return true;
}

std::string KRVHostSession::Resolve(const KRVHostNode& holder, const std::string& reference) const {
  if (reference.find('/') != std::string::npos) return reference;
  // A bare name is a sibling: an object of the same set.
  const size_t slash = holder._Path.rfind('/');
  return (slash == std::string::npos ? std::string() : holder._Path.substr(0, slash + 1)) +
         reference;
}

bool KRVHostSession::LinkNode(const KRVHostNode& node, KRVHostError& error) {
  KRVStandInScene& s = *_pScene;
  auto missing = [&](const std::string& key, size_t index, const std::string& path) {
    std::string at = KRVHostPointer(node._Pointer, key);
    if (index != std::string::npos) at = KRVHostPointer(at, index);
    return Fail(error, at, DescribeMissing(path));
  };
  const std::string parent = node._Path.substr(
      0, node._Path.size() - node._Name.size() - (node._Path.size() > node._Name.size()));
  switch (node._Kind) {
    case Kind::View:
    case Kind::Capture:
      for (size_t i = 0; i < node._Elements.size(); ++i) {
        const std::string path = Resolve(node, node._Elements[i]);
        const KRVStandInObject* element = s.Find(path);
        if (!element) return missing("elements", i, path);
        if (!element->HasFacet("KRVITPSComponent") || element->HasFacet("KRVIMBXSet"))
          return Fail(error, KRVHostPointer(KRVHostPointer(node._Pointer, "elements"), i),
                      "\"" + path + "\" is a " + element->IsA() +
                          ": the elements of a view or a capture are annotations, constructed "
                          "geometries, views and captures");
        bool linked = node._Kind == Kind::View ? s.AddToView(node._Path, path)
                                               : s.AddToCapture(node._Path, path);
        if (!linked) return missing("elements", i, path);
      }
      break;
    case Kind::Set:
      for (size_t i = 0; i < node._Include.size(); ++i) {
        const KRVStandInObject* member = s.Find(node._Include[i]);
        if (!member) return missing("include", i, node._Include[i]);
        if (!member->HasFacet("KRVITPS") && !member->HasFacet("KRVIMBXGeometry"))
          return Fail(error, KRVHostPointer(KRVHostPointer(node._Pointer, "include"), i),
                      "\"" + node._Include[i] + "\" is a " + member->IsA() +
                          ": a set holds annotations and constructed geometries");
        s.AddToSet(node._Path, node._Include[i]);
      }
      break;
    case Kind::Part:
      if (!node._PLMObject.empty() && !s.LinkPLMObject(node._Path, node._PLMObject))
        return missing("plmObject", std::string::npos, node._PLMObject);
      break;
    case Kind::DMUValidation: {
      for (size_t i = 0; i < node._Objects.size(); ++i)
        if (!s.Find(node._Objects[i])) return missing("objects", i, node._Objects[i]);
      KRVStandInObject* owner =
          node._ClassName.empty()
              ? s.AddDMUValidation(parent, node._Name, node._Objects)
              : s.AddDMUValidation(parent, node._Name, node._Objects, node._ClassName);
      if (!owner)
        return Fail(error, KRVHostPointer(node._Pointer, "name"),
                    "the name \"" + node._Name + "\" is taken under \"" + parent + "\"");
      break;
    }
    default:
      break;
  }
  if (!node._ActiveView.empty()) {
    // A set's views are below it; a capture's are its siblings.
    const std::string path =
        node._Kind == Kind::Set && node._ActiveView.find('/') == std::string::npos
            ? node._Path + "/" + node._ActiveView
            : Resolve(node, node._ActiveView);
    KRVStandInObject* view = s.Find(path);
    if (!view) return missing("activeView", std::string::npos, path);
    if (!view->HasFacet("KRVITPSView"))
      return Fail(error, KRVHostPointer(node._Pointer, "activeView"),
                  "\"" + path + "\" is not a view");
    s.Find(node._Path)->SetRelated(KRVStandInRole::ActiveView, view);
  }
  if (node._TTRS) {
    std::vector<std::string> geometry;
    for (size_t i = 0; i < node._TTRS->_Geometry.size(); ++i) {
      geometry.push_back(Resolve(node, node._TTRS->_Geometry[i]));
      if (!s.Find(geometry.back())) {
        return Fail(error, KRVHostPointer(KRVHostPointer(node._TTRS->_Pointer, "geometry"), i),
                    DescribeMissing(geometry.back()));
      }
    }
    if (!s.AddTTRS(node._Path, node._TTRS->_Name, geometry))
      return Fail(error, KRVHostPointer(node._TTRS->_Pointer, "name"),
                  "the name \"" + node._TTRS->_Name + "\" is taken under \"" + node._Path + "\"");
  }
  for (const KRVHostNode& child : node._Children)
    if (!LinkNode(child, error)) return false;
  return true;
}

KRVPathElement_var KRVHostSession::MakePath(const std::string& path) const {
  return _pScene ? _pScene->MakePath(path) : KRVPathElement_var();
}

std::string KRVHostSession::DescribeMissing(const std::string& path) const {
  if (!_pScene) return "the path \"" + path + "\" names nothing: there is no model";
  // The longest part of the path that names something, and what is below it.
  std::string known;
  size_t from = 0;
  for (;;) {
    const size_t slash = path.find('/', from);
    const std::string prefix = path.substr(0, slash);
    if (!_pScene->Find(prefix)) {
      const std::string name = prefix.substr(known.empty() ? 0 : known.size() + 1);
      std::vector<std::string> names;
      if (known.empty()) {
        for (const KRVStandInObject_var& object : _pScene->Objects())
          if (!object->First(KRVStandInRole::Parent)) names.push_back(object->Name());
        return "the path \"" + path + "\" names nothing: no root \"" + name +
               "\" (roots: " + KRVHostJoin(names) + ")";
      }
      for (const KRVBaseUnknown_var& child :
           _pScene->Find(known)->Related(KRVStandInRole::Children))
        names.push_back(KRVStandInScene::NameOf(child.get()));
      return "the path \"" + path + "\" names nothing: no \"" + name + "\" under \"" + known +
             "\" (it holds: " + KRVHostJoin(names, "nothing") + ")";
    }
    known = prefix;
    if (slash == std::string::npos) return "the path \"" + path + "\" names an object";
    from = slash + 1;
  }
}

std::string KRVHostSession::NameOf(KRVBaseUnknown* object) const {
  if (!object) return "null";
  if (_pScene) {
    std::string path = _pScene->PathOf(object);
    if (!path.empty()) return path;
  }
  KRVPathElement_var asPath(object);
  if (asPath) {
    std::string text;
    for (const KRVBaseUnknown_var& element : asPath->Elements())
      text += (text.empty() ? "" : "/") + KRVStandInScene::NameOf(element.get());
    return text;
  }
  return KRVStandInScene::NameOf(object);
}

bool KRVHostSession::HasEditor(const std::string& name) const {
  return std::any_of(_Editors.begin(), _Editors.end(),
                     [&](const Editor& e) { return e._Name == name; });
}

bool KRVHostSession::SwitchEditor(const std::string& name) {
  for (Editor& editor : _Editors) {
    if (editor._Name != name) continue;
    KRVFrmEditor::SetCurrentEditor(editor._pEditor.get());
    _pLayout->SetCurrentWindow(editor._pWindow.get());
    _CurrentEditor = name;
    return true;
  }
  return false;
}

std::vector<std::string> KRVHostSession::EditorNames() const {
  std::vector<std::string> names;
  for (const Editor& editor : _Editors) names.push_back(editor._Name);
  return names;
}

KRVCommandHeader* KRVHostSession::FindHeader(const std::string& name) const {
  for (const auto& [headerName, header] : _Headers)
    if (headerName == name) return header.get();
  return nullptr;
}

std::vector<std::string> KRVHostSession::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& [name, header] : _Headers) names.push_back(name);
  return names;
}
