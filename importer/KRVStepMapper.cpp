/*
 * Turns parsed STEP entities into annotations, views, captures and stated counts by following
 * instance numbers from record to record. Map keeps a fixed order: Index builds the lookup tables
 * first because a reference may point forward in the file, faces and units precede the annotations
 * that use them, and annotations precede the callouts, views and captures that show them. Later
 * steps refer to an annotation by its position in the model's list, so during a run annotations
 * may be appended but not removed or reordered. Unreadable values become warnings; finding no
 * annotation fails the mapping.
 */
#include "KRVStepMapper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "KRVAnnotationTypes.h"

namespace {

using Kind = KRVImportedAnnotation::Kind;
using Params = std::vector<KRVStepValue>;
using ValueKind = KRVStepValue::Kind;

// Returned by reference where a record is missing. The accessors below check the index through At,
// so reading from this empty list gives "no value" and callers need no test of their own.
const Params kNoParams;

// The parameters of the record of one of these types, the first found, else none.
const Params& ParamsOf(const KRVStepEntity& entity, std::initializer_list<std::string_view> types) {
  // The order of the list decides, not the order of the records in the entity: when both types are
  // present, the one named first wins.
  for (std::string_view type : types)
    if (const KRVStepRecord* record = entity.Record(type)) return record->_Params;
  return kNoParams;
}

bool HasAny(const KRVStepEntity& entity, std::initializer_list<std::string_view> types) {
  for (std::string_view type : types)
    if (entity.Record(type)) return true;
  return false;
}

const KRVStepValue* At(const Params& params, std::size_t i) {
  return i < params.size() ? &params[i] : nullptr;
}

// A missing parameter and one of another kind both give an empty string.
std::string Text(const Params& params, std::size_t i) {
  const KRVStepValue* v = At(params, i);
  return v && v->_Kind == ValueKind::String ? v->_Text : std::string();
}

// Here 0 stands for "no reference"; CollectFaces stops at it.
long Ref(const Params& params, std::size_t i) {
  const KRVStepValue* v = At(params, i);
  return v && v->_Kind == ValueKind::Reference ? v->_Reference : 0;
}

// The references of a parameter that is one reference or a list of them.
std::vector<long> Refs(const Params& params, std::size_t i) {
  std::vector<long> refs;
  const KRVStepValue* v = At(params, i);
  if (!v) return refs;
  // A typed value holding the list (SET_REPRESENTATION_ITEM((#1, #2))).
  if (v->_Kind == ValueKind::Typed && v->_Items.size() == 1) v = &v->_Items[0];
  if (v->_Kind == ValueKind::Reference) refs.push_back(v->_Reference);
  if (v->_Kind == ValueKind::List)
    for (const KRVStepValue& item : v->_Items)
      if (item._Kind == ValueKind::Reference) refs.push_back(item._Reference);
  return refs;
}

bool Number(const Params& params, std::size_t i, double& value) {
  const KRVStepValue* v = At(params, i);
  if (!v) return false;
  // Unwraps a typed value such as LENGTH_MEASURE(0.2) to the number 0.2. The output is left alone
  // when there is no number.
  if (v->_Kind == ValueKind::Typed && v->_Items.size() == 1) v = &v->_Items[0];
  if (v->_Kind != ValueKind::Number) return false;
  value = v->_Number;
  return true;
}

// True for .T. alone; .F., an unset value and a missing parameter are all false.
bool True(const Params& params, std::size_t i) {
  const KRVStepValue* v = At(params, i);
  return v && v->_Kind == ValueKind::Enumeration && v->_Text == "T";
}

// The aspects whose members CollectFaces walks into. A type left out of this list contributes just
// the faces its own usages name.
constexpr std::array<std::string_view, 6> kCompositeAspects{
    "COMPOSITE_SHAPE_ASPECT",      "COMPOSITE_GROUP_SHAPE_ASPECT", "ALL_AROUND_SHAPE_ASPECT",
    "COMPOSITE_UNIT_SHAPE_ASPECT", "CONTINUOUS_SHAPE_ASPECT",      "BETWEEN_SHAPE_ASPECT"};

bool IsComposite(const KRVStepEntity& entity) {
  for (std::string_view type : kCompositeAspects)
    if (entity.Record(type)) return true;
  return false;
}

bool IsFace(const KRVStepEntity& entity) {
  return HasAny(entity, {"ADVANCED_FACE", "FACE_SURFACE", "FACE"});
}

bool IsDatumTarget(const KRVStepEntity& entity) {
  return HasAny(entity, {"DATUM_TARGET", "PLACED_DATUM_TARGET_FEATURE"});
}

// The items of a draughting model, simple or combined with its representation record.
const Params* ModelItems(const KRVStepEntity& entity) {
  // By either route the items are parameter 1 of the returned list. In a complex instance the
  // parameters stand in the REPRESENTATION record and the model's own record is too short.
  const KRVStepRecord* model = entity.Record("DRAUGHTING_MODEL");
  if (!model) return nullptr;
  if (model->_Params.size() >= 2) return &model->_Params;
  if (const KRVStepRecord* rep = entity.Record("REPRESENTATION"))
    if (rep->_Params.size() >= 2) return &rep->_Params;
  return nullptr;
}

// The prefix also matches the multi-clipping camera. Records with fewer than three parameters are
// passed over, so a caller can rely on the name, the reference system and the view volume being
// present at 0, 1 and 2.
const KRVStepRecord* CameraRecord(const KRVStepEntity& entity) {
  for (const KRVStepRecord& record : entity._Records)
    if (record._Type.starts_with("CAMERA_MODEL_D3") && record._Params.size() >= 3) return &record;
  return nullptr;
}

// The order of the arguments sets the sign: z = (0, 0, 1) crossed with x = (1, 0, 0) gives y = (0,
// 1, 0).
std::array<double, 3> Cross(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A vector of almost no length is left as it is and reported with false, which avoids a division
// by zero.
bool Normalise(std::array<double, 3>& v) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (n < 1e-12) return false;
  for (double& c : v) c /= n;
  return true;
}

// A difference of two values read from the file, without the noise of the subtraction.
double Tidy(double value) {
  // Twelve significant digits drop the rounding noise: 10.1 - 10 is stored as about
  // 0.09999999999999964 and comes back as 0.1.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.12g", value);
  const double tidy = std::strtod(buffer, nullptr);
  // Negative zero compares equal to zero, so this also removes its sign.
  return tidy == 0.0 ? 0.0 : tidy;
}

std::string Key(long id) {
  return "#" + std::to_string(id);
}

}  // namespace

HRESULT KRVStepMapper::Map(std::string& message) {
  Index();
  ReadProduct();
  ReadFaces();
  ReadUnits();
  ReadAnnotations();
  ReadPresentations();
  // Tested after the callouts are read, because a file with nothing but text callouts does hold
  // annotations.
  if (_Model._Annotations.empty()) {
    message = "it holds no annotations (no dimension, tolerance, datum or annotation callout)";
    return E_FAIL;
  }
  ReadViews();
  ReadCaptures();
  ReadStatedCounts();
  GiveNames(_Model);
  return S_OK;
}

// One pass fills all the tables, since the later steps ask questions against the direction of the
// references, such as which faces name this aspect or which model holds this camera.
void KRVStepMapper::Index() {
  for (const KRVStepEntity& e : _File.Entities()) {
    // The geometric items a shape aspect is: simple usages, or the usage record of a complex
    // instance.
    for (std::string_view type :
         {"GEOMETRIC_ITEM_SPECIFIC_USAGE", "ITEM_IDENTIFIED_REPRESENTATION_USAGE"})
      if (const KRVStepRecord* r = e.Record(type); r && r->_Params.size() >= 5) {
        // Parameter 2 is the aspect and parameter 4 the geometry that realises it, so the table
        // leads from an aspect to its items.
        for (long item : Refs(r->_Params, 4)) _Usages[Ref(r->_Params, 2)].push_back(item);
        // An instance that combines both record types is entered once.
        break;
      }
    const Params& sar =
        ParamsOf(e, {"SHAPE_ASPECT_RELATIONSHIP", "FEATURE_FOR_DATUM_TARGET_RELATIONSHIP"});
    // Only simple instances count as plain relations. A location dimension written as a complex
    // instance also has a SHAPE_ASPECT_RELATIONSHIP record, and its two ends must not be taken for
    // a whole and its member. The relation is stored in both directions because datum targets are
    // also looked up from the related side.
    if (e._Records.size() == 1 && sar.size() >= 4) {
      _Components[Ref(sar, 2)].push_back(Ref(sar, 3));
      _Relating[Ref(sar, 3)].push_back(Ref(sar, 2));
    }
    const Params& dmia = ParamsOf(e, {"DRAUGHTING_MODEL_ITEM_ASSOCIATION",
                                      "DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER"});
    // Keyed by what is drawn, a callout or one of its occurrences, and leading to the semantic
    // definition it shows.
    if (dmia.size() >= 5) _Definitions[Ref(dmia, 4)].push_back(Ref(dmia, 2));
    if (const KRVStepRecord* r = e.Record("DRAUGHTING_CALLOUT")) {
      _Callouts.push_back(e._Id);
      // The first callout that lists an occurrence stays its owner.
      for (long item : Refs(r->_Params, 1)) _CalloutOf.emplace(item, e._Id);
    }
    if (const KRVStepRecord* r = e.Record("DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"))
      _Characteristic.emplace(Ref(r->_Params, 0), Ref(r->_Params, 1));
    // The dimension is the second parameter here and the range the first, so they are swapped to
    // key the table by dimension.
    if (const KRVStepRecord* r = e.Record("PLUS_MINUS_TOLERANCE"))
      _PlusMinus.emplace(Ref(r->_Params, 1), Ref(r->_Params, 0));
    // The reverse of a model's item list: it lets ReadCaptures find the models a camera belongs
    // to.
    if (const Params* items = ModelItems(e))
      for (long item : Refs(*items, 1)) _ModelsOf[item].push_back(e._Id);
    if (HasAny(e, {"MANIFOLD_SOLID_BREP", "BREP_WITH_VOIDS"})) _Solids.push_back(e._Id);
    if (e.Record("SHELL_BASED_SURFACE_MODEL")) _SurfaceModels.push_back(e._Id);
    if (HasAny(e, {"CLOSED_SHELL", "OPEN_SHELL"})) _Shells.push_back(e._Id);
  }
}

void KRVStepMapper::ReadProduct() {
  for (const KRVStepEntity& e : _File.Entities())
    if (const KRVStepRecord* r = e.Record("PRODUCT")) {
      // The name is preferred and the identifier used when the name is empty. The search ends at
      // the first product that has either.
      _Model._Product = Text(r->_Params, 1);
      if (_Model._Product.empty()) _Model._Product = Text(r->_Params, 0);
      if (!_Model._Product.empty()) return;
    }
}

// The part's face order: the faces of its solids' shells, then those of its surface models,
// then those of any other shell, each in file order.
void KRVStepMapper::ReadFaces() {
  // Positions start at 1, so the last one given is also the number of faces.
  int position = 0;
  std::set<long> shellsDone;
  auto shell = [&](long id) {
    const KRVStepEntity* s = _File.Find(id);
    // A shell already walked is skipped, which is what lets the last loop below run over all
    // shells and add just those that no solid or surface model used.
    if (!s || !shellsDone.insert(id).second) return;
    for (long face : Refs(ParamsOf(*s, {"CLOSED_SHELL", "OPEN_SHELL"}), 1)) {
      const KRVStepEntity* f = _File.Find(face);
      // An oriented face wraps another face; the position is recorded for the wrapped one, to
      // which geometric usages can refer.
      if (f && f->Record("ORIENTED_FACE")) face = Ref(ParamsOf(*f, {"ORIENTED_FACE"}), 2);
      // A face shared by shells keeps its first position and is counted once: shells with faces
      // #10, #11 and #11, #12 give the positions 1, 2 and 3.
      if (_FacePosition.emplace(face, position + 1).second) ++position;
    }
  };
  for (long solid : _Solids) {
    // The lookup cannot fail, because Index took these numbers from the same file.
    const KRVStepEntity& e = *_File.Find(solid);
    shell(Ref(ParamsOf(e, {"MANIFOLD_SOLID_BREP", "BREP_WITH_VOIDS"}), 1));
    for (long id : Refs(ParamsOf(e, {"BREP_WITH_VOIDS"}), 2)) shell(id);
  }
  for (long model : _SurfaceModels)
    for (long id : Refs(ParamsOf(*_File.Find(model), {"SHELL_BASED_SURFACE_MODEL"}), 1)) shell(id);
  for (long id : _Shells) shell(id);
  _Model._FaceCount = position;
}

// The part's length unit: the one its shape representation's context assigns.
void KRVStepMapper::ReadUnits() {
  // Goes through the shape representations in file order and ends at the first whose context
  // assigns a readable length unit. Angle units in the same context are passed over.
  for (const KRVStepEntity& e : _File.Entities()) {
    const Params& rep = ParamsOf(
        e, {"ADVANCED_BREP_SHAPE_REPRESENTATION", "MANIFOLD_SURFACE_SHAPE_REPRESENTATION"});
    const KRVStepEntity* context = _File.Find(Ref(rep, 2));
    if (!context) continue;
    for (long unit : Refs(ParamsOf(*context, {"GLOBAL_UNIT_ASSIGNED_CONTEXT"}), 0)) {
      const KRVStepEntity* u = _File.Find(unit);
      bool angle = false;
      double scale = 1.0;
      if (u && u->Record("LENGTH_UNIT") && UnitScale(unit, angle, scale) && !angle) {
        _PartScale = scale;
        _Model._UnitScale = scale;
        // The scale is millimetres per unit. It is compared with a small allowance because an inch
        // is reached by multiplying a conversion factor. A part in metres is labelled "1000.000000
        // mm".
        _Model._LengthUnit = std::fabs(scale - 25.4) < 1e-9   ? "in"
                             : std::fabs(scale - 1.0) < 1e-12 ? "mm"
                                                              : std::to_string(scale) + " mm";
        return;
      }
    }
  }
}

// Gives the factor to millimetres for a length and to degrees for an angle, and tells which of the
// two it is. A conversion unit is resolved through the unit its factor is given in; the depth
// limit ends a chain of units that refers back to itself.
bool KRVStepMapper::UnitScale(long unit, bool& angle, double& scale, int depth) const {
  const KRVStepEntity* u = _File.Find(unit);
  if (!u || depth > 8) return false;
  if (const KRVStepRecord* si = u->Record("SI_UNIT")) {
    const KRVStepValue* prefix = At(si->_Params, 0);
    const KRVStepValue* name = At(si->_Params, 1);
    if (!name || name->_Kind != ValueKind::Enumeration) return false;
    // An unset prefix leaves the factor at 1, so a plain metre gives 1000 and a millimetre 0.001 *
    // 1000 = 1. A prefix outside the table makes the unit unknown instead of being ignored, which
    // would give a wrong size.
    double factor = 1.0;
    if (prefix && prefix->_Kind == ValueKind::Enumeration) {
      static constexpr std::pair<std::string_view, double> kPrefixes[] = {
          {"KILO", 1e3}, {"CENTI", 1e-2}, {"MILLI", 1e-3}, {"MICRO", 1e-6}, {"NANO", 1e-9}};
      auto it = std::find_if(std::begin(kPrefixes), std::end(kPrefixes),
                             [&](const auto& p) { return p.first == prefix->_Text; });
      if (it == std::end(kPrefixes)) return false;
      factor = it->second;
    }
    if (name->_Text == "METRE") {
      angle = false;
      scale = factor * 1000.0;
      return true;
    }
    if (name->_Text == "RADIAN") {
      angle = true;
      // One radian is 180 / pi, about 57.3 degrees.
      scale = factor * 180.0 / std::numbers::pi;
      return true;
    }
    return false;
  }
  if (const KRVStepRecord* conversion = u->Record("CONVERSION_BASED_UNIT")) {
    Measure factor;
    double inner = 1.0;
    if (!ReadMeasure(Ref(conversion->_Params, 1), factor) ||
        !UnitScale(factor._Unit, angle, inner, depth + 1))
      return false;
    // An inch defined as 25.4 of a millimetre unit gives 25.4 * 1 = 25.4; a degree defined as
    // 0.0174532925 radian gives about 1.
    scale = factor._Value * inner;
    return true;
  }
  return false;
}

// A measure with its unit, whichever record of the instance holds the pair (a length measure
// with unit, a measure representation item, or a complex instance combining them).
bool KRVStepMapper::ReadMeasure(long id, Measure& measure) const {
  const KRVStepEntity* e = _File.Find(id);
  if (!e) return false;
  bool found = false;
  // The loop goes on after the value is found, because the name may be in a later record of a
  // complex instance. ReadDimensionValues needs that name to tell limits from the nominal value.
  for (const KRVStepRecord& record : e->_Records) {
    const Params& p = record._Params;
    if (record._Type == "REPRESENTATION_ITEM" || record._Type == "MEASURE_REPRESENTATION_ITEM")
      if (measure._Name.empty()) measure._Name = Text(p, 0);
    // The value is recognised by its shape, a typed number directly followed by a reference to its
    // unit, as in LENGTH_MEASURE(0.2), #15. This works at whatever position a record holds the
    // pair.
    for (std::size_t i = 0; !found && i + 1 < p.size(); ++i)
      if (p[i]._Kind == ValueKind::Typed && p[i + 1]._Kind == ValueKind::Reference &&
          Number(p, i, measure._Value)) {
        measure._Unit = p[i + 1]._Reference;
        found = true;
      }
  }
  return found;
}

// Brings a length into the part's unit and an angle into degrees. The entity is used for the
// warning only. An unknown unit keeps the written value, so one odd unit does not cost the
// annotation.
double KRVStepMapper::Convert(const Measure& measure, long entity, bool& angle) {
  double scale = 1.0;
  if (!UnitScale(measure._Unit, angle, scale)) {
    Warn(entity, "the unit #" + std::to_string(measure._Unit) +
                     " is not known: its value is kept as the file writes it");
    return measure._Value;
  }
  if (angle) return scale == 1.0 ? measure._Value : Tidy(measure._Value * scale);
  // Equal scales leave the value untouched, free of rounding. Otherwise it goes through
  // millimetres: 2.54 mm in a part measured in inches is 2.54 * 1 / 25.4 = 0.1.
  return scale == _PartScale ? measure._Value : Tidy(measure._Value * scale / _PartScale);
}

void KRVStepMapper::Warn(long entity, const std::string& what) {
  _Model._Warnings.push_back(Key(entity) + ": " + what);
}

// Tries each entity as a tolerance, then as a dimension, then as a datum feature or target. The
// continue after each match means that one entity gives at most one annotation.
void KRVStepMapper::ReadAnnotations() {
  for (const KRVStepEntity& e : _File.Entities()) {
    const KRVToleranceType* type = nullptr;
    // In a complex instance the specific type may be in whichever record, so the search runs over
    // all of them and stops at the first known one.
    for (const KRVStepRecord& record : e._Records)
      if ((type = KRVAnnotationTypes::ByStepType(record._Type))) break;
    const KRVStepRecord* general = e.Record("GEOMETRIC_TOLERANCE");
    if (type || general) {
      // The general record, where there is one, holds the shared parameters; a simple instance has
      // them in the record of its specific type. One of the two exists here because of the test
      // above.
      const Params& params =
          general ? general->_Params : e.Record(std::string(type->_StepType))->_Params;
      ReadTolerance(e, params, type ? std::string(type->_StepType) : std::string());
      continue;
    }
    bool size = false;
    const KRVStepRecord* dimension = nullptr;
    for (const KRVStepRecord& record : e._Records)
      if (KRVAnnotationTypes::IsDimensionType(record._Type, size)) {
        dimension = &record;
        break;
      }
    if (dimension) {
      ReadDimension(e, size, dimension->_Type.starts_with("ANGULAR"));
      continue;
    }
    const bool target = IsDatumTarget(e);
    // A plain shape aspect gives no annotation of its own; CollectFaces reaches it through the
    // annotations that refer to it.
    if (!target && !e.Record("DATUM_FEATURE")) continue;
    KRVImportedAnnotation a;
    a._Kind = target ? Kind::DatumTarget : Kind::Datum;
    a._Entity = e._Id;
    const Params& params = ParamsOf(
        e, {"PLACED_DATUM_TARGET_FEATURE", "DATUM_TARGET", "DATUM_FEATURE", "SHAPE_ASPECT"});
    a._FileName = Text(params, 0);
    if (target) a._TargetId = Text(ParamsOf(e, {"PLACED_DATUM_TARGET_FEATURE", "DATUM_TARGET"}), 4);
    // The datum a feature or target establishes is related to it by a shape aspect
    // relationship; its identification is the letter.
    for (long datum : _Components[e._Id])
      if (const KRVStepEntity* d = _File.Find(datum); d && d->Record("DATUM")) {
        a._Letter = Text(ParamsOf(*d, {"DATUM"}), 4);
        break;
      }
    if (a._Letter.empty()) Warn(e._Id, "no datum with a letter is related to it");
    a._LateType = target ? "KRVTPSDatumTarget" : "KRVTPSDatum";
    a._TypeName = target ? "Datum target" : "Datum";
    a._SuperTypeName = "Datum";
    std::set<int> faces;
    // Keeps the walk below from visiting an instance twice. It is new for each annotation, since
    // two annotations may rest on the same aspect.
    std::set<long> visited;
    CollectFaces(e._Id, faces, visited);
    a._Faces.assign(faces.begin(), faces.end());
    // The size is taken before the append, so it is the position the new annotation is about to
    // get. Swapping these two lines would make the table point one too far.
    _AnnotationOf.emplace(e._Id, _Model._Annotations.size());
    _Model._Annotations.push_back(std::move(a));
  }
  // Both frames of a pair are added, so a frame that takes part in two composite relationships is
  // counted in each.
  for (const KRVStepEntity& e : _File.Entities())
    if (const KRVStepRecord* r = e.Record("GEOMETRIC_TOLERANCE_RELATIONSHIP");
        r && Text(r->_Params, 0) == "composite")
      _Model._CompositeFrames += 2;
}

// Reads the name from parameter 0, the magnitude from 2 and the toleranced aspect from 3. An empty
// step type means that only the general record was found.
void KRVStepMapper::ReadTolerance(const KRVStepEntity& e, const Params& params,
                                  const std::string& stepType) {
  KRVImportedAnnotation a;
  a._Kind = Kind::Tolerance;
  a._Entity = e._Id;
  a._FileName = Text(params, 0);
  if (const KRVToleranceType* type = KRVAnnotationTypes::ByStepType(stepType)) {
    a._LateType = type->_LateType;
    a._TypeName = type->_TypeName;
    a._SuperTypeName = type->_SuperTypeName;
  } else {
    // A tolerance whose specific type is not in the table is still imported, under a general type
    // name.
    a._LateType = "KRVTPSGeometricTolerance";
    a._TypeName = "Geometric tolerance";
    a._SuperTypeName = "Geometric tolerance";
  }
  Measure zone;
  // A missing magnitude and an unreadable one both lead to the warning, but only the second can
  // name the instance. The annotation is kept and marked as having no known value.
  if (long magnitude = Ref(params, 2); magnitude && ReadMeasure(magnitude, zone)) {
    bool angle = false;
    a._Value = Convert(zone, e._Id, angle);
  } else {
    a._ValueKnown = false;
    Warn(e._Id, "the tolerance gives no readable zone value" +
                    (magnitude ? " (its magnitude #" + std::to_string(magnitude) + " holds none)"
                               : std::string()));
  }
  std::set<int> faces;
  std::set<long> visited;
  // The walk starts at the toleranced aspect, which may itself be a dimension; CollectFaces
  // handles both.
  CollectFaces(Ref(params, 3), faces, visited);
  a._Faces.assign(faces.begin(), faces.end());
  _AnnotationOf.emplace(e._Id, _Model._Annotations.size());
  _Model._Annotations.push_back(std::move(a));
}

// The caller found both flags from the record type. They decide which parameter layout is read
// below, so they have to agree with the entity.
void KRVStepMapper::ReadDimension(const KRVStepEntity& e, bool size, bool angular) {
  KRVImportedAnnotation a;
  a._Kind = Kind::Dimension;
  a._Entity = e._Id;
  a._Size = size;
  a._Angular = angular;
  a._LateType = angular ? "KRVTPSAngularDimension" : "KRVTPSLinearDimension";
  a._TypeName = angular ? "Angular dimension" : "Linear dimension";
  a._SuperTypeName = "Dimension";
  std::set<int> faces;
  std::set<long> visited;
  CollectFaces(e._Id, faces, visited);
  a._Faces.assign(faces.begin(), faces.end());
  // A size names itself second, a location first.
  const Params& params =
      size ? ParamsOf(e, {"DIMENSIONAL_SIZE", "ANGULAR_SIZE"})
           : ParamsOf(e, {"SHAPE_ASPECT_RELATIONSHIP", "DIMENSIONAL_LOCATION", "ANGULAR_LOCATION"});
  a._FileName = Text(params, size ? 1 : 0);
  ReadDimensionValues(e, a);
  _AnnotationOf.emplace(e._Id, _Model._Annotations.size());
  _Model._Annotations.push_back(std::move(a));
}

// Takes the nominal value and limits from the dimension's representation and the deviations from
// its plus-minus tolerance. The result is stored as a nominal value with signed deviations,
// whichever way the file writes it.
void KRVStepMapper::ReadDimensionValues(const KRVStepEntity& e, KRVImportedAnnotation& a) {
  bool nominal = false, upper = false, lower = false;
  double nominalValue = 0.0, upperValue = 0.0, lowerValue = 0.0;
  auto it = _Characteristic.find(e._Id);
  if (it != _Characteristic.end())
    if (const KRVStepEntity* rep = _File.Find(it->second))
      for (long item :
           Refs(ParamsOf(*rep, {"SHAPE_DIMENSION_REPRESENTATION", "REPRESENTATION"}), 1)) {
        Measure m;
        if (!ReadMeasure(item, m)) continue;
        bool angle = false;
        const double value = Convert(m, item, angle);
        // Items are told apart by name. The first one that is not a limit becomes the nominal
        // value and later ones are ignored.
        if (m._Name == "upper limit") {
          upper = true;
          upperValue = value;
        } else if (m._Name == "lower limit") {
          lower = true;
          lowerValue = value;
        } else if (!nominal) {
          nominal = true;
          nominalValue = value;
        }
      }
  // A plus-minus tolerance takes precedence over limits. Its bounds are deviations already, so
  // nothing is subtracted from them.
  if (auto pm = _PlusMinus.find(e._Id); pm != _PlusMinus.end()) {
    const KRVStepEntity* range = _File.Find(pm->second);
    const Params& bounds = range ? ParamsOf(*range, {"TOLERANCE_VALUE"}) : kNoParams;
    Measure low, high;
    if (ReadMeasure(Ref(bounds, 0), low) && ReadMeasure(Ref(bounds, 1), high)) {
      bool angle = false;
      a._Lower = Convert(low, pm->second, angle);
      a._Upper = Convert(high, pm->second, angle);
    } else {
      Warn(pm->second, "the tolerance of the dimension has no readable bounds");
    }
  } else if (upper && lower) {
    // Limits of 9.9 and 10.3 without a nominal value give 10.1 with deviations -0.2 and 0.2; with
    // a nominal value of 10 they give -0.1 and 0.3. A single limit is not enough for either.
    if (!nominal) nominalValue = (upperValue + lowerValue) / 2.0;
    nominal = true;
    a._Lower = Tidy(lowerValue - nominalValue);
    a._Upper = Tidy(upperValue - nominalValue);
  }
  // Reached, for example, when the file gives one limit and nothing else. The value is then stored
  // as 0 and has to be read together with the flag.
  if (!nominal) {
    a._ValueKnown = false;
    Warn(e._Id, "the dimension gives no readable nominal value");
  }
  a._Value = nominalValue;
}

// The faces an annotation or a shape aspect rests on: the faces its geometric usages name,
// those of what a dimension or a datum target refers to, and those of the members of a
// composite aspect.
void KRVStepMapper::CollectFaces(long id, std::set<int>& faces, std::set<long>& visited) const {
  // An instance already visited is not entered again, so aspects that refer to each other in a
  // circle end here.
  if (!id || !visited.insert(id).second) return;
  const KRVStepEntity* e = _File.Find(id);
  if (!e) return;
  // Usages may also name edges or other geometry, which are passed over. A face outside the shells
  // walked by ReadFaces has no position and is left out too. The set removes duplicates and sorts
  // the positions.
  if (auto usages = _Usages.find(id); usages != _Usages.end())
    for (long item : usages->second)
      if (const KRVStepEntity* f = _File.Find(item); f && IsFace(*f))
        if (auto at = _FacePosition.find(item); at != _FacePosition.end()) faces.insert(at->second);
  bool size = false;
  for (const KRVStepRecord& record : e->_Records)
    if (KRVAnnotationTypes::IsDimensionType(record._Type, size)) {
      const Params& p = size ? ParamsOf(*e, {"DIMENSIONAL_SIZE", "ANGULAR_SIZE"})
                             : ParamsOf(*e, {"SHAPE_ASPECT_RELATIONSHIP", "DIMENSIONAL_LOCATION",
                                             "ANGULAR_LOCATION"});
      // A size is measured on one aspect, a location between two; the faces of both ends are
      // collected.
      if (size) {
        CollectFaces(Ref(p, 0), faces, visited);
      } else {
        CollectFaces(Ref(p, 2), faces, visited);
        CollectFaces(Ref(p, 3), faces, visited);
      }
      // A dimension rests on what it measures and nothing else, so the steps below are skipped.
      return;
    }
  // Members are followed for composite aspects only, because the same table also links a datum
  // feature to its datum, which is no member of it.
  if (IsComposite(*e))
    if (auto members = _Components.find(id); members != _Components.end())
      for (long member : members->second) CollectFaces(member, faces, visited);
  // A datum target that brought no face falls back to the features related to it. The test looks
  // at everything collected so far in the walk, not at this target alone.
  if (IsDatumTarget(*e) && faces.empty())
    if (auto features = _Relating.find(id); features != _Relating.end())
      for (long feature : features->second) CollectFaces(feature, faces, visited);
}

// The static empty list lets a reference be returned for a callout that is not in the table.
const std::vector<std::size_t>& KRVStepMapper::Presented(long callout) const {
  static const std::vector<std::size_t> kNone;
  auto it = _PresentedBy.find(callout);
  return it == _PresentedBy.end() ? kNone : it->second;
}

// Each callout presents the semantic annotations its draughting associations name, for the
// callout itself or for one of its occurrences. A callout that presents a property (a text
// with a semantic representation) is that text, resting on the aspects it is associated
// with; a callout that presents nothing semantic is a plain text.
void KRVStepMapper::ReadPresentations() {
  for (long callout : _Callouts) {
    const KRVStepEntity* e = _File.Find(callout);
    const Params& params = ParamsOf(*e, {"DRAUGHTING_CALLOUT"});
    std::vector<long> definitions;
    bool semanticText = false;
    for (long item : Refs(params, 1)) {
      std::vector<long> found;
      if (auto defs = _Definitions.find(item); defs != _Definitions.end()) found = defs->second;
      definitions.insert(definitions.end(), found.begin(), found.end());
    }
    // The callout's own definitions go in front of those of its occurrences. The order matters
    // because Count classifies a callout by the first annotation it presents.
    if (auto defs = _Definitions.find(callout); defs != _Definitions.end())
      definitions.insert(definitions.begin(), defs->second.begin(), defs->second.end());
    for (long definition : definitions)
      if (const KRVStepEntity* d = _File.Find(definition); d && d->Record("PROPERTY_DEFINITION"))
        semanticText = true;
    std::vector<std::size_t>& presented = _PresentedBy[callout];
    if (!semanticText)
      for (long definition : definitions)
        if (auto at = _AnnotationOf.find(definition);
            at != _AnnotationOf.end() &&
            std::find(presented.begin(), presented.end(), at->second) == presented.end()) {
          presented.push_back(at->second);
          std::string& name = _Model._Annotations[at->second]._CalloutName;
          // When several callouts show the same annotation, the first that has a name gives it.
          if (name.empty()) name = Text(params, 0);
        }
    // A callout with a property definition gets here too, since the loop above is skipped for it,
    // and becomes a text even if it also refers to a tolerance or a dimension.
    if (!presented.empty()) continue;
    KRVImportedAnnotation a;
    a._Kind = Kind::Text;
    a._Entity = callout;
    a._Semantic = semanticText;
    a._FileName = Text(params, 0);
    a._LateType = "KRVTPSText";
    a._TypeName = "Text";
    a._SuperTypeName = "Text";
    std::set<int> faces;
    std::set<long> visited;
    // Definitions that are no aspects add nothing, so a plain text ends up with no faces.
    for (long definition : definitions) CollectFaces(definition, faces, visited);
    a._Faces.assign(faces.begin(), faces.end());
    presented.push_back(_Model._Annotations.size());
    _Model._Annotations.push_back(std::move(a));
  }
  // Done after the loop, when each callout has its list of annotations, including the texts
  // created just above.
  for (long callout : _Callouts) Count(callout, _Model._Presented);
}

// Counts callouts, not annotations: a callout with two tolerances and a datum behind them adds one
// to the total, one to the tolerances and one to the multi-frame callouts. KRVSelfCheck uses that
// last number to explain a higher stated total.
void KRVStepMapper::Count(long callout, KRVPresentationCounts& counts) const {
  const std::vector<std::size_t>& presented = Presented(callout);
  ++counts._Total;
  if (presented.empty()) return;
  const KRVImportedAnnotation& first = _Model._Annotations[presented[0]];
  ++counts._ByKind[static_cast<std::size_t>(first._Kind)];
  if (first._Kind == Kind::Text && first._Semantic) ++counts._SemanticTexts;
  if (std::count_if(presented.begin(), presented.end(), [&](std::size_t i) {
        return _Model._Annotations[i]._Kind == Kind::Tolerance;
      }) > 1)
    ++counts._MultiFrame;
}

// Accepts a callout, an occurrence that belongs to one, or an annotation plane, whose elements are
// added in turn. Other items, such as cameras, are ignored.
void KRVStepMapper::AddPresented(long item, Gathered& gathered) const {
  const KRVStepEntity* e = _File.Find(item);
  if (!e) return;
  long callout = 0;
  if (e->Record("DRAUGHTING_CALLOUT")) {
    callout = item;
  } else if (auto owner = _CalloutOf.find(item); owner != _CalloutOf.end()) {
    callout = owner->second;
  } else if (const KRVStepRecord* plane = e->Record("ANNOTATION_PLANE")) {
    for (long element : Refs(plane->_Params, 3)) AddPresented(element, gathered);
    return;
  }
  // A callout can be reached several times, by itself, through its occurrences and through a
  // plane, but is counted once for each gathering.
  if (!callout || !gathered._Callouts.insert(callout).second) return;
  Count(callout, gathered._Counts);
  // The set guards against duplicates while the list keeps the order in which annotations were
  // first reached.
  for (std::size_t annotation : Presented(callout))
    if (gathered._Annotations.insert(annotation).second) gathered._Elements.push_back(annotation);
}

// Each annotation plane a view of the annotations whose callouts lie in it.
void KRVStepMapper::ReadViews() {
  for (const KRVStepEntity& e : _File.Entities()) {
    const KRVStepRecord* plane = e.Record("ANNOTATION_PLANE");
    if (!plane) continue;
    KRVImportedView view;
    view._Entity = e._Id;
    const KRVStepEntity* surface = _File.Find(Ref(plane->_Params, 2));
    // A plane's element may be a PLANE, which refers to a placement, or the placement itself; both
    // end in the same variable.
    const KRVStepEntity* placement = surface && surface->Record("PLANE")
                                         ? _File.Find(Ref(ParamsOf(*surface, {"PLANE"}), 1))
                                         : surface;
    const Params& ax = placement ? ParamsOf(*placement, {"AXIS2_PLACEMENT_3D"}) : kNoParams;
    // Wants exactly three numbers, so a point of a flat drawing is refused.
    auto triple = [&](long id, std::array<double, 3>& out) {
      const KRVStepEntity* p = _File.Find(id);
      if (!p) return false;
      const Params& coords = ParamsOf(*p, {"CARTESIAN_POINT", "DIRECTION"});
      const KRVStepValue* list = At(coords, 1);
      if (!list || list->_Kind != ValueKind::List || list->_Items.size() != 3) return false;
      for (int i = 0; i < 3; ++i) {
        if (list->_Items[i]._Kind != ValueKind::Number) return false;
        out[i] = list->_Items[i]._Number;
      }
      return true;
    };
    std::array<double, 3> origin{}, z{0, 0, 1}, x{1, 0, 0};
    // The origin is required, while an axis the file leaves out falls back to the z or x direction
    // set above. The view is added even without a placement, so its annotations are not lost.
    if (ax.size() < 2 || !triple(Ref(ax, 1), origin)) {
      Warn(e._Id, "the annotation plane has no readable placement");
    } else {
      triple(Ref(ax, 2), z);
      triple(Ref(ax, 3), x);
      Normalise(z);
      Normalise(x);
    }
    const std::array<double, 3> y = Cross(z, x);
    // The plane is stored as its origin, x direction and y direction, nine numbers in that order.
    // The y direction is computed from the other two because the file does not give it.
    view._Plane = {origin[0], origin[1], origin[2], x[0], x[1], x[2], y[0], y[1], y[2]};
    Gathered gathered;
    for (long element : Refs(plane->_Params, 3)) AddPresented(element, gathered);
    view._Elements = std::move(gathered._Elements);
    _Model._Views.push_back(std::move(view));
  }
}

// Each saved view a capture: the camera's view reference system is the eye (its origin), the
// sight (its z axis) and the up direction (its y axis); the capture holds the annotations of
// the draughting model the camera belongs to.
void KRVStepMapper::ReadCaptures() {
  // Handles each camera in two independent halves, the viewing position and the annotations shown,
  // so a capture missing one still keeps the other.
  for (const KRVStepEntity& e : _File.Entities()) {
    const KRVStepRecord* cameraRecord = CameraRecord(e);
    if (!cameraRecord) continue;
    KRVImportedCapture capture;
    capture._Entity = e._Id;
    capture._Name = Text(cameraRecord->_Params, 0);
    const KRVStepEntity* system = _File.Find(Ref(cameraRecord->_Params, 1));
    const Params& ax = system ? ParamsOf(*system, {"AXIS2_PLACEMENT_3D"}) : kNoParams;
    auto triple = [&](long id, std::array<double, 3>& out) {
      const KRVStepEntity* p = _File.Find(id);
      if (!p) return false;
      const KRVStepValue* list = At(ParamsOf(*p, {"CARTESIAN_POINT", "DIRECTION"}), 1);
      if (!list || list->_Kind != ValueKind::List || list->_Items.size() != 3) return false;
      for (int i = 0; i < 3; ++i) {
        if (list->_Items[i]._Kind != ValueKind::Number) return false;
        out[i] = list->_Items[i]._Number;
      }
      return true;
    };
    KRVImportedCamera camera;
    std::array<double, 3> x{1, 0, 0};
    // Without a readable eye point no camera is stored. The missing axes have defaults, so they do
    // not prevent one.
    if (ax.size() >= 2 && triple(Ref(ax, 1), camera._Eye)) {
      if (!triple(Ref(ax, 2), camera._Sight)) camera._Sight = {0, 0, 1};
      triple(Ref(ax, 3), x);
      Normalise(camera._Sight);
      Normalise(x);
      camera._Up = Cross(camera._Sight, x);
      // The cross product vanishes when sight and x direction are parallel; a fixed up direction
      // then takes its place.
      if (!Normalise(camera._Up)) camera._Up = {0, 1, 0};
      const KRVStepEntity* volume = _File.Find(Ref(cameraRecord->_Params, 2));
      const Params& v = volume ? ParamsOf(*volume, {"VIEW_VOLUME"}) : kNoParams;
      const KRVStepValue* projection = At(v, 0);
      camera._Perspective = projection && projection->_Kind == ValueKind::Enumeration &&
                            projection->_Text == "CENTRAL";
      double distance = 0.0, height = 0.0;
      const KRVStepEntity* window = _File.Find(Ref(v, 8));
      const Params& box = window ? ParamsOf(*window, {"PLANAR_BOX", "PLANAR_EXTENT"}) : kNoParams;
      // A distance of 100 and a window height of 50 give a zoom of 2 and a full opening angle of 2
      // * atan(0.25), about 28 degrees. Both must be positive, since each serves as a divisor.
      if (Number(v, 2, distance) && Number(box, 2, height) && distance > 0.0 && height > 0.0) {
        camera._Zoom = distance / height;
        camera._Angle = 2.0 * std::atan(height / 2.0 / distance) * 180.0 / std::numbers::pi;
      }
      // Clipping is on when the view volume clips at its front, back or sides, or when the camera
      // lists clipping planes of its own.
      capture._Clipping = True(v, 4) || True(v, 6) || True(v, 7) ||
                          !Refs(ParamsOf(e, {"CAMERA_MODEL_D3_MULTI_CLIPPING"}), 3).empty();
      capture._Camera = camera;
    } else {
      Warn(e._Id, "the saved view has no readable view reference system: it has no camera");
    }
    Gathered gathered;
    // Only models with a readable item list were entered in this table, so ModelItems cannot give
    // null below. A camera in several models gathers the annotations of all of them, with shared
    // callouts counted once.
    auto models = _ModelsOf.find(e._Id);
    if (models == _ModelsOf.end())
      Warn(e._Id, "the saved view belongs to no draughting model: it shows no annotations");
    else
      for (long model : models->second)
        for (long item : Refs(*ModelItems(*_File.Find(model)), 1)) AddPresented(item, gathered);
    capture._Elements = std::move(gathered._Elements);
    capture._Presented = gathered._Counts;
    _Model._Captures.push_back(std::move(capture));
  }
}

// The counts the file states about itself: "number of ..." items of the representations of
// its validation properties, for the product or for one saved view.
void KRVStepMapper::ReadStatedCounts() {
  // Starts from the link between a property and its representation: parameter 0 leads to what the
  // counts are about, parameter 1 to the counts themselves.
  for (const KRVStepEntity& e : _File.Entities()) {
    const KRVStepRecord* pdr = e.Record("PROPERTY_DEFINITION_REPRESENTATION");
    if (!pdr) continue;
    const KRVStepEntity* property = _File.Find(Ref(pdr->_Params, 0));
    const Params& pd = property ? ParamsOf(*property, {"PROPERTY_DEFINITION"}) : kNoParams;
    if (Text(pd, 0).find("validation property") == std::string::npos) continue;
    const KRVStepEntity* target = _File.Find(Ref(pd, 2));
    if (!target) continue;
    // Here -1 means the property belongs to nothing that is recognised and is dropped, 0 means the
    // whole product, and another value is the camera of a saved view. KRVSelfCheck relies on the 0
    // to choose its scope.
    long camera = -1;
    if (HasAny(*target, {"PRODUCT_DEFINITION_SHAPE", "PRODUCT_DEFINITION"})) {
      camera = 0;
    } else if (const KRVStepRecord* view = target->Record("MODEL_GEOMETRIC_VIEW")) {
      camera = Ref(view->_Params, 2);
    } else if (CameraRecord(*target)) {
      camera = target->_Id;
    } else if (const Params* items = ModelItems(*target)) {
      // For a draughting model that holds several cameras, the last one listed is taken.
      for (long item : Refs(*items, 1))
        if (const KRVStepEntity* i = _File.Find(item); i && CameraRecord(*i)) camera = item;
    }
    if (camera < 0) continue;
    const KRVStepEntity* rep = _File.Find(Ref(pdr->_Params, 1));
    if (!rep) continue;
    for (long item : Refs(ParamsOf(*rep, {"REPRESENTATION"}), 1)) {
      const KRVStepEntity* i = _File.Find(item);
      if (!i) continue;
      const Params& p = ParamsOf(*i, {"INTEGER_REPRESENTATION_ITEM", "VALUE_REPRESENTATION_ITEM"});
      const std::string name = Text(p, 0);
      double value = 0.0;
      // Other validation properties, such as areas or volumes, stand in the same kind of
      // representation; the prefix keeps them out.
      if (!name.starts_with("number of ") || !Number(p, 1, value)) continue;
      // The parser reads every number as a floating-point value, so it is rounded to the nearest
      // integer and not cut off.
      _Model._Stated.push_back({name, item, static_cast<int>(std::lround(value)), camera});
    }
  }
}

// Names unique in the set: the file's own name where it has one, else the type; datums by
// their letter, datum targets by letter and number, dimensions by their callout.
void KRVStepMapper::GiveNames(KRVImportedModel& model) {
  // One table serves annotations, views and captures alike, so a name is not shared between them.
  std::unordered_map<std::string, int> used;
  auto unique = [&](std::string name) {
    std::replace(name.begin(), name.end(), '/', '-');
    if (name.empty()) name = "Annotation";
    // The first use keeps the plain name and later ones get a number: three annotations called
    // "flatness" become "flatness", "flatness.2" and "flatness.3".
    int& count = used[name];
    return ++count == 1 ? name : name + "." + std::to_string(count);
  };
  for (KRVImportedAnnotation& a : model._Annotations) {
    std::string base = a._FileName;
    // A datum feature with letter A is named "A" and its target with number 1 "A1". Without a
    // letter the file's own name is kept.
    if ((a._Kind == Kind::Datum || a._Kind == Kind::DatumTarget) && !a._Letter.empty())
      base = a._Letter + a._TargetId;
    // A dimension's own name says its kind ("diameter"); its callout's name tells it apart.
    if (a._Kind == Kind::Dimension && !a._CalloutName.empty()) base = a._CalloutName;
    if (base.empty()) base = a._TypeName;
    a._Name = unique(base);
  }
  // Views are numbered from 1 in list order, whatever the file calls their planes.
  for (std::size_t i = 0; i < model._Views.size(); ++i)
    model._Views[i]._Name = unique("View." + std::to_string(i + 1));
  // Captures come last, so when a saved view has the same name as an annotation it is the capture
  // that gets the suffix.
  for (KRVImportedCapture& c : model._Captures)
    c._Name = unique(c._Name.empty() ? "Capture" : c._Name);
}
