#include "KRVHostSceneReader.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "KRVHostJson.h"

namespace {

using json = nlohmann::json;
using Object = KRVHostReader::Object;
using Kind = KRVHostNode::Kind;

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();
// An advance of the clock is at most a day: enough for any time-out, and it keeps a script
// from spinning the loop for ever.
constexpr long long kMaxAdvance = 24LL * 3600 * 1000;

struct KindName {
  Kind _Kind;
  const char* _Name;
};
constexpr KindName kKinds[] = {
    {Kind::Product, "product"},
    {Kind::RepOccurrence, "repOccurrence"},
    {Kind::Part, "part"},
    {Kind::Set, "set"},
    {Kind::Annotation, "annotation"},
    {Kind::Tolerance, "tolerance"},
    {Kind::Dimension, "dimension"},
    {Kind::Geometry, "geometry"},
    {Kind::View, "view"},
    {Kind::Capture, "capture"},
    {Kind::DMUValidation, "dmuValidation"},
    {Kind::Object, "object"},
};

const char* NameOf(Kind kind) {
  for (const KindName& k : kKinds)
    if (k._Kind == kind) return k._Name;
  return "?";
}

bool IsStructure(Kind kind) {
  return kind == Kind::Product || kind == Kind::RepOccurrence || kind == Kind::Part ||
         kind == Kind::Object;
}
bool IsSetMember(Kind kind) {
  return kind == Kind::Annotation || kind == Kind::Tolerance || kind == Kind::Dimension ||
         kind == Kind::Geometry || kind == Kind::View || kind == Kind::Capture;
}

class SceneReader {
 public:
  SceneReader(KRVHostReader& reader) : _R(reader) {}

  bool Name(Object& o, std::string& name) {
    if (!o.String("name", name, true)) return false;
    if (name.empty()) return _R.Fail(o.PointerOf("name"), "expected a name, found \"\"");
    if (name.find('/') != std::string::npos)
      return _R.Fail(o.PointerOf("name"),
                     "a name cannot hold \"/\" (it joins the names of a path): \"" + name + "\"");
    return true;
  }

  bool Camera(const json& value, const std::string& pointer, KRVHostCamera& camera) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    o.Allow("note");
    if (const json* v = o.Take("origin"))
      if (!_R.Vector3(*v, o.PointerOf("origin"), camera._Origin.data())) return false;
    for (auto [key, out] : {std::pair{"sight", &camera._Sight}, std::pair{"up", &camera._Up}}) {
      if (const json* v = o.Take(key)) {
        if (!_R.Vector3(*v, o.PointerOf(key), out->data())) return false;
        if ((*out)[0] == 0 && (*out)[1] == 0 && (*out)[2] == 0)
          return _R.Fail(o.PointerOf(key), "a direction cannot be [0, 0, 0]");
      }
    }
    if (!o.Number("zoom", camera._Zoom)) return false;
    if (!(camera._Zoom > 0)) return _R.Fail(o.PointerOf("zoom"), "expected a zoom greater than 0");
    if (!o.Number("angle", camera._Angle)) return false;
    return o.Finish();
  }

  bool Node(const json& value, const std::string& pointer, const std::string& parentPath,
            const KRVHostNode* parent, KRVHostNode& node) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    node._Pointer = pointer;
    o.Allow("note");
    if (!Name(o, node._Name)) return false;
    node._Path = parentPath.empty() ? node._Name : parentPath + "/" + node._Name;
    std::string kind;
    if (!o.String("kind", kind, true)) return false;
    bool found = false;
    for (const KindName& k : kKinds)
      if (kind == k._Name) {
        node._Kind = k._Kind;
        found = true;
      }
    if (!found) {
      std::string names;
      for (const KindName& k : kKinds) names += std::string(names.empty() ? "" : ", ") + k._Name;
      return _R.Fail(o.PointerOf("kind"),
                     "unknown kind \"" + kind + "\" (expected one of: " + names + ")");
    }
    const Kind k = node._Kind;
    if (!CheckPlace(o, node, parent)) return false;

    if (k != Kind::Set && k != Kind::Product && k != Kind::RepOccurrence && k != Kind::Part &&
        k != Kind::Object && k != Kind::DMUValidation) {
      if (!Shown(o, node)) return false;
    }
    switch (k) {
      case Kind::Set:
        if (!o.Bool("displayEnabled", node._DisplayEnabled) || !o.Bool("light", node._Light) ||
            !o.StringArray("include", node._Include) || !o.String("activeView", node._ActiveView))
          return false;
        break;
      case Kind::Annotation:
      case Kind::Tolerance:
      case Kind::Dimension:
        if (!AnnotationKeys(o, node)) return false;
        break;
      case Kind::View:
        if (!o.StringArray("elements", node._Elements)) return false;
        if (const json* plane = o.Take("plane"))
          if (!Plane(*plane, o.PointerOf("plane"), node)) return false;
        break;
      case Kind::Capture: {
        if (!o.StringArray("elements", node._Elements) || !o.String("activeView", node._ActiveView))
          return false;
        if (const json* camera = o.Take("camera")) {
          node._Camera.emplace();
          if (!Camera(*camera, o.PointerOf("camera"), *node._Camera)) return false;
        }
        long long mode = 0;
        if (o.Has("viewMode")) {
          if (!o.Integer("viewMode", mode, 0, 0xFFFF)) return false;
          node._ViewMode = mode;
        }
        bool clipping = false;
        if (o.Has("clipping")) {
          if (!o.Bool("clipping", clipping)) return false;
          node._Clipping = clipping;
        }
        break;
      }
      case Kind::Part:
        if (!o.String("plmObject", node._PLMObject)) return false;
        break;
      case Kind::DMUValidation:
        if (!o.StringArray("objects", node._Objects) || !o.String("className", node._ClassName))
          return false;
        break;
      case Kind::Object:
        if (!o.String("lateType", node._LateType, true) || !o.StringArray("facets", node._Facets))
          return false;
        break;
      default:
        break;
    }

    if (k != Kind::Product && k != Kind::RepOccurrence && k != Kind::Part && k != Kind::Set &&
        k != Kind::DMUValidation) {
      if (const json* tooltip = o.Take("tooltip")) {
        node._Tooltip.emplace();
        if (!Tooltip(*tooltip, o.PointerOf("tooltip"), *node._Tooltip)) return false;
      }
    }

    if (IsStructure(k) || k == Kind::Set) {
      if (const json* children = o.Take("children")) {
        const std::string at = o.PointerOf("children");
        if (!_R.Array(*children, at)) return false;
        for (size_t i = 0; i < children->size(); ++i) {
          node._Children.emplace_back();
          if (!Node((*children)[i], KRVHostPointer(at, i), node._Path, &node,
                    node._Children.back()))
            return false;
        }
      }
    }
    return o.Finish();
  }

  // Where each kind may stand: sets under the product structure, their content under sets.
  bool CheckPlace(Object& o, const KRVHostNode& node, const KRVHostNode* parent) {
    const Kind k = node._Kind;
    std::string where;
    if (!parent) {
      if (!IsStructure(k) && k != Kind::DMUValidation) where = "at the top of the model";
    } else if (parent->_Kind == Kind::Set) {
      if (!IsSetMember(k)) where = "in a set";
    } else if (IsSetMember(k)) {
      where = std::string("in a ") + NameOf(parent->_Kind);
    }
    if (where.empty()) return true;
    return _R.Fail(o.PointerOf("kind"), std::string("a ") + NameOf(k) + " cannot stand " + where +
                                            (IsSetMember(k) ? " (it belongs in a set)" : ""));
  }

  bool Shown(Object& o, KRVHostNode& node) {
    bool shown = true;
    if (o.Has("shown") && o.Has("showAttribute"))
      return _R.Fail(o.PointerOf("showAttribute"), "give \"shown\" or \"showAttribute\", not both");
    if (o.Has("shown")) {
      if (!o.Bool("shown", shown)) return false;
      node._ShowAttribute = shown ? 0 : 1;
    }
    long long attribute = 0;
    if (o.Has("showAttribute")) {
      if (!o.Integer("showAttribute", attribute, 0, kIntMax)) return false;
      node._ShowAttribute = static_cast<int>(attribute);
    }
    o.Allow("shown");
    o.Allow("showAttribute");
    return true;
  }

  bool AnnotationKeys(Object& o, KRVHostNode& node) {
    if (!o.String("lateType", node._LateType) || !o.StringArray("facets", node._Facets) ||
        !o.Bool("default", node._Default) || !o.String("type", node._TypeName) ||
        !o.String("supertype", node._SuperTypeName))
      return false;
    if (node._Kind == Kind::Tolerance && !o.Number("zone", node._Zone, true)) return false;
    if (node._Kind == Kind::Dimension) {
      const json* limits = o.Take("limits");
      if (!limits) return _R.Fail(o.Pointer(), "missing key \"limits\"");
      const std::string at = o.PointerOf("limits");
      if (!_R.Array(*limits, at)) return false;
      if (limits->size() != 2)
        return _R.Fail(at, "expected two numbers [lower, upper], found " +
                               std::to_string(limits->size()) + " values");
      if (!_R.Number((*limits)[0], KRVHostPointer(at, 0), node._Lower) ||
          !_R.Number((*limits)[1], KRVHostPointer(at, 1), node._Upper))
        return false;
      if (!o.Bool("angular", node._Angular)) return false;
      double nominal = 0.0;
      if (o.Has("value")) {
        if (!o.Number("value", nominal)) return false;
        node._Value = nominal;
      }
    }
    if (const json* ttrs = o.Take("ttrs")) {
      Object t(_R, *ttrs, o.PointerOf("ttrs"));
      if (!t.Valid()) return false;
      node._TTRS.emplace();
      node._TTRS->_Pointer = t.Pointer();
      t.Allow("note");
      if (!Name(t, node._TTRS->_Name) || !t.StringArray("geometry", node._TTRS->_Geometry) ||
          !t.Finish())
        return false;
    }
    return true;
  }

  bool Tooltip(const json& value, const std::string& pointer, KRVHostTooltip& tooltip) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    o.Allow("note");
    const std::pair<const char*, std::optional<std::string>*> texts[] = {
        {"limitsName", &tooltip._LimitsName},
        {"secondText", &tooltip._SecondText},
        {"text", &tooltip._Text},
        {"flagNote", &tooltip._FlagNote},
        {"hyperlinks", &tooltip._Hyperlinks},
        {"noteText", &tooltip._Note},
        {"onDemand", &tooltip._OnDemand}};
    for (const auto& [key, out] : texts) {
      if (!o.Has(key)) continue;
      std::string text;
      if (!o.String(key, text)) return false;
      *out = text;
    }
    if (!o.StringArray("urls", tooltip._URLs)) return false;
    if (const json* limits = o.Take("limits")) {
      const std::string at = o.PointerOf("limits");
      if (!_R.Array(*limits, at)) return false;
      if (limits->size() != 2)
        return _R.Fail(at, "expected two numbers [lower, upper], found " +
                               std::to_string(limits->size()) + " values");
      std::array<double, 2> values{};
      if (!_R.Number((*limits)[0], KRVHostPointer(at, 0), values[0]) ||
          !_R.Number((*limits)[1], KRVHostPointer(at, 1), values[1]))
        return false;
      tooltip._Limits = values;
    }
    return o.Finish();
  }

  bool Plane(const json& value, const std::string& pointer, KRVHostNode& node) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    std::array<double, 9> plane{0, 0, 0, 1, 0, 0, 0, 1, 0};
    const char* keys[] = {"origin", "first", "second"};
    for (int i = 0; i < 3; ++i)
      if (const json* v = o.Take(keys[i]))
        if (!_R.Vector3(*v, o.PointerOf(keys[i]), plane.data() + 3 * i)) return false;
    node._Plane = plane;
    return o.Finish();
  }

  bool SettingValue(const json& value, const std::string& pointer, KRVHostSettingValue& out) {
    out._Pointer = pointer;
    if (value.is_boolean()) {
      out._Value = value.get<bool>();
    } else if (value.is_number_integer()) {
      long long v = 0;
      if (!_R.Integer(value, pointer, v, kIntMin, kIntMax)) return false;
      out._Value = static_cast<int>(v);
    } else if (value.is_number_float()) {
      double v = 0;
      if (!_R.Number(value, pointer, v)) return false;
      out._Value = v;
    } else if (value.is_string()) {
      out._Value = value.get<std::string>();
    } else {
      return _R.Fail(pointer, std::string("expected an integer, a number, true or false, or a "
                                          "string, found ") +
                                  KRVHostTypeName(value));
    }
    return true;
  }

  bool Repositories(const json& value, const std::string& pointer,
                    std::map<std::string, std::map<std::string, KRVHostSettingValue>>& out) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string at = o.PointerOf(it.key());
      Object attributes(_R, it.value(), at);
      if (!attributes.Valid()) return false;
      auto& repository = out[it.key()];
      for (auto a = it.value().begin(); a != it.value().end(); ++a)
        if (!SettingValue(a.value(), KRVHostPointer(at, a.key()), repository[a.key()]))
          return false;
    }
    return true;
  }

  bool Strings(const json& value, const std::string& pointer,
               std::map<std::string, std::string>& out) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    for (auto it = value.begin(); it != value.end(); ++it)
      if (!_R.String(it.value(), o.PointerOf(it.key()), out[it.key()])) return false;
    return true;
  }

  bool Editor(const json& value, const std::string& pointer, KRVHostEditor& editor) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    editor._Pointer = pointer;
    o.Allow("note");
    if (!Name(o, editor._Name) || !o.String("uiActive", editor._UIActive)) return false;
    if (const json* window = o.Take("window")) {
      Object w(_R, *window, o.PointerOf("window"));
      if (!w.Valid()) return false;
      w.Allow("note");
      if (const json* camera = w.Take("camera"))
        if (!Camera(*camera, w.PointerOf("camera"), editor._Camera)) return false;
      long long mode = 0;
      if (!w.Integer("viewMode", mode, 0, 0xFFFF)) return false;
      editor._ViewMode = static_cast<unsigned int>(mode);
      if (const json* at = w.Take("pointer"))
        if (!Point(*at, w.PointerOf("pointer"), editor._PointerX, editor._PointerY)) return false;
      if (!w.Finish()) return false;
    }
    return o.Finish();
  }

  bool Point(const json& value, const std::string& pointer, int& x, int& y) {
    if (!_R.Array(value, pointer)) return false;
    if (value.size() != 2)
      return _R.Fail(pointer, "expected two integers [x, y], found " +
                                  std::to_string(value.size()) + " values");
    long long vx = 0, vy = 0;
    if (!_R.Integer(value[0], KRVHostPointer(pointer, 0), vx, 0, 100000) ||
        !_R.Integer(value[1], KRVHostPointer(pointer, 1), vy, 0, 100000))
      return false;
    x = static_cast<int>(vx);
    y = static_cast<int>(vy);
    return true;
  }

  bool Header(const json& value, const std::string& pointer, KRVHostHeader& header) {
    Object o(_R, value, pointer);
    if (!o.Valid()) return false;
    header._Pointer = pointer;
    o.Allow("note");
    return Name(o, header._Name) && o.String("command", header._Command, true) &&
           o.Bool("argument", header._Argument) && o.Finish();
  }

  bool Scene(const json& root, KRVHostScene& scene) {
    Object o(_R, root, "");
    if (!o.Valid()) return false;
    o.Allow("note");
    if (!o.String("description", scene._Description)) return false;
    if (const json* host = o.Take("host")) {
      Object h(_R, *host, o.PointerOf("host"));
      if (!h.Valid() || !h.Bool("phase2UILevel", scene._Phase2UILevel) ||
          !h.String("mode", scene._HostMode) ||
          !h.Bool("developmentStage", scene._DevelopmentStage) ||
          !h.Bool("selectionCheck", scene._SelectionCheck) ||
          !h.Integer("maxSelection", scene._MaxSelection, 1, 1000000))
        return false;
      if (scene._HostMode != "standard" && scene._HostMode != "productNavigation3D" &&
          scene._HostMode != "viewerPlayer" && scene._HostMode != "viewerPlayerLite")
        return _R.Fail(h.PointerOf("mode"),
                       "unknown host mode \"" + scene._HostMode +
                           "\" (expected one of: standard, productNavigation3D, viewerPlayer, "
                           "viewerPlayerLite)");
      h.Allow("note");
      if (!h.Finish()) return false;
    }
    if (const json* frame = o.Take("frame")) {
      Object f(_R, *frame, o.PointerOf("frame"));
      f.Allow("note");
      if (!f.Valid() || !f.String("workbench", scene._Workbench) ||
          !f.String("workshop", scene._Workshop) || !f.Finish())
        return false;
    }
    if (const json* editors = o.Take("editors")) {
      const std::string at = o.PointerOf("editors");
      if (!_R.Array(*editors, at)) return false;
      if (editors->empty()) return _R.Fail(at, "expected at least one editor");
      for (size_t i = 0; i < editors->size(); ++i) {
        scene._Editors.emplace_back();
        if (!Editor((*editors)[i], KRVHostPointer(at, i), scene._Editors.back())) return false;
        for (size_t j = 0; j + 1 < scene._Editors.size(); ++j)
          if (scene._Editors[j]._Name == scene._Editors.back()._Name)
            return _R.Fail(KRVHostPointer(KRVHostPointer(at, i), "name"),
                           "the editor name \"" + scene._Editors.back()._Name + "\" is taken");
      }
    }
    if (const json* v = o.Take("environment"))
      if (!Strings(*v, o.PointerOf("environment"), scene._Environment)) return false;
    if (const json* v = o.Take("settings"))
      if (!Repositories(*v, o.PointerOf("settings"), scene._Settings)) return false;
    if (const json* v = o.Take("preferences"))
      if (!Repositories(*v, o.PointerOf("preferences"), scene._Preferences)) return false;
    if (const json* v = o.Take("catalogs")) {
      const std::string at = o.PointerOf("catalogs");
      Object c(_R, *v, at);
      if (!c.Valid()) return false;
      for (auto it = v->begin(); it != v->end(); ++it)
        if (!Strings(it.value(), c.PointerOf(it.key()), scene._Catalogs[it.key()])) return false;
    }
    if (const json* v = o.Take("headers")) {
      const std::string at = o.PointerOf("headers");
      if (!_R.Array(*v, at)) return false;
      for (size_t i = 0; i < v->size(); ++i) {
        scene._Headers.emplace_back();
        if (!Header((*v)[i], KRVHostPointer(at, i), scene._Headers.back())) return false;
      }
    }
    if (const json* v = o.Take("model")) {
      const std::string at = o.PointerOf("model");
      if (!_R.Array(*v, at)) return false;
      for (size_t i = 0; i < v->size(); ++i) {
        scene._Roots.emplace_back();
        if (!Node((*v)[i], KRVHostPointer(at, i), "", nullptr, scene._Roots.back())) return false;
      }
    }
    if (const json* v = o.Take("script"))
      if (!Steps(*v, o.PointerOf("script"), scene._Script)) return false;
    return o.Finish();
  }

  bool Steps(const json& value, const std::string& pointer, KRVHostScript& script) {
    if (!_R.Array(value, pointer)) return false;
    script._File = _R.Document().File();
    for (size_t i = 0; i < value.size(); ++i) {
      script._Steps.emplace_back();
      if (!Step(value[i], KRVHostPointer(pointer, i), script._Steps.back())) return false;
    }
    return true;
  }

  bool Step(const json& value, const std::string& pointer, KRVHostStep& step);

 private:
  bool PathList(const json& value, const std::string& pointer, std::vector<std::string>& out) {
    if (value.is_string()) {
      out = {value.get<std::string>()};
    } else if (!_R.StringArray(value, pointer, out)) {
      return false;
    }
    for (size_t i = 0; i < out.size(); ++i)
      if (out[i].empty())
        return _R.Fail(value.is_string() ? pointer : KRVHostPointer(pointer, i),
                       "expected a path, found \"\"");
    return true;
  }

  KRVHostReader& _R;
};

const char* const kStepKeys[] = {"select",     "preselect",   "start",     "click",    "pick",
                                 "press",      "choose",      "advance",   "pointer",  "setting",
                                 "preference", "environment", "workbench", "workshop", "editor",
                                 "report",     "expect"};

bool SceneReader::Step(const json& value, const std::string& pointer, KRVHostStep& step) {
  Object o(_R, value, pointer);
  if (!o.Valid()) return false;
  step._File = _R.Document().File();
  step._Pointer = pointer;
  o.Allow("note");
  std::string action;
  for (const char* key : kStepKeys) {
    if (!o.Has(key)) continue;
    if (!action.empty())
      return _R.Fail(o.PointerOf(key), "a step does one thing; this one has both \"" + action +
                                           "\" and \"" + key + "\"");
    action = key;
  }
  if (action.empty()) {
    std::string keys;
    for (const char* key : kStepKeys) keys += std::string(keys.empty() ? "" : ", ") + key;
    for (auto it = value.begin(); it != value.end(); ++it)
      if (it.key() != "note")
        return _R.Fail(o.PointerOf(it.key()),
                       "unknown step \"" + it.key() + "\" (expected one of: " + keys + ")");
    return _R.Fail(pointer, "empty step (expected one of: " + keys + ")");
  }
  const json& v = *o.Take(action);
  const std::string at = o.PointerOf(action);
  using K = KRVHostStep::Kind;
  if (action == "select") {
    step._Kind = K::Select;
    if (!PathList(v, at, step._Paths)) return false;
  } else if (action == "preselect" || action == "pick") {
    step._Kind = action == "pick" ? K::Pick : K::Preselect;
    if (!(action == "preselect" && v.is_null())) {
      std::string path;
      if (!_R.String(v, at, path)) return false;
      if (path.empty()) return _R.Fail(at, "expected a path, found \"\"");
      step._Paths = {path};
    }
  } else if (action == "start") {
    step._Kind = K::Start;
    if (!_R.String(v, at, step._Name) || !o.Bool("argument", step._Argument)) return false;
    if (step._Name.empty()) return _R.Fail(at, "expected a command class name, found \"\"");
  } else if (action == "click") {
    step._Kind = K::Click;
    if (!_R.String(v, at, step._Name)) return false;
  } else if (action == "press") {
    step._Kind = K::Press;
    if (!_R.String(v, at, step._Control) || !o.String("dialog", step._Name, true)) return false;
  } else if (action == "choose") {
    step._Kind = K::Choose;
    if (v.is_string()) {
      step._LineText = v.get<std::string>();
    } else {
      long long line = 0;
      if (!v.is_number_integer() && !v.is_number_unsigned())
        return _R.Fail(at, std::string("expected a line: its text or its position from 0, "
                                       "found ") +
                               KRVHostTypeName(v));
      if (!_R.Integer(v, at, line, 0, kIntMax)) return false;
      step._Line = line;
    }
    if (!o.String("dialog", step._Name, true) || !o.String("list", step._Control, true))
      return false;
  } else if (action == "advance") {
    step._Kind = K::Advance;
    if (!_R.Integer(v, at, step._Milliseconds, 0, kMaxAdvance)) return false;
  } else if (action == "pointer") {
    step._Kind = K::Pointer;
    if (!Point(v, at, step._X, step._Y)) return false;
  } else if (action == "setting" || action == "preference") {
    step._Kind = K::Setting;
    step._Preference = action == "preference";
    if (!_R.String(v, at, step._Name) || !o.String("attribute", step._Control, true)) return false;
    const json* value = o.Take("value");
    if (!value) return _R.Fail(pointer, "missing key \"value\"");
    KRVHostSettingValue setting;
    if (!SettingValue(*value, o.PointerOf("value"), setting)) return false;
    step._Value = setting._Value;
  } else if (action == "environment") {
    step._Kind = K::Environment;
    Object e(_R, v, at);
    if (!e.Valid()) return false;
    if (v.empty()) return _R.Fail(at, "expected at least one variable");
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (it.value().is_null()) {
        step._Variables.emplace_back(it.key(), std::nullopt);
        continue;
      }
      std::string text;
      if (!it.value().is_string())
        return _R.Fail(e.PointerOf(it.key()),
                       std::string("expected a string, or null to unset, found ") +
                           KRVHostTypeName(it.value()));
      _R.String(it.value(), e.PointerOf(it.key()), text);
      step._Variables.emplace_back(it.key(), text);
    }
  } else if (action == "workbench" || action == "workshop" || action == "editor") {
    step._Kind = action == "workbench"  ? K::Workbench
                 : action == "workshop" ? K::Workshop
                                        : K::Editor;
    if (!_R.String(v, at, step._Name)) return false;
  } else if (action == "report") {
    step._Kind = K::Report;
    if (!_R.String(v, at, step._Name)) return false;
  } else if (action == "expect") {
    step._Kind = K::Expect;
    Object e(_R, v, at);
    if (!e.Valid()) return false;
    if (v.empty()) return _R.Fail(at, "expected at least one part of the report to compare");
    step._Expected = v;
  }
  return o.Finish();
}

bool Parse(std::string_view text, const std::string& file, KRVHostDocument& document,
           KRVHostError& error) {
  return document.Parse(text, file, error);
}

}  // namespace

const char* KRVHostStepKeyword(KRVHostStep::Kind kind) {
  using K = KRVHostStep::Kind;
  switch (kind) {
    case K::Select:
      return "select";
    case K::Preselect:
      return "preselect";
    case K::Start:
      return "start";
    case K::Click:
      return "click";
    case K::Pick:
      return "pick";
    case K::Press:
      return "press";
    case K::Choose:
      return "choose";
    case K::Advance:
      return "advance";
    case K::Pointer:
      return "pointer";
    case K::Setting:
      return "setting";
    case K::Environment:
      return "environment";
    case K::Workbench:
      return "workbench";
    case K::Workshop:
      return "workshop";
    case K::Editor:
      return "editor";
    case K::Report:
      return "report";
    case K::Expect:
      return "expect";
  }
  return "?";
}

bool KRVHostSceneReader::ReadScene(std::string_view text, const std::string& file,
                                   KRVHostScene& scene, KRVHostError& error) {
  auto document = std::make_shared<KRVHostDocument>();
  if (!Parse(text, file, *document, error)) return false;
  KRVHostReader reader(*document, error);
  SceneReader scenes(reader);
  scene = KRVHostScene{};
  scene._File = file;
  scene._pDocument = document;
  scene._Script._pDocument = document;
  return scenes.Scene(document->Root(), scene) && !reader.Failed();
}

bool KRVHostSceneReader::ReadScript(std::string_view text, const std::string& file,
                                    KRVHostScript& script, KRVHostError& error) {
  auto document = std::make_shared<KRVHostDocument>();
  if (!Parse(text, file, *document, error)) return false;
  KRVHostReader reader(*document, error);
  SceneReader scenes(reader);
  script = KRVHostScript{};
  script._pDocument = document;
  Object o(reader, document->Root(), "");
  if (!o.Valid()) return false;
  o.Allow("note");
  const nlohmann::json* steps = o.Take("script");
  if (!steps) return reader.Fail("", "missing key \"script\"");
  return scenes.Steps(*steps, "/script", script) && o.Finish();
}

bool KRVHostSceneReader::ReadFile(const std::string& path, std::string& text, KRVHostError& error) {
  error = KRVHostError{};
  error._File = path;
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error._Message = "this is a directory, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error._Message = "cannot open the file";
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    error._Message = "cannot read the file";
    return false;
  }
  text = content.str();
  return true;
}
