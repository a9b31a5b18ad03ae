#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVCommandHeader.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmLayout.h"
#include "KRVHostAskRow.h"
#include "KRVHostAttribute.h"
#include "KRVHostError.h"
#include "KRVHostScene.h"
#include "KRVLibraryLoader.h"
#include "KRVStandInScene.h"

// A running host built from a scene: the platform state the scene sets (host modes,
// environment, settings, catalogs, frame context), the library loaded the way the host loads
// it, the model built through the scene builder, the editors with their windows and viewers,
// the command headers and the command session.
//
// The platform keeps its state in process-wide objects, so one session lives at a time. Its
// destructor ends the running command, runs the delayed destructions, destroys every host
// object it made, closes the library and puts the platform back to its initial state, so
// that the live-object count is what it was before the session.
class KRVHostSession {
 public:
  KRVHostSession() = default;
  ~KRVHostSession();
  KRVHostSession(const KRVHostSession&) = delete;
  KRVHostSession& operator=(const KRVHostSession&) = delete;

  // Builds the session: each node as its kind says (KRVStandInKind), then its attributes
  // (KRVHostAttribute). An error points into the scene file: a name taken twice, a path that
  // names nothing, a facet or a command class that does not exist. `libraryPath` empty
  // runs without the library (for tests of the shell itself). `modulesPath`, when given with
  // the library, is the library of the host's other modules (hostmodules/), loaded after it:
  // the operations of `ask`.
  bool Build(const KRVHostScene& scene, const std::string& libraryPath, KRVHostError& error,
             const std::string& modulesPath = "");

  KRVStandInScene& Scene() const { return *_pScene; }
  KRVFrmCommandSession& Commands() const { return *_pCommands; }

  // The operation "Of::Operation" the host's modules ask, or null; every key, in order.
  const KRVHostAskRow* FindAsk(const std::string& key) const;
  std::vector<std::string> AskKeys() const;
  bool HasModules() const { return _pAsks != nullptr; }
  // The host modules loaded with the library; not open without them.
  const KRVLibraryLoader& Modules() const { return _Modules; }

  // What the "ask" steps were answered, in order: {step, ask, of | object and interface,
  // status, answer}.
  void AddAnswer(nlohmann::json answer) { _Answers.push_back(std::move(answer)); }
  const std::vector<nlohmann::json>& Answers() const { return _Answers; }

  // A new path for `path`, or null when it names nothing.
  KRVPathElement_var MakePath(const std::string& path) const;
  // An error at a value of the scene's document.
  KRVHostError ErrorAt(const nlohmann::json& at, const std::string& message) const;
  // Why `path` names nothing, in words ("no "X" under "Root/Part1" (it holds: A, B)").
  std::string DescribeMissing(const std::string& path) const;
  // The scene path of an object, else the names of a path's elements joined with "/", else
  // the object's class name.
  std::string NameOf(KRVBaseUnknown* object) const;

  // Editors by name; the first of the scene is current after Build.
  bool HasEditor(const std::string& name) const;
  // Makes the editor and its window current: the editor left is deactivated, the one chosen
  // activated. False for a closed editor.
  bool SwitchEditor(const std::string& name);
  // The user closes the editor; when it was current, the first editor still open becomes
  // current. False when it is unknown or closed already.
  bool CloseEditor(const std::string& name);
  const std::string& CurrentEditorName() const { return _CurrentEditor; }
  std::vector<std::string> EditorNames() const;
  KRVCommandHeader* FindHeader(const std::string& name) const;
  std::vector<std::string> HeaderNames() const;

 private:
  struct Editor {
    std::string _Name;
    KRVFrmEditor_var _pEditor;
    KRVVar<KRV3DViewer> _pViewer;
    KRVFrmWindow_var _pWindow;
    bool _Closed = false;
  };

  bool BuildNode(const KRVHostNode& node, const std::string& parent, KRVHostError& error);
  // The scene's annotation workshops, registered with the set display controller in order.
  bool RegisterAnnotationWorkshops(const KRVHostScene& scene, KRVHostError& error);
  bool LinkNode(const KRVHostNode& node, const std::string& path, KRVHostError& error);
  bool Apply(const KRVHostNode& node, const std::string& path, KRVHostAttribute::Phase phase,
             KRVHostError& error);
  bool Fail(KRVHostError& error, const nlohmann::json& at, const std::string& message) const;
  // Subscribes the library's selection controller to every editor's selection.
  bool CheckSelections(KRVHostError& error);
  // What the annotation workbench does when it starts: the selection controller made, then
  // the short help of the current viewer hooked, through the host modules' rows.
  bool StartAnnotationWorkbench(KRVHostError& error);
  // A check header of the annotation workbench, made by the host modules (by the platform
  // without the library).
  bool AddCheckHeader(const KRVHostHeader& header, bool withLibrary, KRVHostError& error);

  std::shared_ptr<const KRVHostDocument> _pDocument;
  std::string _File;
  KRVLibraryLoader _Loader;
  // The host's other modules, and the operations they ask.
  KRVLibraryLoader _Modules;
  KRVHostAskRegistry* _pAsks = nullptr;
  std::unique_ptr<KRVFrmCommandSession> _pCommands;
  std::unique_ptr<KRVStandInScene> _pScene;
  std::vector<Editor> _Editors;
  std::unordered_map<std::string, size_t> _EditorIndex;
  std::string _CurrentEditor;
  KRVFrmLayout_var _pLayout;
  std::vector<std::pair<std::string, KRVCommandHeader_var>> _Headers;
  std::unordered_map<std::string, size_t> _HeaderIndex;
  // The selection check: the subscriptions made to the editors' selections.
  std::vector<std::pair<KRVCSO_var, int>> _SelectionChecks;
  // The host's contextual help, which opens the links of tooltips (see "openedLinks").
  KRVCommandHeader_var _pHelp;
  std::vector<nlohmann::json> _Answers;
};
