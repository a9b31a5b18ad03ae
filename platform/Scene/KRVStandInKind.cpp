/*
 * Builds, once, the constant table of object kinds and answers questions about it by scanning its
 * rows in order. Small lists of facets and parent kinds come first and are combined with Plus, so
 * rows that share facets take them from one place. Kinds keeps the finished table for the rest of
 * the program, and the lookups hand out pointers into it or copies of its names. Placement is
 * stored from the child's side, so Children works out the parent's side by asking each row whether
 * it stands under the given kind.
 */
#include "KRVStandInKind.h"

#include <algorithm>

namespace {

using Link = KRVStandInKind::Link;

using Names = std::vector<const char*>;

// Takes `first` by value, so the shared list passed in stays as it is and only the copy grows. The
// additions follow the old entries and duplicates are not removed: Plus(kDisplayed, {"KRVITPS"})
// gives the six displayed facets, then KRVITPS.
Names Plus(Names first, std::initializer_list<const char*> more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// What every object with visual properties has, what every set has, and the structure kinds.
const Names kDisplayed = {"KRVITPSComponent", "KRVIVisProperties", "KRVITPSVisuUpdate",
                          "KRVIRedrawEvent",  "KRVIModelEvents",   "KRVIBuildPath"};
// Shares KRVITPSComponent and KRVITPSVisuUpdate with kDisplayed but has no KRVIVisProperties or
// KRVIBuildPath. The two lists are independent: a facet added to kDisplayed does not reach the
// sets.
const Names kSet = {"KRVIMBXSet",       "KRVITPSSet",
                    "KRVITPSComponent", "KRVIMBXSetVisuForDisplay",
                    "KRVIMBXSetVisu",   "KRVITPSVisuUpdate"};
const Names kStructure = {"product", "repOccurrence", "part", "object"};
// Spells the structure kinds out again because Plus takes its additions as an initializer list,
// which a vector cannot supply. A kind added to kStructure has to be added here as well.
const Names kRootOrStructure = Plus({""}, {"product", "repOccurrence", "part", "object"});

// The first call copies the lists above into the rows, so it must come after they are constructed,
// not from a static initializer elsewhere that may run earlier. After that the table is only read,
// and pointers to its rows stay valid.
const std::vector<KRVStandInKind>& Kinds() {
  // Fields left out of a row take their defaults: no link, named, no late types. Designated
  // initializers must follow the order in which the struct declares its fields. Row order shows
  // outside, since Names and Children report kinds in it.
  static const std::vector<KRVStandInKind> kinds = {
      {._Name = "product",
       ._LateType = "KRVProductOccurrence",
       ._Facets = {"KRVIPLMNavOccurrence", "KRVIPLMNavEntity", "KRVITPSSetManager"},
       ._Parents = kRootOrStructure,
       ._Doc = "a product occurrence"},
      {._Name = "repOccurrence",
       ._LateType = "KRVRepOccurrence",
       ._Facets = {"KRVIPLMNavRepOccurrence", "KRVIPLMNavEntity", "KRVITPSSetManager"},
       ._Parents = kRootOrStructure,
       ._Doc = "a representation occurrence"},
      {._Name = "part",
       ._LateType = "KRVPart",
       ._Facets = {"KRVIPrtPart", "KRVILinkableObject", "KRVITPSSetManager"},
       ._Parents = kRootOrStructure,
       ._Doc = "a part"},
      {._Name = "object",
       ._LateType = "",
       ._Facets = {},
       ._Parents = kRootOrStructure,
       ._Doc = "an object with exactly the facets given (a folder, a light object, an object that "
               "lacks an interface)"},
      {._Name = "dmuValidation",
       ._LateType = "PCCMemDMUValidationValidation",
       ._Facets = {"KRVIDMUPersistencySupportOwner"},
       ._Parents = kRootOrStructure,
       ._Doc = "a DMU validation owner"},
      {._Name = "resultSet",
       ._LateType = "KRVTPSResultSet",
       ._Facets = {"KRVITPSResultContainer", "KRVIMBXResultSet"},
       ._Parents = kRootOrStructure,
       ._Doc = "a result feature: its container removes light objects, its result set updates"},
      {._Name = "set",
       ._LateType = "KRVTPSSet",
       ._Facets = kSet,
       ._Parents = kStructure,
       ._Link = Link::Set,
       ._Doc = "an annotation set"},
      {._Name = "lightSet",
       ._LateType = "KRVTPSLightSet",
       ._Facets = Plus(kSet, {"KRVITPSLightObject", "KRVITPSLightSet"}),
       ._Parents = kStructure,
       ._Link = Link::Set,
       ._Named = false,
       ._Doc = "a light annotation set"},
      {._Name = "annotation",
       ._LateType = "KRVTPSText",
       ._Facets = Plus(kDisplayed, {"KRVITPS"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::SetMember,
       ._Doc = "an annotation"},
      {._Name = "tolerance",
       ._LateType = "KRVTPSFlatness",
       ._Facets = Plus(kDisplayed, {"KRVITPS", "KRVITPSToleranceZone"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::SetMember,
       ._Doc = "an annotation with a tolerance zone"},
      {._Name = "dimension",
       ._LateType = "KRVTPSDimension",
       ._Facets = Plus(kDisplayed, {"KRVITPS", "KRVITPSDimensionLimits", "KRVITPSLinearDimension"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::SetMember,
       ._Doc = "a dimension (linear unless angular)"},
      {._Name = "geometry",
       ._LateType = "KRVTPSConstructedGeometry",
       ._Facets = Plus(kDisplayed, {"KRVIMBXGeometry", "KRVITPSGeometry"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::SetMember,
       ._Doc = "a constructed geometry"},
      {._Name = "view",
       ._LateType = "KRVTPSView",
       ._Facets = Plus(kDisplayed, {"KRVITPSView", "KRVIMBXView"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::View,
       ._Doc = "an annotation view"},
      {._Name = "lightView",
       ._LateType = "KRVTPSLightView",
       ._Facets = Plus(kDisplayed,
                       {"KRVITPSView", "KRVIMBXView", "KRVITPSLightObject", "KRVITPSLightView"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::View,
       ._Named = false,
       ._Doc = "a view of a light set"},
      {._Name = "extractionView",
       ._LateType = "KRVTPSLightView",
       ._Facets = Plus(kDisplayed, {"KRVITPSView", "KRVIMBXView", "KRVITPSLightObject",
                                    "KRVITPSLightView", "KRVITPSExtractionView"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::View,
       ._Named = false,
       ._Doc = "a light view cut out of other views"},
      {._Name = "capture",
       ._LateType = "KRVTPSCapture",
       ._Facets = Plus(kDisplayed, {"KRVIMBXCapture"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::Capture,
       ._Doc = "a capture"},
      {._Name = "lightCapture",
       ._LateType = "KRVTPSLightCapture",
       ._Facets =
           Plus(kDisplayed, {"KRVIMBXCapture", "KRVITPSLightObject", "KRVIMBXCaptureCompExtLinks"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::Capture,
       ._Named = false,
       ._Doc = "a capture of a light set, which may record a product context"},
      {._Name = "note",
       ._LateType = "KRVTPSNote",
       ._Facets = Plus(kDisplayed, {"KRVITPSNoteSource"}),
       ._Parents = {"set", "lightSet"},
       ._Link = Link::Note,
       ._Doc = "a note of the set: a remark that is not an annotation"},
      {._Name = "light",
       ._LateType = "KRVTPSLightTPS",
       ._Facets = kDisplayed,
       ._Parents = Plus(kRootOrStructure, {"light"}),
       ._Doc = "a light object of the PLM database; its late type gives its light facets",
       ._LateTypes = {{"KRVTPSLightTPS",
                       {"KRVITPSLightObject", "KRVITPSLight", "KRVIRepresentation"}},
                      {"KRVTPSLightSet", {"KRVITPSLightObject", "KRVITPSLightSet"}},
                      {"KRVTPSLightView", {"KRVITPSLightObject", "KRVITPSLightView"}},
                      {"KRVTPSLightCapture", {"KRVITPSLightObject"}},
                      {"KRVTPSLightCG", {"KRVITPSLightObject"}},
                      {"KRVTPSSubNode", {"KRVITPSLightObject"}},
                      {"KRVTPSLightAttribute", {"KRVITPSLightObject"}}}},
      {._Name = "body",
       ._LateType = "KRVBody",
       ._Facets = {"KRVModelForRep3D", "KRVIVisProperties"},
       ._Parents = {"object", "body"},
       ._Link = Link::Body,
       ._Doc = "a body of a representation reference (or a cell of a body): a cell of the "
               "representation its reference draws, named by its identifier"},
      {._Name = "ttrs",
       ._LateType = "KRVTTRS",
       ._Facets = {"KRVITTRS", "KRVIBuildPath"},
       ._Parents = {"annotation", "tolerance", "dimension"},
       ._Link = Link::TTRS,
       ._Named = false,
       ._Doc = "the TTRS an annotation rests on"},
  };
  return kinds;
}

}  // namespace

const std::vector<KRVStandInKind>& KRVStandInKind::All() {
  return Kinds();
}

// Compares text, not addresses, because one side is a string_view. The first match wins, so each
// _Name must be unique: a second row of the same name could not be found here.
const KRVStandInKind* KRVStandInKind::Find(std::string_view name) {
  for (const KRVStandInKind& kind : Kinds())
    if (name == kind._Name) return &kind;
  return nullptr;
}

// Leaves out lightSet, lightView, extractionView, lightCapture and ttrs, whose _Named is false.
// Find still returns those, so a name that Find knows is not proof that a scene file may use it.
std::vector<std::string> KRVStandInKind::Names() {
  std::vector<std::string> names;
  for (const KRVStandInKind& kind : Kinds())
    if (kind._Named) names.emplace_back(kind._Name);
  return names;
}

// Looks for an exact entry and does not climb: a view lists "set" and "lightSet", so it stands
// under "set" but not under the "part" that holds the set.
bool KRVStandInKind::StandsUnder(std::string_view parentKind) const {
  return std::any_of(_Parents.begin(), _Parents.end(),
                     [&](const char* parent) { return parentKind == parent; });
}

// Null has two causes: the kind lists no late types and so takes any, or it lists some and this is
// not one of them. KRVStandInScene::Add tells them apart by testing whether _LateTypes is empty
// first.
const KRVStandInKind::LateType* KRVStandInKind::FindLateType(std::string_view lateType) const {
  for (const LateType& entry : _LateTypes)
    if (lateType == entry._Name) return &entry;
  return nullptr;
}

// For "set" this gives annotation, tolerance, dimension, geometry, view, capture and note; the
// light kinds that also stand there are not named. For "annotation" it is empty, as the one kind
// that stands there, ttrs, is unnamed.
std::vector<std::string> KRVStandInKind::Children() const {
  std::vector<std::string> children;
  for (const KRVStandInKind& kind : Kinds())
    if (kind._Named && kind.StandsUnder(_Name)) children.emplace_back(kind._Name);
  return children;
}
