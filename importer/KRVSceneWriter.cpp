/*
 * Turns the imported model into indented JSON text, with product, part and annotation set nested
 * in that order. Within the set come the faces in use, the annotations, the views and the
 * captures. Views and captures refer to annotations by name, and annotations to faces by name, so
 * both sides of a reference must get the name from the same source. The ordered JSON type keeps
 * keys in the order they are assigned.
 */
#include "KRVSceneWriter.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using Kind = KRVImportedAnnotation::Kind;

Json Triple(const double* v) {
  return Json::array({v[0], v[1], v[2]});
}

// Used both for the face nodes and for the TTRS geometry, so the two always agree; position 3
// gives "Face.3".
std::string FaceName(int position) {
  return "Face." + std::to_string(position);
}

Json Annotation(const KRVImportedAnnotation& a) {
  Json node;
  node["name"] = a._Name;
  node["note"] = "STEP #" + std::to_string(a._Entity) +
                 (a._FileName.empty() ? std::string() : " \"" + a._FileName + "\"");
  if (a._Kind == Kind::Dimension) {
    node["kind"] = "dimension";
    node["limits"] = Json::array({a._Lower, a._Upper});
    node["angular"] = a._Angular;
    // An unknown nominal is left out instead of being written as 0, while the limits are written
    // either way.
    if (a._ValueKnown) node["value"] = a._Value;
  } else if (a._Kind == Kind::Tolerance && a._ValueKnown) {
    node["kind"] = "tolerance";
    node["zone"] = a._Value;
    node["lateType"] = a._LateType;
  } else {
    // Datums, datum targets, texts, and tolerances whose zone the file does not give.
    node["kind"] = "annotation";
    node["lateType"] = a._LateType;
  }
  node["type"] = a._TypeName;
  node["supertype"] = a._SuperTypeName;
  // An annotation resting on no face gets no TTRS at all, not one with an empty geometry list.
  if (!a._Faces.empty()) {
    Json geometry = Json::array();
    for (int face : a._Faces) geometry.push_back(FaceName(face));
    node["ttrs"] = {{"name", "TTRS"}, {"geometry", geometry}};
  }
  return node;
}

// The indices must be valid positions in the model's annotations, as they are not checked here.
// The names must already be unique, or a reference would be ambiguous.
Json Elements(const KRVImportedModel& model, const std::vector<std::size_t>& elements) {
  Json names = Json::array();
  for (std::size_t i : elements) names.push_back(model._Annotations[i]._Name);
  return names;
}

}  // namespace

std::string KRVSceneWriter::Write(const KRVImportedModel& model) {
  Json set;
  set["name"] = "Set.1";
  set["kind"] = "set";
  Json children = Json::array();
  // Positions count from 1, so one extra slot lets a face number index directly and slot 0 stays
  // unused. Each annotation face must lie within the model's face count. With a count of 4 and
  // annotations on faces {2, 4} and {2}, Face.2 and Face.4 are written, once each.
  std::vector<bool> used(static_cast<std::size_t>(model._FaceCount) + 1, false);
  for (const KRVImportedAnnotation& a : model._Annotations)
    for (int face : a._Faces) used[static_cast<std::size_t>(face)] = true;
  for (int face = 1; face <= model._FaceCount; ++face)
    if (used[static_cast<std::size_t>(face)])
      children.push_back({{"name", FaceName(face)}, {"kind", "geometry"}});
  for (const KRVImportedAnnotation& a : model._Annotations) children.push_back(Annotation(a));
  for (const KRVImportedView& v : model._Views) {
    Json view;
    view["name"] = v._Name;
    view["kind"] = "view";
    view["note"] = "STEP #" + std::to_string(v._Entity);
    view["elements"] = Elements(model, v._Elements);
    // The nine plane numbers are three consecutive triples, starting at 0, 3 and 6.
    view["plane"] = {{"origin", Triple(&v._Plane[0])},
                     {"first", Triple(&v._Plane[3])},
                     {"second", Triple(&v._Plane[6])}};
    children.push_back(view);
  }
  for (const KRVImportedCapture& c : model._Captures) {
    Json capture;
    capture["name"] = c._Name;
    capture["kind"] = "capture";
    capture["note"] = "STEP #" + std::to_string(c._Entity);
    capture["elements"] = Elements(model, c._Elements);
    capture["clipping"] = c._Clipping;
    // Without a camera the key is absent, so the default eye and direction never pass for data
    // from the file. Zoom and angle are both written, whichever projection the camera uses.
    if (c._Camera)
      capture["camera"] = {{"origin", Triple(c._Camera->_Eye.data())},
                           {"sight", Triple(c._Camera->_Sight.data())},
                           {"up", Triple(c._Camera->_Up.data())},
                           {"zoom", c._Camera->_Zoom},
                           {"angle", c._Camera->_Angle}};
    children.push_back(capture);
  }
  set["children"] = children;

  Json scene;
  // Only the last path component is kept, so the text does not depend on the folder the file was
  // read from.
  scene["description"] = "Imported from " + std::filesystem::path(model._File).filename().string() +
                         ": the annotations and saved views of \"" + model._Product +
                         "\", lengths in " + model._LengthUnit;
  // Every change of the selection cross-highlights it, as in the annotation application.
  scene["host"] = {{"selectionCheck", true}};
  // Product and part share the product's name and are told apart by kind. Json::array is explicit
  // because nested braces alone could be taken for an object.
  scene["model"] = Json::array({{{"name", model._Product},
                                 {"kind", "product"},
                                 {"children", Json::array({{{"name", model._Product},
                                                            {"kind", "part"},
                                                            {"children", Json::array({set})}}})}}});
  scene["script"] = Json::array();
  // The dump throws on text that is not valid UTF-8, so the model's strings must be converted
  // before they get here.
  return scene.dump(2) + "\n";
}
