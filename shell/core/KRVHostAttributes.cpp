/*
 * Defines, row by row, the keys a scene node may carry, and finds the rows a kind takes. A value
 * passes through two steps: a row's read function checks the JSON and leaves a typed value,
 * sometimes changing the node's kind or late type, and its apply function later puts that value on
 * the built object as facets, numbers, texts or relations. Link rows look other objects up in the
 * scene, so they need those objects built first; Read rows have no apply step. Apply errors are
 * placed at the JSON value concerned, so the JSON has to outlive both steps. A failing step leaves
 * what it has already written in place, so a failure has to end the building of the scene.
 */
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "KRV3DRep.h"
#include "KRVFrm3DCamera.h"
#include "KRVHostAttribute.h"
#include "KRVHostSession.h"
#include "KRVHostValues.h"
#include "KRVStandInCaptureDisplay.h"
#include "KRVStandInFacet.h"
#include "KRVStandInProductContext.h"
#include "KRVStandInRoles.h"
#include "KRVStandInScene.h"
#include "KRVStandInTPSViewAxis.h"
#include "KRVStandInTooltipItem.h"
#include "KRVStandInViewGeometry.h"

namespace {

using json = nlohmann::json;
using A = KRVHostAttribute;
using Phase = KRVHostAttribute::Phase;
using Paths = std::vector<std::string>;

using Kinds = std::vector<const char*>;

// The kinds that show and hide (they have visual properties), and the annotation kinds.
const Kinds kDisplayed = {"annotation", "tolerance", "dimension", "geometry",
                          "view",       "capture",   "note",      "light"};
// These lists are copied into the rows when the table is initialised, so they have to stay above
// it: within one source file, such objects are initialised in order of definition.
const Kinds kAnnotations = {"annotation", "tolerance", "dimension"};
// What a scene may show or hide: the displayed kinds and the structure nodes.
const Kinds kShowable = {"annotation", "tolerance", "dimension",     "geometry", "view", "capture",
                         "light",      "product",   "repOccurrence", "part",     "body"};

// Lists of cell identifiers, one per piece of geometry; null stands for a broken entry.
using GeometryLists = std::vector<std::optional<std::vector<int>>>;

// Keeps positions and tells an empty list from a broken one: [[11], null, []] gives a list holding
// 11, an entry without a list, and a list without identifiers.
bool ReadGeometryLists(KRVHostReader& r, const json& value, GeometryLists& out) {
  if (!r.Array(value)) return false;
  for (const json& entry : value) {
    // The entry is added before the null test so that a null keeps its place. The reference stays
    // good for the rest of the pass because `out` grows only at the start of the next one.
    std::optional<std::vector<int>>& ids = out.emplace_back();
    if (entry.is_null()) continue;
    if (!r.Array(entry)) return false;
    ids.emplace();
    // The bounds are given as long long, from 0 to the largest int, to match the reader's limits
    // rather than the element type.
    for (const json& id : entry)
      if (!r.Read(id, ids->emplace_back(), 0LL,
                  static_cast<long long>(std::numeric_limits<int>::max())))
        return false;
  }
  return true;
}

// Carries the same positions over to the library's collections: a null entry becomes a null
// pointer, while an empty list becomes a collection with nothing in it.
std::vector<std::shared_ptr<KRVRawCollint>> CollectionsOf(const GeometryLists& lists) {
  std::vector<std::shared_ptr<KRVRawCollint>> made;
  for (const std::optional<std::vector<int>>& ids : lists) {
    if (!ids) {
      made.emplace_back();
      continue;
    }
    auto list = std::make_shared<KRVRawCollint>();
    for (int id : *ids) list->Append(id);
    made.push_back(std::move(list));
  }
  return made;
}

// A virtual object descriptor: the root reference and the chain of instances below it.
struct Descriptor {
  std::string _Root;
  Paths _Instances;
};

// The calls run from left to right and stop at the first failure. "root" is required and
// "instances" is not, so a descriptor without instances is valid.
bool ReadDescriptor(KRVHostReader& r, const json& value, Descriptor& out) {
  KRVHostReader::Object o(r, value);
  return o.Valid() && o.Note() && o.Need("root", out._Root) && o.Get("instances", out._Instances) &&
         o.Finish();
}

// What a light capture records of its product context.
struct ProductContext {
  // These initial values are what an omitted key means: mode 0, every flag off and every list
  // empty.
  int _Mode = 0;
  bool _Favorite = false, _Representations = false, _ExternalLinks = false;
  // The favorite context stored: a descriptor and maybe an instance ("" for none), or one the
  // host cannot read.
  std::string _FavoriteDescriptor, _FavoriteInstance;
  // Goes together with `_Favorite`: a context that cannot be read still counts as stored, so
  // ReadFavorite sets both.
  bool _FavoriteUnreadable = false;
  Paths _Linked, _Components;
  GeometryLists _Hidden, _Shown;
  // What its external links keep: objects, and chains of occurrences below the context.
  Paths _KeptObjects;
  // One inner list is one chain. [["P/A", "P/A/B"]] is a single kept path of two occurrences, not
  // two kept paths.
  std::vector<Paths> _KeptPaths;
};

// `favorite`: whether a favorite context is stored, the favorite context itself, or
// "unreadable".
bool ReadFavorite(KRVHostReader& r, const json& value, ProductContext& out) {
  // The JSON type chooses the form: a string must be exactly "unreadable", an object names the
  // context, and what is left goes to the boolean read, which reports a value of the wrong type.
  if (value.is_string()) {
    std::string text;
    if (!r.Read(value, text)) return false;
    if (text != "unreadable")
      return r.Fail(value,
                    "expected true, false, {\"descriptor\", \"instance\"} or "
                    "\"unreadable\", found " +
                        KRVHostQuote(text));
    out._Favorite = out._FavoriteUnreadable = true;
    return true;
  }
  if (!value.is_object()) return r.Read(value, out._Favorite);
  // Giving the object form already says that a context is stored, so the flag needs no key of its
  // own. "descriptor" is then required and "instance" optional.
  out._Favorite = true;
  KRVHostReader::Object o(r, value);
  return o.Valid() && o.Note() && o.Need("descriptor", out._FavoriteDescriptor) &&
         o.Get("instance", out._FavoriteInstance) && o.Finish();
}

bool ReadProductContext(KRVHostReader& r, const json& value, ProductContext& out) {
  KRVHostReader::Object o(r, value);
  if (!o.Valid() || !o.Note() || !o.Get("mode", out._Mode, 0LL, 1000LL)) return false;
  // Take gives null for a missing key, which leaves the member at its default. It is used for the
  // keys whose values need a reader of their own.
  if (const json* favorite = o.Take("favorite"))
    if (!ReadFavorite(r, *favorite, out)) return false;
  if (!o.Get("representations", out._Representations) ||
      !o.Get("externalLinks", out._ExternalLinks) || !o.Get("linked", out._Linked) ||
      !o.Get("components", out._Components))
    return false;
  if (const json* hidden = o.Take("hiddenGeometry"))
    if (!ReadGeometryLists(r, *hidden, out._Hidden)) return false;
  if (const json* shown = o.Take("shownGeometry"))
    if (!ReadGeometryLists(r, *shown, out._Shown)) return false;
  if (!o.Get("keptObjects", out._KeptObjects)) return false;
  if (const json* kept = o.Take("keptPaths")) {
    if (!r.Array(*kept)) return false;
    // An element is added for each chain before it is read, so an empty chain stays in the list
    // and later becomes an empty path.
    for (const json& chain : *kept)
      if (!r.Read(chain, out._KeptPaths.emplace_back())) return false;
  }
  return o.Finish();
}

// Shared by the "limits" key of a dimension, where it is required, and the one inside "tooltip",
// where it is optional.
struct Limits {
  double _Lower = 0.0, _Upper = 0.0;
};

struct TTRS {
  // Points into the JSON being read. The apply step uses it to place errors at the "name" or at
  // one reference, so the JSON must still exist then.
  const json* _pAt = nullptr;
  std::string _Name;
  Paths _Geometry;
};

bool ReadLimits(KRVHostReader& r, const json& value, Limits& out) {
  if (!r.Array(value)) return false;
  // Checked before the elements are indexed: [1] and [1, 2, 3] are both refused, with the number
  // of values found in the message.
  if (value.size() != 2)
    return r.Fail(value, "expected two numbers [lower, upper], found " +
                             std::to_string(value.size()) + " values");
  return r.Read(value[0], out._Lower) && r.Read(value[1], out._Upper);
}

bool ReadTTRS(KRVHostReader& r, const json& value, TTRS& out) {
  KRVHostReader::Object o(r, value);
  out._pAt = &value;
  if (!o.Valid() || !o.Note()) return false;
  // The name has its own reader, KRVHostReadName, so it is taken as raw JSON, and the error for a
  // missing key has to be raised here by hand.
  const json* name = o.Take("name");
  if (!name) return o.Missing("name");
  return KRVHostReadName(r, *name, out._Name) && o.Get("geometry", out._Geometry) && o.Finish();
}

// A bounding sphere: centre and radius.
using Sphere = std::array<double, 4>;

bool ReadSphere(KRVHostReader& r, const json& value, Sphere& out) {
  if (!r.Array(value)) return false;
  if (value.size() != 4)
    return r.Fail(value, "expected four numbers [x, y, z, radius], found " +
                             std::to_string(value.size()) + " values");
  for (size_t i = 0; i < 4; ++i)
    if (!r.Read(value[i], out[i])) return false;
  // A radius of 0 is accepted. The error is placed at the fourth value, so the report points at
  // the radius instead of the whole array.
  if (out[3] < 0.0) return r.Fail(value[3], "expected a radius of 0 or more");
  return true;
}

// A view's plane: origin and two directions, the XY plane through the origin by default.
struct Plane {
  // A key left out keeps its default, so {"origin": [0, 0, 5]} is the plane parallel to XY through
  // z = 5.
  std::array<double, 3> _Origin{0.0, 0.0, 0.0}, _First{1.0, 0.0, 0.0}, _Second{0.0, 1.0, 0.0};
};

bool ReadPlane(KRVHostReader& r, const json& value, Plane& out) {
  KRVHostReader::Object o(r, value);
  return o.Valid() && o.Note() && o.Get("origin", out._Origin) && o.Get("first", out._First) &&
         o.Get("second", out._Second) && o.Finish();
}

KRVMathPlane MathPlaneOf(const Plane& plane) {
  // The tie makes references to the three arrays, so `o`, `u` and `v` name the plane's own data
  // without a copy. Both directions are handed on as they were given.
  const auto& [o, u, v] = std::tie(plane._Origin, plane._First, plane._Second);
  return KRVMathPlane({o[0], o[1], o[2]}, {u[0], u[1], u[2]}, {v[0], v[1], v[2]});
}

// An extraction view's contour: the plane it is drawn in and its points, in order.
struct Contour {
  Plane _Plane;
  std::vector<std::array<double, 3>> _Points;
};

// Both keys are optional: without "plane" the contour lies in the default plane, and a missing
// "points" reads the same as an empty list.
bool ReadContour(KRVHostReader& r, const json& value, Contour& out) {
  KRVHostReader::Object o(r, value);
  if (!o.Valid() || !o.Note()) return false;
  if (const json* plane = o.Take("plane"))
    if (!ReadPlane(r, *plane, out._Plane)) return false;
  if (const json* points = o.Take("points")) {
    if (!r.Array(*points)) return false;
    for (const json& point : *points)
      if (!r.Read(point, out._Points.emplace_back())) return false;
  }
  return o.Finish();
}

// What draws a light view: a 3D representation, or one that is not.
bool ReadRepresentation(KRVHostReader& r, const json& value, std::string& out) {
  if (!r.Read(value, out)) return false;
  if (out == "3D" || out == "2D") return true;
  // The comparison is exact, so "3d" is refused. The text accepted here is what the apply step
  // compares with "3D" to choose the class.
  return r.Fail(value, "expected \"3D\" or \"2D\", found " + KRVHostQuote(out));
}

// What a model object gives its tooltip: each text given adds the facet that answers it.
struct Tooltip {
  // An optional tells a missing text from an empty one: "secondText": "" still adds the facet,
  // with an empty text, while leaving the key out adds nothing.
  std::optional<std::string> _LimitsName, _SecondText;
  std::optional<Limits> _Limits;
  // A plain list is enough here, since no URLs and an empty list both mean that the link facet is
  // not added.
  Paths _URLs;
  std::optional<std::string> _Text, _FlagNote, _Hyperlinks, _Note, _OnDemand;
};

// The tooltip's texts: key, member, and the facet and text key the object answers them with.
struct TooltipText {
  const char* _Key;
  // The member pointer lets reading and applying walk the same table, so a new tooltip text takes
  // a member in Tooltip and a row below, with no change to either loop.
  std::optional<std::string> Tooltip::*_pText;
  const char* _Facet;
  const char* _TextKey;
};
// The first two rows share a facet, and the tooltip's numeric limits add it as well, so adding a
// facet the object already has must do no harm.
const TooltipText kTooltipTexts[] = {
    {"limitsName", &Tooltip::_LimitsName, "KRVITPSDimensionLimits", "LimitsName"},
    {"secondText", &Tooltip::_SecondText, "KRVITPSDimensionLimits", "SecondText"},
    {"text", &Tooltip::_Text, "KRVITPSTextSource", "Text"},
    {"flagNote", &Tooltip::_FlagNote, "KRVITPSFlagNote", "FlagNote"},
    {"hyperlinks", &Tooltip::_Hyperlinks, "KRVIMBXHyperlinksManager", "Hyperlinks"},
    {"noteText", &Tooltip::_Note, "KRVITPSNoteSource", "Note"},
    {"onDemand", &Tooltip::_OnDemand, "KRVITTRSOnDemandDisplay", "OnDemandText"},
};

bool ReadTooltip(KRVHostReader& r, const json& value, Tooltip& out) {
  KRVHostReader::Object o(r, value);
  if (!o.Valid() || !o.Note()) return false;
  for (const TooltipText& text : kTooltipTexts) {
    const json* given = o.Take(text._Key);
    if (!given) continue;
    std::string read;
    if (!r.Read(*given, read)) return false;
    // The text is read into a local first, so the member stays unset when reading fails. Member
    // access binds tighter than `.*`, which makes this the member of `out` that the row points to.
    out.*text._pText = std::move(read);
  }
  if (!o.Get("urls", out._URLs)) return false;
  if (const json* limits = o.Take("limits")) {
    Limits read;
    if (!ReadLimits(r, *limits, read)) return false;
    out._Limits = read;
  }
  return o.Finish();
}

// The tooltip items an object gives as an item provider of its own.
struct TooltipItem {
  std::string _Title, _Comment;
  // Chooses the kind of item: with a link, even an empty one, the apply step creates a link item,
  // and without it a plain one.
  std::optional<std::string> _Link;
  bool _Selectable = true;
};
using TooltipItems = std::vector<TooltipItem>;

// An item is added only once its object has been read to the end, so a failure in the third
// element leaves two complete items in the list.
bool ReadTooltipItems(KRVHostReader& r, const json& value, TooltipItems& out) {
  if (!r.Array(value)) return false;
  for (const json& element : value) {
    KRVHostReader::Object o(r, element);
    TooltipItem item;
    if (!o.Valid() || !o.Note() || !o.Get("title", item._Title) ||
        !o.Get("comment", item._Comment) || !o.Get("selectable", item._Selectable))
      return false;
    // Has comes first because a plain Get into a string could not tell a missing link from an
    // empty one.
    if (o.Has("link")) {
      std::string link;
      if (!o.Get("link", link)) return false;
      item._Link = std::move(link);
    }
    if (!o.Finish()) return false;
    out.push_back(std::move(item));
  }
  return true;
}

// Takes any failure as an unknown name and lists the known ones in the message. Rows that add a
// facet named in the code mostly call the object directly and ignore the status; this form serves
// names written in the scene, or rows that pass the failure on.
bool AddFacet(const KRVHostApply& a, const json& at, const std::string& facet) {
  if (SUCCEEDED(a._Object.AddFacet(facet))) return true;
  return a.Fail(at, "no facet " + KRVHostQuote(facet) +
                        " exists (facets: " + KRVHostJoin(KRVStandInFacets::Names()) + ")");
}

// The elements of a view or a capture, the extra members of a set: each reference must name
// an object that `fits`, else the message says what is expected.
template <class Fits>
bool EachReference(const KRVHostApply& a, const json& at, const Paths& references, bool resolve,
                   Fits fits, const char* expected,
                   void (*link)(KRVStandInScene&, KRVStandInObject&, KRVStandInObject&)) {
  // The index counts in both `references` and `at`, so `at` must be the very array the references
  // were read from; passing its parent would place errors at the wrong value.
  for (size_t i = 0; i < references.size(); ++i) {
    // With `resolve` a bare name is looked for among the siblings; without it the text is used as
    // a path just as it stands.
    const std::string path = resolve ? a.Resolve(references[i]) : references[i];
    KRVStandInObject* object = a.Scene().Find(path);
    if (!object) return a.Missing(at[i], path);
    if (!fits(*object))
      return a.Fail(at[i], KRVHostQuote(path) + " is a " + object->IsA() + ": " + expected);
    // Linking comes after both checks, so `link` may rely on the object existing and having the
    // facets that `fits` asked for.
    link(a.Scene(), a._Object, *object);
  }
  return true;
}

// Appends to the node, under `role` and in order, the object each of `references` names
// (paths, or with `resolve` names of its siblings too); a reference that names nothing fails
// at its value in `at`.
bool AppendEach(const KRVHostApply& a, const json& at, const Paths& references, const char* role,
                bool resolve) {
  // Checks that the object exists and nothing more, unlike EachReference. A path given twice is
  // appended twice, since duplicates are not looked for.
  for (size_t i = 0; i < references.size(); ++i) {
    const std::string path = resolve ? a.Resolve(references[i]) : references[i];
    KRVStandInObject* object = a.Scene().Find(path);
    if (!object) return a.Missing(at[i], path);
    a._Object.Append(role, object);
  }
  return true;
}

// A key naming the objects the node is related to under `role` (names of its siblings, or
// paths), after giving the node `facet` when there is one; each must exist.
KRVHostAttribute Relation(const char* key, Kinds kinds, const char* doc, const char* role,
                          const char* facet = nullptr) {
  // Designated initialisers must follow the order in which the members are declared; those left
  // out, such as `_Required`, keep their defaults. `role` and `facet` are kept as bare pointers,
  // so they must be literals or live as long as the table.
  return {._Key = key,
          ._Kinds = std::move(kinds),
          ._Doc = doc,
          ._Phase = Phase::Link,
          ._Read = A::ReadAs<Paths>(),
          ._Apply = [role, facet](const KRVHostApply& a, const json& at, const std::any& value) {
            // The facet is given before any reference is looked at, so an empty list still has an
            // effect: "components": [] makes the object a sub-node without components.
            if (facet) a._Object.AddFacet(facet);
            return AppendEach(a, at, *std::any_cast<Paths>(&value), role, true);
          }};
}

// The "light" key of a set kind: true makes the node one of `lightKind` instead.
KRVHostAttribute LightRow(const char* kind, const char* lightKind, const char* doc) {
  // The kind is replaced while the node is read, before its object exists, so the object is built
  // as the light kind from the start and no apply step is needed. Like the roles above,
  // `lightKind` is captured as a pointer and must outlive the table.
  return {._Key = "light",
          ._Kinds = {kind},
          ._Doc = doc,
          ._Phase = Phase::Read,
          ._Read = [lightKind](KRVHostReader& r, const json& v, KRVHostNode& node, std::any&) {
            bool light = false;
            if (!r.Read(v, light)) return false;
            // false leaves the node as it is, the same as leaving the key out. The value is not
            // stored for later, because the kind now carries the choice.
            if (light) node._pKind = KRVStandInKind::Find(lightKind);
            return true;
          }};
}

// A key may have several rows as long as no kind appears in two of them: "lateType" has one for
// annotations, one for plain objects and one for light objects, and "type" means different things
// for annotations and views.
const std::vector<KRVHostAttribute> kAttributes = {
    // --- Shown or hidden: every kind with visual properties.
    {._Key = "shown",
     ._Kinds = kShowable,
     ._Doc = "bool, default true: shown (show attribute 0) or hidden (1); a product, "
             "representation occurrence or part given it gets visual properties",
     ._Excludes = "showAttribute",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json&, const bool& shown) {
       // Structure nodes may lack these two facets, so they are added before the attribute is set;
       // kinds that have them keep the ones they have.
       for (const char* facet : {"KRVIVisProperties", "KRVIModelEvents"})
         if (!a._Object.HasFacet(facet)) a._Object.AddFacet(facet);
       a._Object.SetShowAttr(shown ? 0 : 1);
       return true;
     }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           // This is also the report for "showAttribute", which has none of its own: 0 and 2 are
           // reported as shown, 1 and any other number as hidden.
           if (object.HasFacet("KRVIVisProperties"))
             entry["shown"] = object.ShowAttr() == 0 || object.ShowAttr() == 2;
         }},
    {._Key = "showAttribute",
     ._Kinds = kDisplayed,
     ._Doc = "the raw show attribute: 0 shown, 1 hidden, 2 counts as shown",
     ._Excludes = "shown",
     ._Read = A::ReadAs<int>(0LL, static_cast<long long>(std::numeric_limits<int>::max())),
     ._Apply = A::ApplyAs<int>([](const KRVHostApply& a, const json&, const int& attribute) {
       a._Object.SetShowAttr(attribute);
       return true;
     })},

    {._Key = "tooltip",
     ._Kinds = {"annotation", "tolerance", "dimension", "geometry", "view", "capture", "note",
                "object"},
     ._Doc =
         "{\"limitsName\", \"secondText\", \"limits\": [lower, upper], \"urls\": [texts], "
         "\"text\", \"flagNote\", \"hyperlinks\", \"noteText\", \"onDemand\"}: the texts of its "
         "tooltip; each adds the facet that answers it",
     ._Read = A::ReadWith<Tooltip>(ReadTooltip),
     ._Apply = A::ApplyAs<Tooltip>([](const KRVHostApply& a, const json&, const Tooltip& tooltip) {
       KRVStandInObject& object = a._Object;
       for (const TooltipText& text : kTooltipTexts) {
         // The parentheses are needed because `!` and `*` bind tighter than `.*`. A text that was
         // not given is skipped, so its facet is not added on its account.
         if (!(tooltip.*text._pText)) continue;
         object.AddFacet(text._Facet);
         object.SetText(text._TextKey, *(tooltip.*text._pText));
       }
       if (tooltip._Limits) {
         object.AddFacet("KRVITPSDimensionLimits");
         object.SetValue("LowerLimit", tooltip._Limits->_Lower);
         object.SetValue("UpperLimit", tooltip._Limits->_Upper);
       }
       // The facet is added once, ahead of the texts, and only when there is at least one URL.
       if (!tooltip._URLs.empty()) object.AddFacet("KRVIDMUURLLink");
       // The text keys count from 1, not 0: two URLs are stored as "URL1" and "URL2".
       for (size_t i = 0; i < tooltip._URLs.size(); ++i)
         object.SetText("URL" + std::to_string(i + 1), tooltip._URLs[i]);
       return true;
     })},

    {._Key = "tooltipItems",
     ._Kinds = {"annotation", "tolerance", "dimension", "geometry", "view", "capture", "object"},
     ._Doc = "[{\"title\", \"comment\", \"link\", \"selectable\" (default true)}]: tooltip items "
             "of its own, in order (an item with a link is a link item); adds the item-provider "
             "facet",
     ._Read = A::ReadWith<TooltipItems>(ReadTooltipItems),
     ._Apply = A::ApplyAs<TooltipItems>([](const KRVHostApply& a, const json&,
                                           const TooltipItems& items) {
       // Added ahead of the items and even when there are none, so "tooltipItems": [] gives an
       // object that is a provider with nothing to provide.
       a._Object.AddFacet("KRVI3DMTooltipItemProvider");
       for (const TooltipItem& i : items) {
         // The link decides which factory is used; "selectable" is handed to link items alone, a
         // plain item being made from its title and comment.
         KRVI3DMTooltipItem_var item =
             i._Link
                 ? KRVStandInTooltipItem::CreateLink(i._Title, *i._Link, i._Comment, i._Selectable)
                 : KRVStandInTooltipItem::Create(i._Title, i._Comment);
         a._Object.Append(KRVStandInRole::TooltipItems, item.get());
       }
       return true;
     })},

    // --- Sets.
    {._Key = "displayEnabled",
     ._Kinds = {"set"},
     ._Doc = "bool, default true: the set's display switch",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json&, const bool& enabled) {
       // The switch and the displayed state are set together so that a set starts with the two in
       // agreement.
       a._Object.SetDisplayEnabled(enabled);
       a._Object.SetVisuDisplayed(enabled);
       return true;
     }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           // A set without this facet gets no entry at all, so a missing key in the report differs
           // from false.
           if (object.HasFacet("KRVIMBXSetVisuForDisplay"))
             entry["displayEnabled"] = object.DisplayEnabled();
         }},
    {._Key = "workbenchDisplay",
     ._Kinds = {"set"},
     ._Doc = "bool, default false: the set's workbench-display switch, which shows it only in the "
             "workbenches that ask for it (in refinement mode, the registered annotation "
             "workshops)",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json&, const bool& display) {
       // Flags are kept as numbers in the object's values, 1.0 for true. The report reads them
       // back with a test against 0.0 and takes a value never set as false.
       a._Object.SetValue("WorkbenchDisplay", display ? 1.0 : 0.0);
       return true;
     }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           if (object.HasFacet("KRVIMBXSetVisuForDisplay"))
             entry["workbenchDisplay"] = object.Value("WorkbenchDisplay").value_or(0.0) != 0.0;
         }},
    LightRow("set", "lightSet",
             "bool: a light set (late type \"KRVTPSLightSet\" and the light facets)"),
    LightRow("view", "lightView",
             "bool: a view of a light set (late type \"KRVTPSLightView\" and the light facets)"),
    LightRow("capture", "lightCapture",
             "bool: a capture of a light set (late type \"KRVTPSLightCapture\" and the light "
             "facets)"),
    {._Key = "productContext",
     ._Kinds = {"capture"},
     ._Doc = "{\"mode\", \"favorite\", \"representations\", \"externalLinks\", \"linked\", "
             "\"components\", \"keptObjects\", \"keptPaths\", \"hiddenGeometry\", "
             "\"shownGeometry\"}: the product context a light capture records. mode 2: only its "
             "linked objects are hidden; favorite: true when it stores a favorite context, that "
             "context, {\"descriptor\": path of a descriptor, \"instance\": path of a PLM "
             "instance}, or \"unreadable\", one the host cannot read; representations: "
             "representations take part in it; linked: paths of the objects mode 2 hides; "
             "components: paths of the linked components shown with it (PLM instances, "
             "descriptors or representation instances: objects with the facet "
             "\"KRVIPLMNavInstance\", \"PLMIOmbVirtualObjectDescriptor\" or "
             "\"KRVIPLMNavRepInstance\"); keptObjects and keptPaths, with externalLinks: what its "
             "external links keep, objects (representation occurrences of the context) and chains "
             "of product occurrences below the context ([[path, path]], each keeping its last); "
             "hiddenGeometry and shownGeometry: the geometry it hides and shows, one list of cell "
             "identifiers per piece ([[11], [12, 3]]: bodies of the representation by their id, "
             "null for a broken entry)",
     ._Phase = Phase::Link,
     ._Read = A::ReadWith<ProductContext>(ReadProductContext),
     ._Apply = A::ApplyAs<ProductContext>(
         [](const KRVHostApply& a, const json& at, const ProductContext& described) {
           // State gives the object's own structure by reference, so the assignments below change
           // the object directly. Even "productContext": {} marks the capture as having a context,
           // with mode 0 and empty lists.
           KRVStandInProductContext& context = a._Object.State<KRVStandInProductContext>();
           context._ProductContext = true;
           context._Mode = described._Mode;
           context._FavoriteContext = described._Favorite;
           context._RepresentationContext = described._Representations;
           context._ExternalLinks = described._ExternalLinks;
           context._HiddenGeometry = CollectionsOf(described._Hidden);
           context._ShownGeometry = CollectionsOf(described._Shown);
           // An unreadable favorite is played by making the call that fetches it fail, while the
           // flag set above still says that one is stored.
           if (described._FavoriteUnreadable) a._Object.SetFailing("GetFavoriteContext");
           // Needed only to place errors. It may be null or hold a boolean, but it is dereferenced
           // only for a non-empty path, and only the object form of "favorite" supplies one.
           const json* favorite = KRVHostMember(at, "favorite");
           for (const auto& [key, path, role] :
                {std::tuple{"descriptor", &described._FavoriteDescriptor,
                            KRVStandInRole::FavoriteDescriptor},
                 std::tuple{"instance", &described._FavoriteInstance,
                            KRVStandInRole::FavoriteInstance}}) {
             // Skips the optional instance when it is absent, and both paths when the favorite was
             // given as a flag or as "unreadable".
             if (path->empty()) continue;
             KRVStandInObject* object = a.Scene().Find(*path);
             if (!object) return a.Missing(*KRVHostMember(*favorite, key), *path);
             a._Object.SetRelated(role, object);
           }
           // The emptiness test guards the dereference: a list with elements can only have come
           // from its key, so KRVHostMember finds it. The paths are full ones, hence the false for
           // `resolve`.
           for (const auto& [key, paths, role] :
                {std::tuple{"linked", &described._Linked, KRVStandInRole::LinkedObjects},
                 std::tuple{"components", &described._Components, KRVStandInRole::LinkedComponents},
                 std::tuple{"keptObjects", &described._KeptObjects, KRVStandInRole::KeptObjects}})
             if (!paths->empty() && !AppendEach(a, *KRVHostMember(at, key), *paths, role, false))
               return false;
           // A kept path is the chain of occurrences from below the context down to what it keeps.
           for (size_t i = 0; i < described._KeptPaths.size(); ++i) {
             // The handle owns the new path from the start, so the early return for a missing
             // object does not leak it.
             auto kept = KRVPathElement_var::Adopt(new KRVPathElement);
             // Elements are added in the order written, outermost occurrence first, and the error
             // for a missing one is placed at its own position in the nested list.
             for (size_t j = 0; j < described._KeptPaths[i].size(); ++j) {
               const std::string& path = described._KeptPaths[i][j];
               KRVStandInObject* object = a.Scene().Find(path);
               if (!object) return a.Missing((*KRVHostMember(at, "keptPaths"))[i][j], path);
               kept->AddChildElement(object);
             }
             a._Object.Append(KRVStandInRole::KeptPaths, kept.get());
           }
           return true;
         })},
    {._Key = "entityType",
     ._Kinds = {"product", "repOccurrence"},
     ._Doc = "the PLM entity type (default 0; a capture's context is an occurrence of type 1 or "
             "less, an occurrence of type 3 owns a light set)",
     ._Read = A::ReadAs<int>(0LL, 1000LL),
     ._Apply = A::ApplyAs<int>([](const KRVHostApply& a, const json&, const int& type) {
       a._Object.SetValue("EntityType", type);
       return true;
     })},
    {._Key = "reference",
     ._Kinds = {"product", "repOccurrence"},
     ._Doc = "path of the object (with the facet \"KRVIPLMNavRepReference\" for a "
             "representation) the occurrence is of: representation occurrences of one reference "
             "share it",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<std::string>(),
     ._Apply = A::ApplyAs<std::string>(
         [](const KRVHostApply& a, const json& at, const std::string& reference) {
           // The text is looked up as a full path; names of siblings are not tried.
           KRVStandInObject* object = a.Scene().Find(reference);
           if (!object) return a.Missing(at, reference);
           // The same key serves two kinds of occurrence. For a representation occurrence the
           // target must carry the reference facet; for a product occurrence any existing object
           // is accepted.
           const bool representation = a._Object.HasFacet("KRVIPLMNavRepOccurrence");
           if (representation && !object->HasFacet("KRVIPLMNavRepReference"))
             return a.Fail(at, KRVHostQuote(reference) +
                                   " is not a representation reference (facet "
                                   "\"KRVIPLMNavRepReference\")");
           // The role follows the same distinction, so the two kinds of reference are stored apart
           // and are asked for under different roles.
           a._Object.SetRelated(
               representation ? KRVStandInRole::RepReference : KRVStandInRole::Reference, object);
           // The reference's bodies are what the navigation tessellates for its occurrences.
           if (representation && object->HasFacet("KRVI3DGeoVisu")) {
             a._Object.AddFacet("KRVIPLMNavProvider");
             a._Object.SetRelated("TessellatedDocument", object);
           }
           return true;
         })},
    {._Key = "instance",
     ._Kinds = {"product"},
     ._Doc = "path of the PLM instance the product occurrence is of (an object with the facet "
             "\"KRVIPLMNavInstance\"): the instance's occurrences are those that name it",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<std::string>(),
     ._Apply = A::ApplyAs<std::string>(
         [](const KRVHostApply& a, const json& at, const std::string& path) {
           KRVStandInObject* instance = a.Scene().Find(path);
           if (!instance) return a.Missing(at, path);
           // Checked before either object is changed, so a wrong target gains no occurrence.
           if (!instance->HasFacet("KRVIPLMNavInstance"))
             return a.Fail(
                 at, KRVHostQuote(path) + " is not a PLM instance (facet \"KRVIPLMNavInstance\")");
           a._Object.SetRelated(KRVStandInRole::Instance, instance);
           // Both directions are recorded here: the occurrence knows its instance, and the
           // instance lists its occurrences in the order in which they are applied.
           instance->Append(KRVStandInRole::Occurrences, &a._Object);
           return true;
         })},
    {._Key = "descriptor",
     ._Kinds = {"object"},
     ._Doc = "{\"root\": path, \"instances\": [paths]}: the object is a virtual object "
             "descriptor (facet \"PLMIOmbVirtualObjectDescriptor\"), designating the occurrence "
             "reached from the occurrence of the root reference through these PLM instances, in "
             "order",
     ._Phase = Phase::Link,
     ._Read = A::ReadWith<Descriptor>(ReadDescriptor),
     ._Apply = A::ApplyAs<Descriptor>(
         [](const KRVHostApply& a, const json& at, const Descriptor& descriptor) {
           // The root is found before the facet is added, so a wrong root path does not leave a
           // half-made descriptor behind.
           KRVStandInObject* root = a.Scene().Find(descriptor._Root);
           if (!root) return a.Missing(*KRVHostMember(at, "root"), descriptor._Root);
           if (!AddFacet(a, at, "PLMIOmbVirtualObjectDescriptor")) return false;
           a._Object.SetRelated(KRVStandInRole::RootReference, root);
           // "instances" may be missing from the JSON, so the empty case returns before
           // KRVHostMember is dereferenced.
           return descriptor._Instances.empty() ||
                  AppendEach(a, *KRVHostMember(at, "instances"), descriptor._Instances,
                             KRVStandInRole::Instances, false);
         })},
    {._Key = "include",
     ._Kinds = {"set"},
     ._Doc = "paths of annotations and constructed geometries of other sets it holds too",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<Paths>(),
     ._Apply = A::ApplyAs<Paths>([](const KRVHostApply& a, const json& at, const Paths& paths) {
       // Paths are taken as they stand because the members come from other sets, where a sibling's
       // name would mean nothing.
       return EachReference(
           a, at, paths, false,
           [](const KRVStandInObject& o) {
             return o.HasFacet("KRVITPS") || o.HasFacet("KRVIMBXGeometry");
           },
           "a set holds annotations and constructed geometries",
           [](KRVStandInScene& s, KRVStandInObject& set, KRVStandInObject& member) {
             s.AddToSet(set, member);
           });
     })},
    {._Key = "activeView",
     ._Kinds = {"set", "capture"},
     ._Doc = "the view made active: a set's own view by name, a capture's sibling, or a path",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<std::string>(),
     ._Apply = A::ApplyAs<std::string>(
         [](const KRVHostApply& a, const json& at, const std::string& reference) {
           // A set's views are below it; a capture's are its siblings.
           const bool set = a._Object.HasFacet("KRVIMBXSet");
           // For the set "P/S" the name "V1" becomes "P/S/V1", one level below it; for the capture
           // "P/S/C1" it becomes "P/S/V1" as well, through Resolve. A reference with a slash is
           // used unchanged in both cases.
           const std::string path = set && reference.find('/') == std::string::npos
                                        ? a._Path + "/" + reference
                                        : a.Resolve(reference);
           KRVStandInObject* view = a.Scene().Find(path);
           if (!view) return a.Missing(at, path);
           if (!view->HasFacet("KRVITPSView"))
             return a.Fail(at, KRVHostQuote(path) + " is not a view");
           a._Object.SetRelated(KRVStandInRole::ActiveView, view);
           return true;
         }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           // Captures take this key too but are not reported here. A set without an active view is
           // reported with null rather than without the key.
           if (!object.HasFacet("KRVIMBXSet")) return;
           const KRVStandInObject* view =
               KRVStandInObject::From(object.First(KRVStandInRole::ActiveView));
           entry["activeView"] = view ? json(view->Name()) : json(nullptr);
         }},
    {._Key = "current",
     ._Kinds = {"capture"},
     ._Doc = "bool, default false: one of the current captures of its set",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json&, const bool& current) {
       a._Object.SetValue("Current", current ? 1.0 : 0.0);
       return true;
     }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           // A capture that was never given the key is reported as false, since a missing value is
           // read as 0.0.
           if (object.HasFacet("KRVIMBXCapture"))
             entry["current"] = object.Value("Current").value_or(0.0) != 0.0;
         }},

    // --- Late types and facets.
    {._Key = "lateType",
     ._Kinds = kAnnotations,
     ._Doc = "the late type (default \"KRVTPSText\", \"KRVTPSFlatness\", \"KRVTPSDimension\")",
     ._Phase = Phase::Read,
     ._Read = [](KRVHostReader& r, const json& v, KRVHostNode& node,
                 std::any&) { return r.Read(v, node._LateType); }},
    {._Key = "lateType",
     ._Kinds = {"object"},
     ._Doc = "the late type",
     ._Required = true,
     ._Phase = Phase::Read,
     ._Read = [](KRVHostReader& r, const json& v, KRVHostNode& node,
                 std::any&) { return r.Read(v, node._LateType); }},
    {._Key = "lateType",
     ._Kinds = {"light"},
     ._Doc =
         "its light type (default \"KRVTPSLightTPS\"): \"KRVTPSLightTPS\", \"KRVTPSLightCG\", "
         "\"KRVTPSLightCapture\", \"KRVTPSLightView\", \"KRVTPSLightSet\", \"KRVTPSSubNode\" or "
         "\"KRVTPSLightAttribute\"",
     ._Phase = Phase::Read,
     ._Read =
         [](KRVHostReader& r, const json& v, KRVHostNode& node, std::any&) {
           if (!r.Read(v, node._LateType)) return false;
           // Checked against the node's own kind, so a type is accepted exactly when that kind
           // lists it; the message below is built from the same list and stays in step with it.
           if (node._pKind->FindLateType(node._LateType)) return true;
           std::vector<std::string> types;
           for (const KRVStandInKind::LateType& type : node._pKind->_LateTypes)
             types.emplace_back(type._Name);
           return r.Fail(v, "unknown light type " + KRVHostQuote(node._LateType) +
                                " (expected one of: " + KRVHostJoin(types) + ")");
         }},
    {._Key = "boundingSphere",
     ._Kinds = {"light"},
     ._Doc = "[x, y, z, radius]: the bounding sphere of its representation (none by default)",
     ._Read = A::ReadWith<Sphere>(ReadSphere),
     ._Apply = A::ApplyAs<Sphere>([](const KRVHostApply& a, const json&, const Sphere& sphere) {
       // The order matches the sphere's array, so index 3 is the radius. Changing the layout of
       // one means changing the other.
       static const char* const kValues[] = {"Bounding.X", "Bounding.Y", "Bounding.Z",
                                             "Bounding.Radius"};
       for (size_t i = 0; i < sphere.size(); ++i) a._Object.SetValue(kValues[i], sphere[i]);
       return true;
     })},
    {._Key = "className",
     ._Kinds = {"dmuValidation"},
     ._Doc = "its class name (default \"PCCMemDMUValidationValidation\")",
     ._Phase = Phase::Read,
     ._Read = [](KRVHostReader& r, const json& v, KRVHostNode& node,
                 std::any&) { return r.Read(v, node._LateType); }},
    {._Key = "facets",
     ._Kinds = {"annotation", "tolerance", "dimension", "object", "product", "repOccurrence",
                "part"},
     ._Doc = "interface names: an object's facets, or more facets of an annotation or of a "
             "structure node (such as \"KRVITPSAttribute\", \"KRVITPSNonDisplayed\" or "
             "\"KRVIModelEvents\")",
     ._Read = A::ReadAs<Paths>(),
     ._Apply = A::ApplyAs<Paths>([](const KRVHostApply& a, const json& at, const Paths& facets) {
       // Goes by index so that an unknown name is reported at its own element. The facets before
       // it have been added by then.
       for (size_t i = 0; i < facets.size(); ++i)
         if (!AddFacet(a, at[i], facets[i])) return false;
       return true;
     })},
    {._Key = "default",
     ._Kinds = kAnnotations,
     ._Doc = "bool: the default-annotation marker (facet \"KRVIMBXDefaultAnnotation\")",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json& at, const bool& marked) {
       // false adds nothing and removes nothing, so it does not take the marker from an annotation
       // that has it by other means.
       return !marked || AddFacet(a, at, "KRVIMBXDefaultAnnotation");
     })},
    {._Key = "type",
     ._Kinds = kAnnotations,
     ._Doc = "the type name the annotation application shows (\"Flatness\")",
     ._Read = A::ReadAs<std::string>(),
     ._Apply =
         A::ApplyAs<std::string>([](const KRVHostApply& a, const json&, const std::string& name) {
           a._Object.SetText("TypeName", name);
           return true;
         }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           // The entry gets no "type" when the text was never set, so a missing type is not
           // mistaken for an empty one.
           if (auto type = object.Text("TypeName")) entry["type"] = *type;
         }},
    {._Key = "supertype",
     ._Kinds = kAnnotations,
     ._Doc = "the supertype name the annotation application shows (\"Form\")",
     ._Read = A::ReadAs<std::string>(),
     ._Apply =
         A::ApplyAs<std::string>([](const KRVHostApply& a, const json&, const std::string& name) {
           a._Object.SetText("SuperTypeName", name);
           return true;
         }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           if (auto supertype = object.Text("SuperTypeName")) entry["supertype"] = *supertype;
         }},

    {._Key = "typeId",
     ._Kinds = kAnnotations,
     ._Doc = "the identifier of its type (\"{F4A2D390-3DDC-11D3-A929-006094B99C4B}\"), by "
             "which the type's name and icon are found (facet \"KRVITPSTypeIds\")",
     ._Read = A::ReadAs<std::string>(),
     ._Apply =
         A::ApplyAs<std::string>([](const KRVHostApply& a, const json& at, const std::string& id) {
           // "typeId" and "supertypeId" add the same facet, so an annotation given both asks for
           // it twice, and the second request must succeed as well.
           a._Object.SetText("TypeId", id);
           return AddFacet(a, at, "KRVITPSTypeIds");
         })},
    {._Key = "supertypeId",
     ._Kinds = kAnnotations,
     ._Doc = "the identifier of its supertype (facet \"KRVITPSTypeIds\")",
     ._Read = A::ReadAs<std::string>(),
     ._Apply =
         A::ApplyAs<std::string>([](const KRVHostApply& a, const json& at, const std::string& id) {
           a._Object.SetText("SupertypeId", id);
           return AddFacet(a, at, "KRVITPSTypeIds");
         })},

    // --- Tolerances and dimensions.
    {._Key = "zone",
     ._Kinds = {"tolerance"},
     ._Doc = "number: the tolerance zone",
     ._Required = true,
     ._Read = A::ReadAs<double>(),
     ._Apply = A::ApplyAs<double>([](const KRVHostApply& a, const json&, const double& zone) {
       a._Object.SetValue("ToleranceZone", zone);
       return true;
     })},
    {._Key = "limits",
     ._Kinds = {"dimension"},
     ._Doc = "[lower, upper]",
     ._Required = true,
     ._Read = A::ReadWith<Limits>(ReadLimits),
     ._Apply = A::ApplyAs<Limits>([](const KRVHostApply& a, const json&, const Limits& limits) {
       // The tooltip's limits write these same two values, so a dimension given both keys ends
       // with the pair that was applied last.
       a._Object.SetValue("LowerLimit", limits._Lower);
       a._Object.SetValue("UpperLimit", limits._Upper);
       return true;
     })},
    {._Key = "angular",
     ._Kinds = {"dimension"},
     ._Doc = "bool, default false: an angular dimension, else linear",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json&, const bool& angular) {
       // A dimension starts out linear, so only true has work to do. The linear facet is removed
       // first, which keeps the object from answering as both kinds.
       if (angular) {
         a._Object.RemoveFacet("KRVITPSLinearDimension");
         a._Object.AddFacet("KRVITPSAngularDimension");
       }
       return true;
     })},
    {._Key = "value",
     ._Kinds = {"dimension"},
     ._Doc = "number: the nominal value (default 0)",
     ._Read = A::ReadAs<double>(),
     ._Apply = A::ApplyAs<double>([](const KRVHostApply& a, const json&, const double& value) {
       a._Object.SetValue("Value", value);
       return true;
     })},
    {._Key = "ttrs",
     ._Kinds = kAnnotations,
     ._Doc = "{\"name\", \"geometry\": [references]}: the TTRS the annotation rests on, a child "
             "of the annotation in paths",
     ._Phase = Phase::Link,
     ._Read = A::ReadWith<TTRS>(ReadTTRS),
     ._Apply = A::ApplyAs<TTRS>([](const KRVHostApply& a, const json&, const TTRS& ttrs) {
       Paths geometry;
       // May be null when the TTRS has no geometry. It is dereferenced only inside the loop, which
       // then does not run.
       const json* references = KRVHostMember(*ttrs._pAt, "geometry");
       for (size_t i = 0; i < ttrs._Geometry.size(); ++i) {
         // Stores the resolved path, not the text given, because AddTTRS receives paths and does
         // not know which siblings a bare name refers to.
         geometry.push_back(a.Resolve(ttrs._Geometry[i]));
         if (!a.Scene().Find(geometry.back())) return a.Missing((*references)[i], geometry.back());
       }
       // Comes after the geometry has been checked, so a refusal here is reported as a name clash,
       // at the "name" member that the reader has made sure exists.
       if (!a.Scene().AddTTRS(a._Path, ttrs._Name, geometry))
         return a.Fail(
             *KRVHostMember(*ttrs._pAt, "name"),
             "the name " + KRVHostQuote(ttrs._Name) + " is taken under " + KRVHostQuote(a._Path));
       return true;
     })},

    // --- Views and captures.
    {._Key = "elements",
     ._Kinds = {"view", "capture"},
     ._Doc = "references of annotations, constructed geometries, views and captures (names in "
             "the same set, or paths)",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<Paths>(),
     ._Apply = A::ApplyAs<Paths>([](const KRVHostApply& a, const json& at, const Paths& paths) {
       // Decided once for the node: a view and a capture take the same elements but are linked to
       // them by different scene calls. The `+` before the two lambdas turns them into plain
       // function pointers, since the conditional needs one common type.
       const bool view = a._Object.HasFacet("KRVITPSView");
       return EachReference(
           a, at, paths, true,
           [](const KRVStandInObject& o) {
             // Sets are components too, so they have to be excluded by name; without the second
             // test a view could hold a set.
             return o.HasFacet("KRVITPSComponent") && !o.HasFacet("KRVIMBXSet");
           },
           "the elements of a view or a capture are annotations, constructed geometries, views "
           "and captures",
           view ? +[](KRVStandInScene& s, KRVStandInObject& holder,
                      KRVStandInObject& element) { s.AddToView(holder, element); }
                : +[](KRVStandInScene& s, KRVStandInObject& holder,
                      KRVStandInObject& element) { s.AddToCapture(holder, element); });
     })},
    {._Key = "plane",
     ._Kinds = {"view"},
     ._Doc = "{\"origin\", \"first\", \"second\"}: the view's plane (default the XY plane)",
     ._Read = A::ReadWith<Plane>(ReadPlane),
     ._Apply = A::ApplyAs<Plane>([](const KRVHostApply& a, const json&, const Plane& plane) {
       KRVStandInViewGeometry::SetPlane(a._Object, MathPlaneOf(plane));
       return true;
     })},
    {._Key = "contour",
     ._Kinds = {"view"},
     ._Doc = "{\"plane\": {\"origin\", \"first\", \"second\"}, \"points\": [[x, y, z]]}: "
             "the view is an extraction view (a light view, late type \"KRVTPSLightView\", cut "
             "out along a contour), whose contour is these points, in order, in that plane "
             "(default the XY plane); an extraction view clips with a section bounded by its "
             "contour",
     ._Read =
         [](KRVHostReader& r, const json& v, KRVHostNode& node, std::any& out) {
           Contour contour;
           if (!ReadContour(r, v, contour)) return false;
           // Changes the kind during reading although the row belongs to the Build phase: the
           // object is then built as an extraction view, and the apply step finds one to put the
           // contour on. A contour that fails to read leaves the kind alone.
           node._pKind = KRVStandInKind::Find("extractionView");
           out = std::move(contour);
           return true;
         },
     ._Apply = A::ApplyAs<Contour>([](const KRVHostApply& a, const json&, const Contour& contour) {
       // The points keep their order, which defines the contour; the plane is handed over
       // separately, and the points are not projected onto it here.
       std::vector<KRVMathPoint> points;
       for (const auto& [x, y, z] : contour._Points) points.emplace_back(x, y, z);
       KRVStandInViewGeometry::SetContour(a._Object, points);
       KRVStandInViewGeometry::SetContourPlane(a._Object, MathPlaneOf(contour._Plane));
       return true;
     })},
    {._Key = "basedOn",
     ._Kinds = {"view"},
     ._Doc = "references of the views an extraction view is cut out of (names in the same set, "
             "or paths), its associated views in order; only a view with a \"contour\" has them",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<Paths>(),
     ._Apply = A::ApplyAs<Paths>([](const KRVHostApply& a, const json& at, const Paths& views) {
       // The facet comes from the kind that "contour" sets during reading, so the order of the two
       // keys in the JSON makes no difference.
       if (!a._Object.HasFacet("KRVITPSExtractionView"))
         return a.Fail(at,
                       "only an extraction view is based on views: give the view a "
                       "\"contour\"");
       return EachReference(
           a, at, views, true, [](const KRVStandInObject& o) { return o.HasFacet("KRVITPSView"); },
           "an extraction view is based on views",
           [](KRVStandInScene&, KRVStandInObject& extraction, KRVStandInObject& view) {
             // Appended one by one, so the associated views keep the order of the references.
             extraction.Append(KRVStandInRole::AssociatedViews, &view);
           });
     })},
    {._Key = "reverse",
     ._Kinds = {"view"},
     ._Doc = "bool, default false: an extraction view's reverse flag, its contour taken the "
             "other way round; only a view with a \"contour\" has one",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json& at, const bool& reverse) {
       // The check comes before the value is looked at, so even "reverse": false is refused on a
       // view without a contour.
       if (!a._Object.HasFacet("KRVITPSExtractionView"))
         return a.Fail(at,
                       "only an extraction view has a reverse flag: give the view a "
                       "\"contour\"");
       a._Object.SetValue("Reverse", reverse ? 1.0 : 0.0);
       return true;
     })},
    {._Key = "representation",
     ._Kinds = {"view"},
     ._Doc = "\"3D\" or \"2D\": the representation that draws a light view, a 3D one "
             "(\"KRV3DRep\") or one that is not, handed to whoever asks the view for it (none "
             "by default); only a light view (\"light\" or \"contour\") has one",
     ._Read = A::ReadWith<std::string>(ReadRepresentation),
     ._Apply = A::ApplyAs<std::string>([](const KRVHostApply& a, const json& at,
                                          const std::string& kind) {
       // Either "light" or "contour" can have given this facet, by changing the kind while the
       // node was read.
       if (!a._Object.HasFacet("KRVITPSLightView"))
         return a.Fail(at,
                       "only a light view has a representation: give the view \"light\" "
                       "or a \"contour\"");
       // Names the representation after its view: the view "V1" gets "V1.Rep".
       const std::string name = a._Object.Name() + ".Rep";
       // Both classes are held through the common KRVRep handle, so whoever asks for the
       // representation has to find out which it is. The 3D one starts with a default bounding
       // sphere.
       KRVRep_var rep = KRVRep_var::Adopt(kind == "3D" ? new KRV3DRep(KRV3DBoundingSphere{}, name)
                                                       : new KRVRep(name, 0));
       a._Object.SetRelated(KRVStandInRole::Representation, rep.get());
       return true;
     })},
    {._Key = "type",
     ._Kinds = {"view"},
     ._Doc = "the view's type (default 0; types 1 and 2 clip with a section)",
     ._Read = A::ReadAs<int>(0LL, 1000LL),
     ._Apply = A::ApplyAs<int>([](const KRVHostApply& a, const json&, const int& type) {
       a._Object.SetValue("ViewType", type);
       return true;
     })},
    {._Key = "state",
     ._Kinds = {"view"},
     ._Doc = "the view's state (default 1; 0 an unset view)",
     ._Read = A::ReadAs<int>(0LL, 1000LL),
     ._Apply = A::ApplyAs<int>([](const KRVHostApply& a, const json&, const int& state) {
       a._Object.SetValue("State", state);
       return true;
     })},
    {._Key = "camera",
     ._Kinds = {"capture"},
     ._Doc = "a camera: the capture's viewpoint",
     ._Read = A::ReadWith<KRVHostCamera>(KRVHostReadCamera),
     ._Apply = A::ApplyAs<KRVHostCamera>([](const KRVHostApply& a, const json&,
                                            const KRVHostCamera& described) {
       // The camera is named after its capture, "C1" giving "C1.Camera". It is made here and
       // filled from the values read, so captures do not share one.
       auto camera =
           KRVFrm3DCamera_var::Adopt(new KRVFrm3DCamera((a._Object.Name() + ".Camera").c_str()));
       camera->SetViewpoint(KRVHostViewpointOf(described));
       a._Object.SetRelated(KRVStandInRole::Camera, camera.get());
       return true;
     })},
    {._Key = "viewMode",
     ._Kinds = {"capture"},
     ._Doc = "0..0xFFFF: the view mode the capture applies",
     ._Read = A::ReadAs<int>(0LL, 0xFFFFLL),
     ._Apply = A::ApplyAs<int>([](const KRVHostApply& a, const json&, const int& mode) {
       // "viewMode" and "clipping" write to one state structure, each its own member, so either
       // may be given alone and their order does not matter.
       a._Object.State<KRVStandInCaptureDisplay>()._ViewMode = mode;
       return true;
     })},
    {._Key = "clipping",
     ._Kinds = {"capture"},
     ._Doc = "bool: whether the capture clips",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json&, const bool& clipping) {
       a._Object.State<KRVStandInCaptureDisplay>()._Clipping = clipping;
       return true;
     })},

    {._Key = "alias",
     ._Kinds = {"product", "repOccurrence", "part", "object", "view", "capture", "annotation",
                "tolerance", "dimension", "geometry"},
     ._Doc = "the name the user gave it (facet \"KRVIAlias\"): views and captures are listed "
             "by their alias and that of the part or product that holds their set",
     ._Read = A::ReadAs<std::string>(),
     ._Apply = A::ApplyAs<std::string>(
         [](const KRVHostApply& a, const json& at, const std::string& alias) {
           a._Object.SetText("Alias", alias);
           return AddFacet(a, at, "KRVIAlias");
         })},

    // --- Faces.
    {._Key = "features",
     ._Kinds = {"object", "geometry"},
     ._Doc = "paths of the features a face comes from (give it the late type "
             "\"KRVModelSurface\" or \"KRVSolFsur\"); the filter command takes them for the "
             "selected face",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<Paths>(),
     ._Apply = A::ApplyAs<Paths>([](const KRVHostApply& a, const json& at, const Paths& paths) {
       // Full paths only, in the order given; whether an object really is a feature is not
       // checked.
       return AppendEach(a, at, paths, KRVStandInRole::SurfaceFeatures, false);
     })},

    {._Key = "associatedView",
     ._Kinds = {"capture"},
     ._Doc = "the view the capture was taken from, apart from its active view: a sibling or a "
             "path; selecting the capture highlights it, shows its axis and sections by the "
             "capture",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<std::string>(),
     ._Apply = A::ApplyAs<std::string>(
         [](const KRVHostApply& a, const json& at, const std::string& reference) {
           // Only captures take this key, so a bare name is looked for among the siblings, without
           // the case for sets that "activeView" has.
           const std::string path = a.Resolve(reference);
           KRVStandInObject* view = a.Scene().Find(path);
           if (!view) return a.Missing(at, path);
           if (!view->HasFacet("KRVITPSView"))
             return a.Fail(at, KRVHostQuote(path) + " is not a view");
           // Kept under a role of its own, so a capture may have an active view and another view
           // it was taken from.
           a._Object.SetRelated(KRVStandInRole::AssociatedView, view);
           return true;
         })},

    // --- What cross-highlighting follows from selected geometry and other objects.
    Relation("support", {"geometry"},
             "the feature the geometry rests on, a sibling or a path: the geometry is an RGE of "
             "its TTRS, and the feature's own first TTRS, its proxy and its highlight come with it",
             KRVStandInRole::SupportFeature, "KRVIRGE"),
    {._Key = "thread",
     ._Kinds = {"geometry"},
     ._Doc = "bool: a thread; selected, it highlights its first TTRS when it represents it",
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json& at, const bool& thread) {
       // As with the default marker, false leaves the geometry's facets as they are.
       return !thread || AddFacet(a, at, "KRVITPSThread");
     })},
    Relation("represents", {"geometry", "object"},
             "paths of the TTRS the object represents (a thread's own, or TTRS whose represented "
             "TTRS are highlighted with it)",
             KRVStandInRole::RepresentedTTRS),
    Relation("components", {"object"},
             "the components of a sub-node (siblings or paths): the object becomes a sub-node and "
             "selecting it highlights them",
             KRVStandInRole::SubNodeComponents, "KRVITPSSubNode"),
    Relation("associations", {"annotation", "tolerance", "dimension", "geometry", "object"},
             "the objects associated with it (siblings or paths), highlighted when it is selected",
             KRVStandInRole::Associations),
    Relation("linkedLight", {"geometry", "object"},
             "the light annotations linked to it (siblings or paths)", KRVStandInRole::LinkedLight),
    Relation("imports", {"geometry", "object"},
             "the imports it is selected in (paths): what they bring is highlighted with it",
             KRVStandInRole::Imports),
    Relation("brings", {"object"},
             "what an import brings (siblings or paths); the object becomes an import, a child of "
             "an importRoot",
             KRVStandInRole::ImportObjects, "KRVISpecObject"),
    {._Key = "importRoot",
     ._Kinds = {"object"},
     ._Doc = "bool: the root specification object of the session, whose children are the imports",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<bool>(),
     ._Apply = A::ApplyAs<bool>([](const KRVHostApply& a, const json&, const bool& root) {
       if (!root) return true;
       a._Object.AddFacet("KRVISpecObject");
       a._Object.AddFacet("KRVIDescendants");
       // Runs in the Link phase because the children have to be there to be copied. Direct
       // children alone become descendants; deeper levels are not walked.
       for (const KRVBaseUnknown_var& child : a._Object.Related(KRVStandInRole::Children))
         a._Object.Append(KRVStandInRole::Descendants, child.get());
       // The root is registered through a static call, outside the node's own state, so the code
       // that looks for it need not search the scene.
       KRVStandInTPSViewAxis::SetRootSpecObject(&a._Object);
       return true;
     })},

    // --- Bodies of representation references.
    {._Key = "id",
     ._Kinds = {"body"},
     ._Doc = "integer: the cell identifier that names the body in its representation, unique "
             "among the bodies of its reference (a capture's geometry lists name bodies by it)",
     ._Required = true,
     ._Read = A::ReadAs<int>(0LL, static_cast<long long>(std::numeric_limits<int>::max())),
     ._Apply = A::ApplyAs<int>([](const KRVHostApply& a, const json& at, const int& id) {
       // The reference above its bodies.
       KRVStandInObject* drawing = &a._Object;
       // Bodies may be nested, so this climbs until it meets something that is not a body: from a
       // body inside a body of a reference it takes two steps. It ends with null when there is no
       // parent left.
       while (drawing && drawing->HasFacet("KRVModelForRep3D"))
         drawing = KRVStandInObject::From(drawing->First(KRVStandInRole::Parent));
       // Covers two cases: no holder at all, where the message quotes an empty path, and a holder
       // that is not a representation reference.
       if (!drawing || !drawing->HasFacet("KRVIPLMNavRepReference"))
         return a.Fail(at, "a body belongs to a representation reference: " +
                               KRVHostQuote(drawing ? a.Scene().PathOf(drawing) : "") +
                               " lacks the facet \"KRVIPLMNavRepReference\"");
       // Values are compared as optionals, so a body whose identifier has not been applied yet
       // matches nothing. For two bodies with 11 the first passes and the second fails, naming the
       // first. The body itself is skipped.
       for (const KRVBaseUnknown_var& cell : drawing->Related(KRVStandInRole::Cells))
         if (const KRVStandInObject* other = KRVStandInObject::From(cell.get());
             other && other != &a._Object && other->Value("CellId") == id)
           return a.Fail(at, "the identifier " + std::to_string(id) + " is taken by " +
                                 KRVHostQuote(a.Scene().PathOf(cell.get())));
       // Stored after the search, so an identifier that is already taken does not end up on two
       // bodies.
       a._Object.SetValue("CellId", id);
       return true;
     })},

    // --- Parts and DMU validation owners.
    {._Key = "plmObject",
     ._Kinds = {"part"},
     ._Doc = "path of the PLM object the linkable part stands for",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<std::string>(),
     ._Apply = A::ApplyAs<std::string>(
         [](const KRVHostApply& a, const json& at, const std::string& path) {
           // A false from LinkPLMObject is reported as a path that names nothing. The part is
           // passed by its path, not as an object.
           return a.Scene().LinkPLMObject(a._Path, path) || a.Missing(at, path);
         })},
    {._Key = "members",
     ._Kinds = {"resultSet"},
     ._Doc = "paths of the light objects it holds; each names it as its result container",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<Paths>(),
     ._Apply = A::ApplyAs<Paths>([](const KRVHostApply& a, const json& at, const Paths& paths) {
       // Each member is linked both ways before the next is looked up, so the container's list and
       // the member's link back to it are made together.
       for (size_t i = 0; i < paths.size(); ++i) {
         KRVStandInObject* member = a.Scene().Find(paths[i]);
         if (!member) return a.Missing(at[i], paths[i]);
         a._Object.Append(KRVStandInRole::Members, member);
         member->SetRelated(KRVStandInRole::ResultContainer, &a._Object);
       }
       return true;
     }),
     ._Report =
         [](const KRVStandInObject& object, json& entry) {
           if (!object.HasFacet("KRVITPSResultContainer")) return;
           json members = json::array();
           for (const KRVBaseUnknown_var& member : object.Related(KRVStandInRole::Members))
             if (const KRVStandInObject* light = KRVStandInObject::From(member.get()))
               members.push_back(light->Name());
           entry["members"] = std::move(members);
         }},
    {._Key = "objects",
     ._Kinds = {"dmuValidation"},
     ._Doc = "paths of the objects it holds",
     ._Phase = Phase::Link,
     ._Read = A::ReadAs<Paths>(),
     ._Apply = A::ApplyAs<Paths>([](const KRVHostApply& a, const json& at, const Paths& paths) {
       // Any existing object is accepted, and the order given is kept.
       return AppendEach(a, at, paths, KRVStandInRole::Objects, false);
     })},
};

}  // namespace

const std::vector<KRVHostAttribute>& KRVHostAttribute::All() {
  return kAttributes;
}

// The comparison with a string view is by content, so the kind's name need not be the same literal
// as the one in the row.
bool KRVHostAttribute::Takes(std::string_view kind) const {
  for (const char* k : _Kinds)
    if (kind == k) return true;
  return false;
}

// Built once, on the first call, and read from then on. The key is the kind's address, so the
// argument must be one of the objects KRVStandInKind::All holds; a copy of a kind would find no
// rows.
const std::vector<const KRVHostAttribute*>& KRVHostAttribute::Of(const KRVStandInKind& kind) {
  static const std::map<const KRVStandInKind*, std::vector<const KRVHostAttribute*>> byKind = [] {
    std::map<const KRVStandInKind*, std::vector<const KRVHostAttribute*>> rows;
    for (const KRVStandInKind& k : KRVStandInKind::All()) {
      // Creates an entry for every kind, so one that takes no key has an empty list. The pointers
      // stored are into the constant table and stay valid with it.
      auto& of = rows[&k];
      // A kind reached through another's key reads as that kind ("lightSet" as "set").
      for (const KRVHostAttribute& attribute : kAttributes)
        if (attribute.Takes(k._Name)) of.push_back(&attribute);
    }
    return rows;
  }();
  // Something lasting to return a reference to when the kind is unknown; a local list would be
  // gone when the caller reads it.
  static const std::vector<const KRVHostAttribute*> none;
  auto it = byKind.find(&kind);
  return it == byKind.end() ? none : it->second;
}

// The view refers to the text in the table's row, so it does not depend on the node or the value
// living on.
std::string_view KRVHostNode::KeyOf(const Value& value) {
  return value._pAttribute->_Key;
}

KRVStandInScene& KRVHostApply::Scene() const {
  return _Session.Scene();
}

// Replaces whatever error was there. The constant result lets an apply function end with a single
// return of this call.
bool KRVHostApply::Fail(const json& at, const std::string& message) const {
  _Error = _Session.ErrorAt(at, message);
  return false;
}

std::string KRVHostApply::Resolve(const std::string& reference) const {
  if (reference.find('/') != std::string::npos) return reference;
  // A bare name is a sibling: an object of the same set.
  const size_t slash = _Path.rfind('/');
  // Keeps the slash with the prefix: in the node "P/S/C1" the name "V1" gives "P/S/V1". A node at
  // the top, whose path has no slash, gives the name unchanged.
  return (slash == std::string::npos ? std::string() : _Path.substr(0, slash + 1)) + reference;
}

// The session words the message, so a wrong path reads the same whichever key it was given under.
bool KRVHostApply::Missing(const json& at, const std::string& path) const {
  return Fail(at, _Session.DescribeMissing(path));
}
