#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "KRVHostJson.h"
#include "KRVHostStep.h"

// What a scene file describes, as read and checked (every key known, every value of the
// right type). Building a session from it is KRVHostSession's job; nothing here touches the
// platform. Every entry keeps the JSON pointer it was read from, so that an error found while
// building (a name that is taken, a path that names nothing) can still point into the file.

struct KRVHostCamera {
  std::array<double, 3> _Origin{0.0, 0.0, 1000.0};
  std::array<double, 3> _Sight{0.0, 0.0, -1.0};
  std::array<double, 3> _Up{0.0, 1.0, 0.0};
  double _Zoom = 1.0;
  double _Angle = 30.0;
};

// What a model object gives its tooltip: each text given adds the facet that answers it (the
// limits' name, second text and values: KRVITPSDimensionLimits; the URLs: KRVIDMUURLLink; the
// text: KRVITPSTextSource; the flag note: KRVITPSFlagNote; the hyperlinks:
// KRVIMBXHyperlinksManager; the note: KRVITPSNoteSource; the on-demand text:
// KRVITTRSOnDemandDisplay).
struct KRVHostTooltip {
  std::optional<std::string> _LimitsName, _SecondText;
  std::optional<std::array<double, 2>> _Limits;
  std::vector<std::string> _URLs;
  std::optional<std::string> _Text, _FlagNote, _Hyperlinks, _Note, _OnDemand;
};

// One object of the model tree and what hangs below it.
struct KRVHostNode {
  enum class Kind {
    Product,
    RepOccurrence,
    Part,
    Set,
    Annotation,
    Tolerance,
    Dimension,
    Geometry,
    View,
    Capture,
    DMUValidation,
    Object,
  };

  std::string _Pointer;
  Kind _Kind = Kind::Object;
  std::string _Name;
  std::string _Path;  // the names from the root joined with "/"
  std::vector<KRVHostNode> _Children;

  // Displayed objects: the show attribute (0 shown, 1 hidden, 2 counts as shown).
  std::optional<int> _ShowAttribute;
  // Sets.
  bool _DisplayEnabled = true;
  bool _Light = false;
  std::vector<std::string> _Include;  // annotations or geometries of other sets held too
  std::string _ActiveView;            // sets and captures
  // Annotations of every kind.
  std::string _LateType;  // "" for the builder's default
  std::vector<std::string> _Facets;
  std::string _TypeName, _SuperTypeName;  // the names the annotation application shows
  bool _Default = false;
  double _Zone = 0.0;                 // tolerances
  double _Lower = 0.0, _Upper = 0.0;  // dimensions
  bool _Angular = false;              // dimensions
  std::optional<double> _Value;       // dimensions: the nominal value
  struct TTRS {
    std::string _Pointer;
    std::string _Name;
    std::vector<std::string> _Geometry;
  };
  std::optional<TTRS> _TTRS;
  // Views and captures: their elements (names in the same set, or paths).
  std::vector<std::string> _Elements;
  std::optional<std::array<double, 9>> _Plane;  // views: origin, first and second direction
  std::optional<KRVHostCamera> _Camera;         // captures
  std::optional<long long> _ViewMode;           // captures
  std::optional<bool> _Clipping;                // captures
  // Parts: the PLM object the linkable part stands for.
  std::string _PLMObject;
  // DMU validation owners.
  std::vector<std::string> _Objects;
  std::string _ClassName;
  // Any displayed or light object: the texts of its tooltip.
  std::optional<KRVHostTooltip> _Tooltip;
};

struct KRVHostEditor {
  std::string _Pointer;
  std::string _Name;
  std::string _UIActive;
  KRVHostCamera _Camera;
  unsigned int _ViewMode = 0;
  int _PointerX = 0, _PointerY = 0;
};

struct KRVHostHeader {
  std::string _Pointer;
  std::string _Name;
  std::string _Command;
  bool _Argument = false;
};

struct KRVHostSettingValue {
  std::string _Pointer;
  std::variant<int, double, bool, std::string> _Value;
};

struct KRVHostScene {
  std::string _File;
  // The document read, for the line and column of later errors.
  std::shared_ptr<const KRVHostDocument> _pDocument;
  std::string _Description;
  // Host modes.
  bool _Phase2UILevel = false;
  std::string _HostMode =
      "standard";  // standard, productNavigation3D, viewerPlayer, viewerPlayerLite
  bool _DevelopmentStage = false;
  // Every change of an editor's selection runs the library's selection controller, as the
  // host's selection check does.
  bool _SelectionCheck = false;
  // The host's maximum selection count.
  long long _MaxSelection = 100;
  // Frame.
  std::string _Workbench, _Workshop;
  std::vector<KRVHostEditor> _Editors;
  // Configuration.
  std::map<std::string, std::string> _Environment;
  // Repository -> attribute -> value.
  std::map<std::string, std::map<std::string, KRVHostSettingValue>> _Settings;
  std::map<std::string, std::map<std::string, KRVHostSettingValue>> _Preferences;
  std::map<std::string, std::map<std::string, std::string>> _Catalogs;
  std::vector<KRVHostHeader> _Headers;
  // The model.
  std::vector<KRVHostNode> _Roots;
  // The script, from the scene or from a script file.
  KRVHostScript _Script;
};
