/*
 * Turns scene and script text into the structs a session is built from, checking as it goes.
 * ReadScene and ReadScript parse the text into a shared document, then a SceneReader walks the
 * JSON top down: Scene hands the larger sections to Named, Node, Strings, Repositories or Steps,
 * which fill the output in place. A refused value makes its method return false and the callers
 * pass that up, so the output may be left half filled. The structs keep raw pointers into the
 * document, so the scene and the script each hold a share of it.
 */
#include "KRVHostSceneReader.h"

#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "KRVHostAttribute.h"
#include "KRVHostJson.h"
#include "KRVHostStepRow.h"
#include "KRVHostValues.h"

namespace {

using json = nlohmann::json;
using Object = KRVHostReader::Object;

// "a product", "an annotation".
std::string A(std::string_view name) {
  const bool vowel =
      !name.empty() && std::string_view("aeiou").find(name[0]) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(name);
}

// "a product, a part or an object", for where a kind may stand.
std::string Places(const KRVStandInKind& kind) {
  std::vector<std::string> places;
  // An empty parent name stands for the top of the model. A parent that is not in the kind table,
  // or is not _Named, is left out, since a scene could not name it.
  for (const char* parent : kind._Parents) {
    const KRVStandInKind* parentKind = KRVStandInKind::Find(parent);
    if (!*parent)
      places.emplace_back("the top of the model");
    else if (parentKind && parentKind->_Named)
      places.push_back(A(parent));
  }
  std::string text;
  // The last place is joined with "or", the earlier ones with commas: three places give "x, y or
  // z", two give "x or y", one stands alone.
  for (size_t i = 0; i < places.size(); ++i)
    text += (i == 0 ? "" : i + 1 == places.size() ? " or " : ", ") + places[i];
  return text;
}

// Methods that read an object with fixed keys wrap it in an Object, take the keys they know and
// end with Finish. Those that read a map of free names (Strings, Repositories) loop over the
// members instead and do not call Finish.
class SceneReader {
 public:
  explicit SceneReader(KRVHostReader& reader) : _R(reader) {}

  // A node: its name and kind, where it may stand (the kind table), the keys its kind takes
  // (the attribute table), and its children when its kind holds any.
  bool Node(const json& value, const KRVHostNode* parent, KRVHostNode& node) {
    Object o(_R, value);
    if (!o.Valid() || !o.Note()) return false;
    // Points into the parsed document, so it is valid only while that document is held and its
    // "model" part has not been released.
    node._pAt = &value;
    const json* name = o.Take("name");
    if (!name) return o.Missing("name");
    if (!KRVHostReadName(_R, *name, node._Name)) return false;
    const json* kindValue = o.Take("kind");
    if (!kindValue) return o.Missing("kind");
    std::string kindName;
    if (!_R.Read(*kindValue, kindName)) return false;
    const KRVStandInKind* kind = KRVStandInKind::Find(kindName);
    // A kind that exists in the table but is not _Named is refused just like an unknown one.
    if (!kind || !kind->_Named)
      return _R.Fail(*kindValue, "unknown kind " + KRVHostQuote(kindName) + " (expected one of: " +
                                     KRVHostJoin(KRVStandInKind::Names()) + ")");
    // Set before the children are read: each child looks at its parent's _pKind to check where it
    // may stand.
    node._pKind = kind;
    const char* parentKind = parent ? parent->_pKind->_Name : "";
    if (!kind->StandsUnder(parentKind))
      return _R.Fail(*kindValue, A(kind->_Name) + " cannot stand " +
                                     (parent ? "in " + A(parent->_pKind->_Name)
                                             : std::string("at the top of the model")) +
                                     " (it belongs in " + Places(*kind) + ")");

    // Attributes are read in table order, not in the order of the file. Each _Read is handed the
    // node with its name, its kind and the values stored so far.
    for (const KRVHostAttribute* attribute : KRVHostAttribute::Of(*kind)) {
      const json* at = o.Take(attribute->_Key);
      if (!at) {
        if (attribute->_Required) return o.Missing(attribute->_Key);
        continue;
      }
      // The error is placed at the key whose row names the other one, so for a pair it is enough
      // that one of the two rows sets _Excludes.
      if (attribute->_Excludes && o.Has(attribute->_Excludes))
        return _R.FailKey(*at, "give " + KRVHostQuote(attribute->_Key) + " or " +
                                   KRVHostQuote(attribute->_Excludes) + ", not both");
      std::any read;
      if (!attribute->_Read(_R, *at, node, read)) return false;
      // For a row of phase Read, _Read has done all the work and nothing is stored, so Find
      // returns null for its key even when the node was given it.
      if (attribute->_Phase != KRVHostAttribute::Phase::Read)
        node._Values.push_back({attribute, at, std::move(read)});
    }

    // For a kind that holds no children the key is not taken, which leaves a stray "children" to
    // Finish.
    if (!kind->Children().empty()) {
      if (const json* children = o.Take("children")) {
        if (!_R.Array(*children)) return false;
        // Reserving up front keeps finished subtrees from being moved as their siblings are added.
        node._Children.reserve(children->size());
        for (const json& child : *children) {
          node._Children.emplace_back();
          // Recursion goes as deep as the model is nested. The child is built in place, so a
          // failure leaves it in the vector partly read.
          if (!Node(child, &node, node._Children.back())) return false;
        }
      }
    }
    return o.Finish();
  }

  // Reads repository -> attribute -> value. The names are free, so "note" is an ordinary name
  // here, and a repository given as {} still gets an entry with no attributes.
  bool Repositories(const json& value,
                    std::map<std::string, std::map<std::string, KRVHostSettingValue>>& out) {
    Object o(_R, value);
    if (!o.Valid()) return false;
    for (auto it = value.begin(); it != value.end(); ++it) {
      Object attributes(_R, it.value());
      if (!attributes.Valid()) return false;
      auto& repository = out[it.key()];
      for (auto a = it.value().begin(); a != it.value().end(); ++a)
        if (!KRVHostReadSetting(_R, a.value(), repository[a.key()])) return false;
    }
    return true;
  }

  // Reads a flat map of texts. The entry is made before its value is read, so a refused value
  // leaves its key behind in `out`.
  bool Strings(const json& value, std::map<std::string, std::string>& out) {
    Object o(_R, value);
    if (!o.Valid()) return false;
    for (auto it = value.begin(); it != value.end(); ++it)
      if (!_R.Read(it.value(), out[it.key()])) return false;
    return true;
  }

  // Only "name" is required. Without "window", or without one of its keys, the defaults of
  // KRVHostEditor stand: a 3D window with the pointer at 0, 0.
  bool Editor(const json& value, KRVHostEditor& editor) {
    Object o(_R, value);
    if (!o.Valid() || !o.Note()) return false;
    editor._pAt = &value;
    const json* name = o.Take("name");
    if (!name) return o.Missing("name");
    if (!KRVHostReadName(_R, *name, editor._Name) || !o.Get("uiActive", editor._UIActive))
      return false;
    if (const json* window = o.Take("window")) {
      Object w(_R, *window);
      if (!w.Valid() || !w.Note()) return false;
      if (const json* camera = w.Take("camera"))
        if (!KRVHostReadCamera(_R, *camera, editor._Camera)) return false;
      int mode = 0;
      if (!w.Get("viewMode", mode, 0LL, 0xFFFFLL)) return false;
      // The lower bound of 0 keeps negative numbers out, so the cast cannot wrap; an absent key
      // leaves 0.
      editor._ViewMode = static_cast<unsigned int>(mode);
      if (const json* at = w.Take("pointer"))
        if (!KRVHostReadPoint(_R, *at, editor._PointerX, editor._PointerY)) return false;
      if (const json* at = w.Take("type")) {
        std::string type;
        if (!_R.Read(*at, type)) return false;
        // The match is exact, so "2d" is refused.
        if (type != "3D" && type != "2D")
          return _R.Fail(*at, "expected \"3D\" or \"2D\", found " + KRVHostQuote(type));
        editor._Sheet = type == "2D";
      }
      if (!w.Finish()) return false;
    }
    return o.Finish();
  }

  // A header is one of two forms: a check header with its workshop, or a command with an optional
  // argument.
  bool Header(const json& value, KRVHostHeader& header) {
    Object o(_R, value);
    if (!o.Valid() || !o.Note()) return false;
    header._pAt = &value;
    const json* name = o.Take("name");
    if (!name) return o.Missing("name");
    if (!KRVHostReadName(_R, *name, header._Name)) return false;
    // A check header of the annotation workbench names its workshop instead of a command.
    if (const json* workshop = o.Take("checkHeader")) {
      if (o.Has("command") || o.Has("argument"))
        return _R.Fail(*workshop, "a check header takes no \"command\" or \"argument\"");
      // The optional must hold a string before Read can fill it; that it holds one is also what
      // marks the header as a check header.
      header._CheckWorkshop.emplace();
      return _R.Read(*workshop, *header._CheckWorkshop) && o.Finish();
    }
    return o.Need("command", header._Command) && o.Get("argument", header._Argument) && o.Finish();
  }

  // Each element of an array of named things, with a name taken twice refused (at the name).
  template <class T, class ReadOne>
  bool Named(const json& value, std::vector<T>& out, const char* what, ReadOne readOne) {
    if (!_R.Array(value)) return false;
    std::unordered_set<std::string> names;
    out.reserve(value.size());
    for (const json& item : value) {
      out.emplace_back();
      if (!(this->*readOne)(item, out.back())) return false;
      if (!names.insert(out.back()._Name).second)
        return _R.Fail(
            *KRVHostMember(item, "name"),
            std::string("the ") + what + " name " + KRVHostQuote(out.back()._Name) + " is taken");
    }
    return true;
  }

  // Sections are read in the order written here, whatever their order in the file, so a bad "host"
  // is reported before a bad "model". An absent section leaves the defaults of KRVHostScene.
  bool Scene(const json& root, KRVHostScene& scene) {
    Object o(_R, root);
    if (!o.Valid() || !o.Note() || !o.Get("description", scene._Description)) return false;
    if (const json* host = o.Take("host")) {
      Object h(_R, *host);
      std::string mode;
      if (!h.Valid() || !h.Note() || !h.Get("phase2UILevel", scene._Phase2UILevel) ||
          !h.Get("mode", mode) || !h.Get("developmentStage", scene._DevelopmentStage) ||
          !h.Get("selectionCheck", scene._SelectionCheck) ||
          !h.Get("annotationWorkbench", scene._AnnotationWorkbench) ||
          !h.Get("maxSelection", scene._MaxSelection, 1LL, 1000000LL) ||
          !h.Get("cappingOperator", scene._CappingOperator) ||
          !h.Get("lightMode", scene._LightMode) || !h.Get("balloons", scene._Balloons) ||
          !h.Get("lightFullHighlight", scene._LightFullHighlight))
        return false;
      std::vector<std::string> modes(KRVFrmHostMode::Names().begin(),
                                     KRVFrmHostMode::Names().end());
      // Without "mode" the Standard default stays. Testing for the key and not for an empty string
      // means that "mode": "" is looked up like other names.
      if (h.Has("mode") && !KRVFrmHostMode::FromName(mode, scene._HostMode))
        return _R.Fail(*KRVHostMember(*host, "mode"),
                       "unknown host mode " + KRVHostQuote(mode) +
                           " (expected one of: " + KRVHostJoin(modes) + ")");
      if (!h.Finish()) return false;
    }
    if (const json* frame = o.Take("frame")) {
      Object f(_R, *frame);
      if (!f.Valid() || !f.Note() || !f.Get("workbench", scene._Workbench) ||
          !f.Get("workshop", scene._Workshop) || !f.Finish())
        return false;
    }
    if (const json* workshops = o.Take("annotationWorkshops")) {
      scene._pAnnotationWorkshops = workshops;
      if (!_R.Read(*workshops, scene._AnnotationWorkshops)) return false;
    }
    if (const json* editors = o.Take("editors")) {
      if (!Named(*editors, scene._Editors, "editor", &SceneReader::Editor)) return false;
      // Leaving "editors" out is accepted and gives an empty list; writing it as [] is an error.
      if (editors->empty()) return _R.Fail(*editors, "expected at least one editor");
    }
    if (const json* v = o.Take("environment"))
      if (!Strings(*v, scene._Environment)) return false;
    if (const json* v = o.Take("settings"))
      if (!Repositories(*v, scene._Settings)) return false;
    if (const json* v = o.Take("preferences"))
      if (!Repositories(*v, scene._Preferences)) return false;
    if (const json* v = o.Take("catalogs")) {
      Object c(_R, *v);
      if (!c.Valid()) return false;
      // Two levels, catalog -> key -> text: the outer names are walked here and Strings reads each
      // inner map. "resources" below works the same way.
      for (auto it = v->begin(); it != v->end(); ++it)
        if (!Strings(it.value(), scene._Catalogs[it.key()])) return false;
    }
    if (const json* v = o.Take("resources")) {
      Object c(_R, *v);
      if (!c.Valid()) return false;
      for (auto it = v->begin(); it != v->end(); ++it)
        if (!Strings(it.value(), scene._Resources[it.key()])) return false;
    }
    if (const json* v = o.Take("headers"))
      if (!Named(*v, scene._Headers, "header", &SceneReader::Header)) return false;
    if (const json* v = o.Take("model")) {
      if (!_R.Array(*v)) return false;
      scene._Roots.reserve(v->size());
      for (const json& root : *v) {
        scene._Roots.emplace_back();
        // A null parent makes Node check the kind against the empty parent name, so only kinds
        // that may stand at the top get through.
        if (!Node(root, nullptr, scene._Roots.back())) return false;
      }
    }
    if (const json* v = o.Take("script"))
      if (!Steps(*v, scene._Script)) return false;
    return o.Finish();
  }

  // Reads the steps of a scene or of a script file alike; _File is taken from the reader's
  // document, so it names whichever of the two holds the steps.
  bool Steps(const json& value, KRVHostScript& script) {
    if (!_R.Array(value)) return false;
    script._File = _R.Document().File();
    script._Steps.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      script._Steps.emplace_back();
      // Counted from 0, the position in the array.
      script._Steps.back()._Index = i;
      if (!Step(value[i], script._Steps.back())) return false;
    }
    return true;
  }

  // A step: exactly one action key of the step table, read by its row.
  bool Step(const json& value, KRVHostStep& step) {
    Object o(_R, value);
    if (!o.Valid() || !o.Note()) return false;
    step._pAt = &value;
    // The loop goes on after a match so that a second action key is found. With two, the error
    // points at the one later in the step table, not the one later in the file.
    for (const KRVHostStepRow& row : KRVHostStepRow::All()) {
      const json* at = KRVHostMember(value, row._Keyword);
      if (!at) continue;
      if (step._pRow)
        return _R.FailKey(*at, std::string("a step does one thing; this one has both \"") +
                                   step._pRow->_Keyword + "\" and \"" + row._Keyword + "\"");
      step._pRow = &row;
    }
    const std::string keywords = KRVHostJoin(KRVHostStepRow::Keywords());
    if (!step._pRow) {
      // Reached when no key is in the step table. A key other than "note" is reported as unknown;
      // a step that is {} or holds only a "note" falls through to the empty step error.
      for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "note")
          return _R.FailKey(it.value(), "unknown step " + KRVHostQuote(it.key()) +
                                            " (expected one of: " + keywords + ")");
      return _R.Fail(value, "empty step (expected one of: " + keywords + ")");
    }
    // The loop above found this key, so the result is used without a null test. The step's other
    // keys are left to the row's _Read, and then to Finish.
    const json& action = *o.Take(step._pRow->_Keyword);
    return step._pRow->_Read(_R, o, action, step._Action) && o.Finish();
  }

 private:
  KRVHostReader& _R;
};

}  // namespace

// The nodes hold pointers into the "model" part, so they go before it does. Swapping with an empty
// vector frees the storage, where clear() would keep the capacity.
void KRVHostScene::ReleaseModel() {
  std::vector<KRVHostNode>().swap(_Roots);
  if (_pDocument) _pDocument->Release("model");
}

// `scene` is reset only once the text has parsed, so a syntax error leaves it as it was. Scene and
// script share one document, so the steps stay valid if the script is moved elsewhere.
bool KRVHostSceneReader::ReadScene(std::string_view text, const std::string& file,
                                   KRVHostScene& scene, KRVHostError& error) {
  auto document = std::make_shared<KRVHostDocument>();
  if (!document->Parse(text, file, error)) return false;
  KRVHostReader reader(*document, error);
  SceneReader scenes(reader);
  scene = KRVHostScene{};
  scene._File = file;
  scene._pDocument = document;
  scene._Script._pDocument = document;
  // The second test also turns an error that the reader recorded into a failure when Scene itself
  // returned true.
  return scenes.Scene(document->Root(), scene) && !reader.Failed();
}

// A script file is an object with a required "script" array, the same key a scene uses. The script
// holds its own document, independent of the scene it is put into.
bool KRVHostSceneReader::ReadScript(std::string_view text, const std::string& file,
                                    KRVHostScript& script, KRVHostError& error) {
  auto document = std::make_shared<KRVHostDocument>();
  if (!document->Parse(text, file, error)) return false;
  KRVHostReader reader(*document, error);
  SceneReader scenes(reader);
  script = KRVHostScript{};
  script._pDocument = document;
  Object o(reader, document->Root());
  if (!o.Valid() || !o.Note()) return false;
  const json* steps = o.Take("script");
  if (!steps) return o.Missing("script");
  return scenes.Steps(*steps, script) && o.Finish();
}

bool KRVHostSceneReader::ReadFile(const std::string& path, std::string& text, KRVHostError& error) {
  error = KRVHostError{};
  error._File = path;
  std::error_code code;
  // The error_code overload does not throw; if the query fails it returns false and the open below
  // reports the problem. Directories are caught first because some platforms let a stream open
  // one.
  if (std::filesystem::is_directory(path, code)) {
    error._Message = "this is a directory, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error._Message = "cannot open the file";
    return false;
  }
  // Read at most one byte past the limit: a device that never ends (/dev/zero) or a file too
  // large is refused without reading it all.
  std::string content;
  char buffer[1 << 16];
  // The loop tests the bytes received, not the stream state, because the last short read sets
  // failbit yet delivers data: 70000 bytes arrive as 65536, then 4464, then 0. With <=, a file of
  // exactly the limit gets one more read, which tells it from a larger one.
  while (content.size() <= KRVHostMaxInputBytes && in.read(buffer, sizeof buffer).gcount() > 0)
    content.append(buffer, static_cast<size_t>(in.gcount()));
  // Reaching the end sets eofbit and failbit but not badbit, so this catches only a real read
  // error.
  if (in.bad()) {
    error._Message = "cannot read the file";
    return false;
  }
  if (content.size() > KRVHostMaxInputBytes) {
    error._Message = "the file holds more than " +
                     std::to_string(KRVHostMaxInputBytes / (1024 * 1024)) +
                     " MiB, the most a scene or a script may hold";
    return false;
  }
  // Assigned only on success; on a failure the caller's `text` is untouched.
  text = std::move(content);
  return true;
}
