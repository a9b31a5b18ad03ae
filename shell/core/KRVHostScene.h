#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "KRVFrmHostMode.h"
#include "KRVHostJson.h"
#include "KRVHostStep.h"
#include "KRVStandInKind.h"

// What a scene file describes, as read and checked (every key known, every value of the
// right type). Building a session from it is KRVHostSession's job. Every entry keeps the
// value it was read from in the document (which the scene keeps), so that an error found
// while building (a name that is taken, a path that names nothing) still points into the file.

struct KRVHostCamera {
  std::array<double, 3> _Origin{0.0, 0.0, 1000.0};
  std::array<double, 3> _Sight{0.0, 0.0, -1.0};
  std::array<double, 3> _Up{0.0, 1.0, 0.0};
  double _Zoom = 1.0;
  double _Angle = 30.0;
};

struct KRVHostAttribute;

// One object of the model tree and what hangs below it: its kind, its name, and the values of
// the attributes it was given, each with the row of KRVHostAttribute that reads and applies it.
struct KRVHostNode {
  struct Value {
    const KRVHostAttribute* _pAttribute;
    const nlohmann::json* _pAt;  // the value in the document
    std::any _Value;
  };

  const nlohmann::json* _pAt = nullptr;  // the node's object in the document
  const KRVStandInKind* _pKind = nullptr;
  std::string _Name;
  std::string _LateType;  // "" for the kind's own
  std::vector<Value> _Values;
  std::vector<KRVHostNode> _Children;

  // The value read for `key`, or null when the node was not given it (or it is of another type).
  template <class T>
  const T* Find(std::string_view key) const {
    for (const Value& value : _Values)
      if (KeyOf(value) == key) return std::any_cast<T>(&value._Value);
    return nullptr;
  }

 private:
  static std::string_view KeyOf(const Value& value);
};

struct KRVHostEditor {
  const nlohmann::json* _pAt = nullptr;
  std::string _Name;
  std::string _UIActive;
  KRVHostCamera _Camera;
  unsigned int _ViewMode = 0;
  int _PointerX = 0, _PointerY = 0;
  // A window of a 2D layout (a drawing sheet) instead of a 3D one.
  bool _Sheet = false;
};

struct KRVHostHeader {
  const nlohmann::json* _pAt = nullptr;
  std::string _Name;
  std::string _Command;
  bool _Argument = false;
  // A check header of the annotation workbench for this workshop, instead of a command.
  std::optional<std::string> _CheckWorkshop;
};

struct KRVHostScene {
  std::string _File;
  // The document read, for the pointer, line and column of later errors.
  std::shared_ptr<KRVHostDocument> _pDocument;
  std::string _Description;
  // Host modes.
  bool _Phase2UILevel = false;
  KRVFrmHostMode::Mode _HostMode = KRVFrmHostMode::Mode::Standard;
  bool _DevelopmentStage = false;
  // Every change of an editor's selection runs the library's selection controller, as the
  // host's selection check does.
  bool _SelectionCheck = false;
  // The annotation workbench starts: the selection controller is made and hooks the short help
  // of the current viewer.
  bool _AnnotationWorkbench = false;
  // The host's maximum selection count.
  long long _MaxSelection = 100;
  // Whether the host's review module has a capping operator (clippings then cap by
  // parameters instead of a representation).
  bool _CappingOperator = false;
  // How the PLM services show light annotations: light mode, balloons, full highlight.
  bool _LightMode = false, _Balloons = false, _LightFullHighlight = false;
  // Frame.
  std::string _Workbench, _Workshop;
  // The workshops and workbenches the host's workbenches register with the annotation set
  // display controller when the session starts, in order.
  std::vector<std::string> _AnnotationWorkshops;
  const nlohmann::json* _pAnnotationWorkshops = nullptr;
  std::vector<KRVHostEditor> _Editors;
  // Configuration.
  std::map<std::string, std::string> _Environment;
  // Repository -> attribute -> value.
  std::map<std::string, std::map<std::string, KRVHostSettingValue>> _Settings;
  std::map<std::string, std::map<std::string, KRVHostSettingValue>> _Preferences;
  std::map<std::string, std::map<std::string, std::string>> _Catalogs;
  // Resource file -> key -> text: a dialog's resource file and the resource catalog of that name.
  std::map<std::string, std::map<std::string, std::string>> _Resources;
  std::vector<KRVHostHeader> _Headers;
  // The model.
  std::vector<KRVHostNode> _Roots;

  // Once a session is built from it, the model is not read again: its nodes and its part of
  // the document go (the script and the rest of the document stay).
  void ReleaseModel();
  // The script, from the scene or from a script file.
  KRVHostScript _Script;
};
