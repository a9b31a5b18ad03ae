/*
 * Turns a scene description into a running host and takes it down again. Build applies the
 * platform state, loads the library and the optional modules, makes the model in two passes, then
 * the editors, the headers and the hooks that need a current editor. Every step reports its first
 * problem through the error argument and returns false, which ends Build at once. Editors and
 * headers live in vectors in scene order, with name-to-position maps beside them, so entries are
 * appended and never removed before teardown; a closed editor is only flagged. The destructor
 * undoes the work in an order that lets objects go before the code they may depend on is unloaded.
 */
#include "KRVHostSession.h"

#include <algorithm>

#include "KRV2DLWindow.h"
#include "KRVAfrUILevelManager.h"
#include "KRVCommandDictionary.h"
#include "KRVContextualHelpHeader.h"
#include "KRVDfuHeaderCheckPreference.h"
#include "KRVDlgResources.h"
#include "KRVEnvironment.h"
#include "KRVFrm3DCamera.h"
#include "KRVFrmContext.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmHostMode.h"
#include "KRVFrmObjectNames.h"
#include "KRVGetMaxSelectionMove.h"
#include "KRVHostAskStep.h"
#include "KRVHostCheckHeader.h"
#include "KRVHostJson.h"
#include "KRVHostValues.h"
#include "KRVIDriCappingOperator.h"
#include "KRVJournal.h"
#include "KRVMsgCatalog.h"
#include "KRVPlatformReset.h"
#include "KRVRscCatalog.h"
#include "KRVSettingRepository.h"
#include "KRVStandInFacet.h"
#include "KRVStandInMBXPLMServices.h"
#include "KRVStandInRoles.h"
#include "KRVSysLog.h"

namespace {

// What a header's factory receives when the header carries an argument: its content is not
// read, only that it is there.
int g_HeaderArgument = 1;

// The generic lambda is instantiated for each type the variant can hold, so the type stored in the
// scene value picks the WriteSetting overload. A new alternative in the variant needs an overload
// that accepts it.
void WriteAll(KRVSettingRepository& repository,
              const std::map<std::string, KRVHostSettingValue>& attributes) {
  for (const auto& [attribute, value] : attributes)
    std::visit([&](const auto& v) { repository.WriteSetting(attribute.c_str(), v); }, value._Value);
}

// Counts the nodes of whole trees, not just of one level: a single root with two children, one of
// which has a child of its own, gives 1 + (2 + 1) = 4. An empty list gives 0 and ends the
// recursion.
size_t Count(const std::vector<KRVHostNode>& nodes) {
  size_t count = nodes.size();
  for (const KRVHostNode& node : nodes) count += Count(node._Children);
  return count;
}

}  // namespace

// The selection callbacks go first, because each one holds a raw function pointer into the library
// and would otherwise still be subscribed while selections are emptied and the library is closed.
KRVHostSession::~KRVHostSession() {
  for (auto& [cso, identifier] : _SelectionChecks) cso->RemoveCallback(identifier);
  _SelectionChecks.clear();
  // The command first: it may hold dialogs, agents and paths of the model. Then the host
  // closes its editors, the current one first.
  _pCommands.reset();
  // Two passes over the editors: the first closes the one that is current, the second the others.
  // Editors the script closed already are skipped in both.
  for (bool current : {true, false})
    for (Editor& editor : _Editors)
      if (!editor._Closed &&
          (editor._pEditor.get() == KRVFrmEditor::GetCurrentEditor()) == current) {
        // Flagged before the call, so that the second pass does not take an editor closed in the
        // first for one still open, once it is no longer the current one.
        editor._Closed = true;
        KRVFrmEditor::CloseEditor(editor._pEditor.get());
      }
  // This reset happens while the library and the modules are still loaded; the one at the end
  // follows their closing.
  KRVPlatformReset::Run();
  _Headers.clear();
  _pHelp = nullptr;
  KRVFrmLayout::SetCurrentLayout(nullptr);
  _pLayout = nullptr;
  // Editors other than the scene's: empty their selection sets (paths hold model objects).
  for (Editor& editor : _Editors) {
    // The first editor belongs to the scene object, from which Build took it, so it is left to the
    // scene.
    if (_pScene && editor._pEditor.get() == _pScene->Editor()) continue;
    if (KRVFrmEditor::GetCurrentEditor() == editor._pEditor.get())
      KRVFrmEditor::SetCurrentEditor(nullptr);
    // The UI-active object is a path too, so it is released along with the three selection sets.
    editor._pEditor->SetUIActiveObject(nullptr);
    editor._pEditor->GetCSO()->Empty();
    editor._pEditor->GetHSO()->Empty();
    editor._pEditor->GetPSO()->Empty();
  }
  // The editors drop their windows and viewers before the model goes.
  _Editors.clear();
  _pScene.reset();
  // Runs after the model is gone, so that destructions queued up to that point are included, and
  // before the library closes, since their code may be in it.
  KRVFrmDelayedDestruction::Run();
  // Nothing the library made may outlive its code; the modules go first, they use it.
  _pAsks = nullptr;
  _Modules.Close();
  _Loader.Close();
  KRVPlatformReset::Run();
}

// Links the library's controller to the selection set of each editor. The symbol is looked up
// before the first subscription, so a failure leaves no callback behind. The editors must exist
// already, which is why Build calls this after making them.
bool KRVHostSession::CheckSelections(KRVHostError& error) {
  // The exported static KRVTPSCommandCSO::ProcessSelection(), as the host links it.
  using ProcessSelection = void (*)();
  // The symbol comes back untyped and the cast is not checked by the compiler: the signature
  // declared above has to match the exported function exactly.
  auto process = reinterpret_cast<ProcessSelection>(
      _Loader.FindSymbol("_ZN16KRVTPSCommandCSO16ProcessSelectionEv"));
  if (!process) {
    // The error points at host.selectionCheck when the document spells it out, else at the
    // document's root.
    const nlohmann::json* host = KRVHostMember(_pDocument->Root(), "host");
    const nlohmann::json* check = host ? KRVHostMember(*host, "selectionCheck") : nullptr;
    error = ErrorAt(check ? *check : _pDocument->Root(),
                    "the library has no selection controller to run");
    return false;
  }
  for (const Editor& editor : _Editors) {
    KRVCSO* cso = editor._pEditor->GetCSO();
    // ProcessSelection takes no argument, so it cannot be told which editor changed. The test
    // therefore happens at each notification: with editors A and B and A current, a change in B's
    // set calls nothing, while the same change after a switch to B runs the controller.
    const int identifier = cso->AddCallback([cso, process] {
      if (KRVFrmEditor* current = KRVFrmEditor::GetCurrentEditor();
          current && current->GetCSO() == cso)
        process();
    });
    // The stored reference keeps the selection set alive for the raw pointer the callback
    // captured, and the identifier is what the destructor needs to unsubscribe.
    _SelectionChecks.emplace_back(KRVCSO_var(cso), identifier);
  }
  return true;
}

// Expects a header whose _CheckWorkshop is set, as Build tests before calling, because the value
// is dereferenced here. Both branches end in the same list as ordinary headers, so FindHeader does
// not tell them apart.
bool KRVHostSession::AddCheckHeader(const KRVHostHeader& header, bool withLibrary,
                                    KRVHostError& error) {
  KRVCommandHeader_var made;
  if (withLibrary) {
    using Make = KRVCommandHeader* (*)(const char*);
    // The factory is found by symbol name in the modules, so a library without modules ends in the
    // error below.
    auto make = reinterpret_cast<Make>(_Modules.FindSymbol(KRVHostMakeCheckHeaderSymbol));
    if (!make)
      return Fail(error, *KRVHostMember(*header._pAt, "checkHeader"),
                  "no host modules are loaded to make the check header");
    made = KRVCommandHeader_var::Adopt(make(header._CheckWorkshop->c_str()));
  } else {
    // Without the library, a check header of the platform's own stands in.
    made = KRVCommandHeader_var::Adopt(new KRVDfuHeaderCheckPreference(
        "TPSCSOCommand", "KRVDfuCheckHeaderWkb", "CheckCSO", 0, 1, 0));
  }
  if (!made)
    return Fail(error, *KRVHostMember(*header._pAt, "checkHeader"),
                "the check header could not be made");
  // The position is taken before the append: with two headers present the new one gets index 2,
  // which is where the next line puts it.
  _HeaderIndex.emplace(header._Name, _Headers.size());
  _Headers.emplace_back(header._Name, std::move(made));
  return true;
}

// The order of the two operations matters: the controller has to be made before the short help is
// hooked. The second acts on the current viewer, so an editor must have been made current first.
bool KRVHostSession::StartAnnotationWorkbench(KRVHostError& error) {
  const nlohmann::json* host = KRVHostMember(_pDocument->Root(), "host");
  const nlohmann::json* at = host ? KRVHostMember(*host, "annotationWorkbench") : nullptr;
  for (const char* operation : {"Init", "AddShortHelpCD"}) {
    const KRVHostActions::Ask ask{operation, "KRVTPSCommandCSO", std::nullopt, nullptr};
    const std::string key = ask._Of + "::" + ask._Operation;
    // Checked for each operation just before its call, for example "KRVTPSCommandCSO::Init", so
    // that the missing row can be named in the message.
    if (!FindAsk(key))
      return Fail(error, at ? *at : _pDocument->Root(),
                  "the annotation workbench cannot start: the host modules have no " + key);
    KRVHostCallAsk(*this, ask);
  }
  return true;
}

// Stops at the first workshop that is not accepted; those before it stay registered. The early
// return for an empty list also means the document value used in the errors is only read when
// there are names.
bool KRVHostSession::RegisterAnnotationWorkshops(const KRVHostScene& scene, KRVHostError& error) {
  if (scene._AnnotationWorkshops.empty()) return true;
  // The host's workbenches reach the annotation set display controller by its component name;
  // outside refinement mode there is none (E_NOINTERFACE) and the names go nowhere.
  for (size_t i = 0; i < scene._AnnotationWorkshops.size(); ++i) {
    // A local that outlives the call, since the ask holds only a pointer to it.
    const nlohmann::json arguments = {{"name", scene._AnnotationWorkshops[i]}};
    KRVHostActions::Ask ask{"AddWorkshop", "KRVI3DMAnnotSetDisplayCtrl", std::nullopt, &arguments};
    const HRESULT hr = KRVHostCallAsk(*this, ask);
    // This status and E_NOTIMPL are failure codes as well, so both have to be tested before the
    // general FAILED below, which would turn a normal scene outside refinement mode into an error.
    if (hr == E_NOINTERFACE) return true;
    if (hr == E_NOTIMPL)
      return Fail(error, *scene._pAnnotationWorkshops,
                  "no host module registers annotation workshops");
    // The error points at the refused entry of the array rather than at the array.
    if (FAILED(hr))
      return Fail(error, (*scene._pAnnotationWorkshops)[i],
                  "the annotation set display controller refused the workshop (" +
                      KRVHostStatusName(hr) + ")");
  }
  return true;
}

// Returns false in every case, so that a caller can fill in the error and leave with one return
// statement.
bool KRVHostSession::Fail(KRVHostError& error, const nlohmann::json& at,
                          const std::string& message) const {
  error = ErrorAt(at, message);
  return false;
}

KRVHostError KRVHostSession::ErrorAt(const nlohmann::json& at, const std::string& message) const {
  return KRVHostErrorAt(_pDocument.get(), _File, at, message);
}

// A failure returns at once and leaves what was made so far to the destructor, so the session must
// not be used after false. Without a library path, the command class lookup, the selection check
// and the annotation steps are skipped.
bool KRVHostSession::Build(const KRVHostScene& scene, const std::string& libraryPath,
                           KRVHostError& error, const std::string& modulesPath) {
  // Shares ownership of the document, because the scene's nodes, editors and headers point to
  // values in it and ErrorAt needs it after Build as well.
  _pDocument = scene._pDocument;
  _File = scene._File;
  KRVPlatformReset::Run();

  // Host modes and configuration come first: the library reads some of them when it loads.
  KRVAfrUILevelManager::SetPhase2UILevel(scene._Phase2UILevel);
  KRVFrmHostMode::Set(scene._HostMode);
  KRVSysLog::SetDevelopmentStage(scene._DevelopmentStage);
  KRVMaxSelectionMove::Set(static_cast<int>(scene._MaxSelection));
  KRVIDriCappingOperator::SetOffered(scene._CappingOperator);
  KRVStandInMBXPLMServices::SetFlags(scene._LightMode, scene._LightFullHighlight);
  KRVStandInMBXPLMServices::SetBalloonsActivated(scene._Balloons);
  for (const auto& [name, value] : scene._Environment) KRVEnvironment::Set(name, value);
  for (const auto& [name, attributes] : scene._Settings)
    WriteAll(KRVSettingRepository::Create(name), attributes);
  for (const auto& [name, attributes] : scene._Preferences)
    WriteAll(KRVSysPreferenceRepository::Create(name), attributes);
  for (const auto& [catalog, messages] : scene._Catalogs)
    for (const auto& [key, text] : messages) KRVMsgCatalog::SetMessage(catalog, key, text);
  for (const auto& [file, texts] : scene._Resources)
    for (const auto& [key, text] : texts) {
      // Each text is stored in both places, so it is found whichever of the two a lookup goes
      // through.
      KRVDlgResources::Set(file, key, text);
      KRVRscCatalog::SetResource(file, key, text);
    }
  // An empty name means the scene does not set it, and the context stays as the reset left it.
  if (!scene._Workbench.empty()) KRVFrmContext::SetWorkbench(scene._Workbench);
  if (!scene._Workshop.empty()) KRVFrmContext::SetWorkshop(scene._Workshop);

  if (!libraryPath.empty() && FAILED(_Loader.Open(libraryPath))) {
    // A load failure has no place in the scene document, so the error is made by hand with the
    // library's path as its file.
    error = KRVHostError{};
    error._File = libraryPath;
    error._Message = "cannot load the library: " + _Loader.LastError();
    return false;
  }
  if (!libraryPath.empty() && !modulesPath.empty()) {
    if (FAILED(_Modules.Open(modulesPath))) {
      error = KRVHostError{};
      error._File = modulesPath;
      error._Message = "cannot load the host modules: " + _Modules.LastError();
      return false;
    }
    // Stays null without modules, which is what HasModules, FindAsk and AskKeys test.
    _pAsks = KRVHostAskRowsOf(_Modules);
  }
  _pCommands = std::make_unique<KRVFrmCommandSession>();

  // The model: the tree first, then the links between its objects, which may point anywhere.
  _pScene = std::make_unique<KRVStandInScene>();
  KRVFrmObjectNames::SetNamer(
      [](KRVBaseUnknown* object) { return KRVStandInScene::NameOf(object); });
  // Sized for all nodes of all trees before the first is added.
  _pScene->Reserve(Count(scene._Roots));
  // The whole forest is built before the first link: an attribute of the first root may name an
  // object under the second, which a single pass would not find yet.
  for (const KRVHostNode& root : scene._Roots)
    if (!BuildNode(root, "", error)) return false;
  for (const KRVHostNode& root : scene._Roots)
    if (!LinkNode(root, root._Name, error)) return false;

  // Editors, each with its window and viewer, in one layout.
  _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  std::vector<KRVHostEditor> editors = scene._Editors;
  // A scene without editors still gets one, so the front of the list exists below. Its UI-active
  // path is empty, so the branch that reads its document value is not entered.
  if (editors.empty()) editors.push_back(KRVHostEditor{nullptr, "Editor", "", {}, 0, 0, 0, false});
  for (size_t i = 0; i < editors.size(); ++i) {
    const KRVHostEditor& described = editors[i];
    Editor editor;
    editor._Name = described._Name;
    // The first editor is shared with the scene object, the others are new and owned here. The
    // destructor relies on this difference.
    editor._pEditor =
        i == 0 ? KRVFrmEditor_var(_pScene->Editor()) : KRVFrmEditor_var::Adopt(new KRVFrmEditor);
    if (!described._UIActive.empty()) {
      KRVPathElement_var active = MakePath(described._UIActive);
      if (!active)
        return Fail(error, *KRVHostMember(*described._pAt, "uiActive"),
                    DescribeMissing(described._UIActive));
      editor._pEditor->SetUIActiveObject(active.get());
    }
    // An editor named "Main" gets a viewer named "Main.Viewer".
    editor._pViewer =
        KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer((described._Name + ".Viewer").c_str()));
    editor._pViewer->SetMain3DViewpoint(KRVHostViewpointOf(described._Camera));
    editor._pViewer->SetViewMode(described._ViewMode, 1);
    editor._pViewer->SetMousePosition(described._PointerX, described._PointerY);
    editor._pWindow = KRVFrmWindow_var::Adopt(
        described._Sheet ? new KRV2DLWindow(described._Name.c_str(), editor._pViewer.get(),
                                            editor._pEditor.get())
                         : new KRVFrmWindow(described._Name.c_str(), editor._pViewer.get(),
                                            editor._pEditor.get()));
    _pLayout->AddWindow(editor._pWindow.get());
    // Must come before the push, while the size is still the position the editor is about to take.
    _EditorIndex.emplace(editor._Name, _Editors.size());
    _Editors.push_back(std::move(editor));
  }
  KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  // Needs the layout, the editor list and the index to be complete, since it looks the name up in
  // them. The steps below that depend on a current editor rely on it.
  SwitchEditor(_Editors.front()._Name);

  _pHelp = KRVCommandHeader_var::Adopt(new KRVContextualHelpHeader);
  for (const KRVHostHeader& header : scene._Headers) {
    if (header._CheckWorkshop) {
      if (!AddCheckHeader(header, !libraryPath.empty(), error)) return false;
      continue;
    }
    // Command classes are checked only with a library; without one the header is made whatever its
    // command name is.
    if (!libraryPath.empty() && !KRVCommandDictionary::Find(header._Command))
      return Fail(error, *KRVHostMember(*header._pAt, "command"),
                  "no command class " + KRVHostQuote(header._Command) +
                      " is registered (registered: " + KRVHostJoin(KRVCommandDictionary::Names()) +
                      ")");
    _HeaderIndex.emplace(header._Name, _Headers.size());
    // The argument is a file-level variable, so its address stays valid however long the header
    // lives.
    _Headers.emplace_back(header._Name, KRVCommandHeader_var::Adopt(new KRVCommandHeader(
                                            header._Name, "KRVDfcBase", header._Command,
                                            header._Argument ? &g_HeaderArgument : nullptr)));
  }
  if (scene._SelectionCheck && !libraryPath.empty() && !CheckSelections(error)) return false;
  if (scene._AnnotationWorkbench && !libraryPath.empty() && !StartAnnotationWorkbench(error))
    return false;
  if (!libraryPath.empty() && !RegisterAnnotationWorkshops(scene, error)) return false;

  // What building journaled and logged is not what the script does.
  KRVJournal::Clear();
  KRVSysLog::Clear();
  return true;
}

// Adds a node before its children, because a child is added by the path of its parent: "Part1"
// under "Root" becomes "Root/Part1", while a root's path is its bare name.
bool KRVHostSession::BuildNode(const KRVHostNode& node, const std::string& parent,
                               KRVHostError& error) {
  KRVStandInObject* object = _pScene->Add(*node._pKind, parent, node._Name, node._LateType);
  const std::string path = parent.empty() ? node._Name : parent + "/" + node._Name;
  if (!object) {
    // The builder gives null for more than one reason. If the path already names an object, the
    // name is a duplicate; otherwise the node cannot be placed here.
    if (_pScene->Find(path))
      return Fail(
          error, *KRVHostMember(*node._pAt, "name"),
          "the name " + KRVHostQuote(node._Name) + " is taken under " + KRVHostQuote(parent));
    return Fail(error, *node._pAt, "the " + KRVHostQuote(node._Name) + " cannot be built here");
  }
  // Build attributes are applied before the children exist, so they can rely on the parents but
  // not on what is below.
  if (!Apply(node, path, KRVHostAttribute::Phase::Build, error)) return false;
  for (const KRVHostNode& child : node._Children)
    if (!BuildNode(child, path, error)) return false;
  return true;
}

// Walks the tree in the same order as BuildNode and composes the same paths, so each node is found
// again by the path it was built under.
bool KRVHostSession::LinkNode(const KRVHostNode& node, const std::string& path,
                              KRVHostError& error) {
  if (!Apply(node, path, KRVHostAttribute::Phase::Link, error)) return false;
  for (const KRVHostNode& child : node._Children)
    if (!LinkNode(child, path + "/" + child._Name, error)) return false;
  return true;
}

bool KRVHostSession::Apply(const KRVHostNode& node, const std::string& path,
                           KRVHostAttribute::Phase phase, KRVHostError& error) {
  KRVStandInObject* object = nullptr;
  for (const KRVHostNode::Value& value : node._Values) {
    const KRVHostAttribute& attribute = *value._pAttribute;
    // Runs once per phase over the same values. An attribute with no function to apply is passed
    // over in both.
    if (attribute._Phase != phase || !attribute._Apply) continue;
    // Looked up only when a value of this phase turns up, then reused for the rest. The object
    // exists, since BuildNode stops the build when it cannot add one.
    if (!object) object = _pScene->Find(path);
    const KRVHostApply apply{*this, error, node, path, *object};
    if (!attribute._Apply(apply, *value._pAt, value._Value)) return false;
  }
  return true;
}

KRVPathElement_var KRVHostSession::MakePath(const std::string& path) const {
  return _pScene ? _pScene->MakePath(path) : KRVPathElement_var();
}

// Takes the path one segment at a time and stops at the first prefix that names nothing. For
// "Root/Part1/X", "Root" and "Root/Part1" are found, then "X" is reported missing under
// "Root/Part1" with the children it holds.
std::string KRVHostSession::DescribeMissing(const std::string& path) const {
  if (!_pScene) return "the path " + KRVHostQuote(path) + " names nothing: there is no model";
  // The longest part of the path that names something, and what is below it.
  std::string known;
  size_t from = 0;
  for (;;) {
    const size_t slash = path.find('/', from);
    // On the last segment no slash is left, and the length npos makes the prefix the whole path.
    const std::string prefix = path.substr(0, slash);
    if (!_pScene->Find(prefix)) {
      // Cuts off the known part and its slash: with "Root/Part1" known, the name starts at
      // position 10 + 1 = 11. With nothing known yet, the prefix itself is the name.
      const std::string name = prefix.substr(known.empty() ? 0 : known.size() + 1);
      std::vector<std::string> names;
      if (known.empty()) {
        // The scene lists its objects flat, so the roots are those without a parent.
        for (const KRVStandInObject_var& object : _pScene->Objects())
          if (!object->First(KRVStandInRole::Parent)) names.push_back(object->Name());
        return "the path " + KRVHostQuote(path) + " names nothing: no root " + KRVHostQuote(name) +
               " (roots: " + KRVHostJoin(names) + ")";
      }
      for (const KRVBaseUnknown_var& child :
           _pScene->Find(known)->Related(KRVStandInRole::Children))
        names.push_back(KRVStandInScene::NameOf(child.get()));
      return "the path " + KRVHostQuote(path) + " names nothing: no " + KRVHostQuote(name) +
             " under " + KRVHostQuote(known) + " (it holds: " + KRVHostJoin(names, "nothing") + ")";
    }
    known = prefix;
    // Reached when every segment was found, so the path was not missing after all.
    if (slash == std::string::npos) return "the path " + KRVHostQuote(path) + " names an object";
    from = slash + 1;
  }
}

std::string KRVHostSession::NameOf(KRVBaseUnknown* object) const {
  if (!object) return "null";
  if (_pScene) {
    // An empty path means the object is not in the scene, and the next two ways are tried.
    std::string path = _pScene->PathOf(object);
    if (!path.empty()) return path;
  }
  // Null when the object is not a path, which leads to the last fallback.
  KRVPathElement_var asPath(object);
  if (asPath) {
    std::string text;
    for (const KRVBaseUnknown_var& element : asPath->Elements())
      text += (text.empty() ? "" : "/") + KRVStandInScene::NameOf(element.get());
    return text;
  }
  return KRVStandInScene::NameOf(object);
}

// The registry stores pointers to rows, so Find yields a pointer to a pointer, itself null for an
// unknown key.
const KRVHostAskRow* KRVHostSession::FindAsk(const std::string& key) const {
  const KRVHostAskRow* const* row = _pAsks ? _pAsks->Find(key) : nullptr;
  return row ? *row : nullptr;
}

std::vector<std::string> KRVHostSession::AskKeys() const {
  std::vector<std::string> keys;
  if (_pAsks)
    for (const auto& [key, row] : _pAsks->Entries()) keys.push_back(key);
  return keys;
}

bool KRVHostSession::HasEditor(const std::string& name) const {
  return _EditorIndex.count(name) != 0;
}

// An unknown or closed editor is refused before anything changes, so the current one stays as it
// was.
bool KRVHostSession::SwitchEditor(const std::string& name) {
  auto it = _EditorIndex.find(name);
  if (it == _EditorIndex.end()) return false;
  Editor& editor = _Editors[it->second];
  if (editor._Closed) return false;
  // The layout's window changes before the editor does, so that the new window is already current
  // while the editors are deactivated and activated.
  _pLayout->SetCurrentWindow(editor._pWindow.get());
  // The editor left is deactivated, then the one chosen activated.
  KRVFrmEditor::SwitchCurrentEditor(editor._pEditor.get());
  _CurrentEditor = name;
  return true;
}

bool KRVHostSession::CloseEditor(const std::string& name) {
  auto it = _EditorIndex.find(name);
  if (it == _EditorIndex.end() || _Editors[it->second]._Closed) return false;
  Editor& editor = _Editors[it->second];
  // Read before the closing, as _CurrentEditor is cleared and perhaps replaced further down.
  const bool current = name == _CurrentEditor;
  // The flag also keeps the loop below from choosing this editor again.
  editor._Closed = true;
  KRVFrmEditor::CloseEditor(editor._pEditor.get());
  if (!current) return true;
  // The first editor still open takes over.
  _CurrentEditor.clear();
  // Takes the first open editor in scene order, not the one used last: with A, B and C open and C
  // closed while current, A takes over.
  for (const Editor& other : _Editors)
    if (!other._Closed) return SwitchEditor(other._Name);
  // No editor is left open. The close itself succeeded, and the current name stays empty.
  return true;
}

// Closed editors are listed too, as they keep their entry.
std::vector<std::string> KRVHostSession::EditorNames() const {
  std::vector<std::string> names;
  for (const Editor& editor : _Editors) names.push_back(editor._Name);
  return names;
}

// The session keeps ownership; the pointer is good until the destructor clears the headers.
KRVCommandHeader* KRVHostSession::FindHeader(const std::string& name) const {
  auto it = _HeaderIndex.find(name);
  return it == _HeaderIndex.end() ? nullptr : _Headers[it->second].second.get();
}

// Goes through the vector rather than the hash map, which gives the names in scene order.
std::vector<std::string> KRVHostSession::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& [name, header] : _Headers) names.push_back(name);
  return names;
}
