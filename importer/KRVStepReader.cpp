/*
 * Runs the Open CASCADE STEP reader in a child process and brings back its product name, face
 * count, annotations and saved views as JSON text. In the child, ReadInto fills an XCAF document,
 * Mapping turns that into a plain model and Encode writes the model out; in the caller, Decode
 * rebuilds it. Guarded turns exceptions into a status, while the process boundary deals with
 * crashes and hangs. Mapping depends on order: faces are numbered before annotations refer to
 * them, and annotation labels are indexed before saved views look them up.
 */
#include "KRVStepReader.h"

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelIntegerMap.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFView_Object.hxx>

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "KRVAnnotationTypes.h"
#include "KRVChildProcess.h"

namespace {

using Kind = KRVImportedAnnotation::Kind;

// A null handle, which is how the reader reports an absent name, becomes an empty string, so
// callers need no check of their own.
std::string Text(const Handle(TCollection_HAsciiString) & text) {
  return text.IsNull() ? std::string() : std::string(text->ToCString());
}

// The reader speaks on its own printers; the importer's output is the scene and the
// self-check, so the reader is made quiet once.
void Quieten() {
  static std::once_flag once;
  std::call_once(once, [] {
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    // The default messenger is shared by the whole process, so this also silences other users of
    // it. Only stream printers are removed; a printer of another type stays in place.
    messenger->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  });
}

// A document of the reader's framework, closed when done.
class Document {
 public:
  // The application is a process-wide singleton that keeps its own record of open documents, so
  // letting go of the handle is not enough and the destructor has to close the document
  // explicitly.
  Document() {
    _App = XCAFApp_Application::GetApplication();
    _App->NewDocument("MDTV-XCAF", _Doc);
  }
  ~Document() {
    if (!_Doc.IsNull() && _Doc->IsOpened()) _App->Close(_Doc);
  }
  // A copy would hold the same document and close it while the other one still uses it.
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  Handle(TDocStd_Document) & Get() { return _Doc; }

 private:
  Handle(XCAFApp_Application) _App;
  Handle(TDocStd_Document) _Doc;
};

// Reads the text into the document with the annotation, view, name and colour modes.
HRESULT ReadInto(std::string_view text, const std::string& file, Document& doc,
                 std::string& message) {
  // Returns E_FAIL when the text cannot be parsed, S_FALSE when it parses but nothing is
  // transferred, and S_OK otherwise. S_FALSE passes a FAILED test as success, so a caller that
  // needs a filled document must compare with S_OK.
  Quieten();
  STEPCAFControl_Reader reader;
  // The modes steer the transfer, so they have to be set before Transfer runs; without the first
  // two, the document would hold no dimensions, tolerances, datums or saved views for Mapping to
  // read.
  reader.SetGDTMode(true);
  reader.SetViewMode(true);
  reader.SetNameMode(true);
  reader.SetColorMode(true);
  std::istringstream stream{std::string(text)};
  // The text comes from memory; the file name only labels the stream for the reader.
  if (reader.ChangeReader().ReadStream(file.c_str(), stream) != IFSelect_RetDone) {
    message = "the STEP reader could not read it";
    return E_FAIL;
  }
  // Nothing to transfer (no product shape the reader knows) is no failure: the second pass
  // then finds every annotation in the entities.
  return reader.Transfer(doc.Get()) ? S_OK : S_FALSE;
}

// Runs a step that calls the reader, turning whatever it throws into a status and a message.
template <typename Step>
HRESULT Guarded(Step step, std::string& message) {
  // The message is written only when something is thrown. A step that returns a failure by itself
  // keeps the message it has already set, as ReadInto does.
  try {
    return step();
  } catch (const Standard_Failure& failure) {
    message = std::string("the STEP reader failed: ") + failure.DynamicType()->Name() +
              (failure.GetMessageString() && *failure.GetMessageString()
                   ? std::string(": ") + failure.GetMessageString()
                   : std::string());
  } catch (const std::exception& failure) {
    message = std::string("the STEP reader failed: ") + failure.what();
  } catch (...) {
    message = "the STEP reader failed";
  }
  return E_FAIL;
}

// Maps what the reader put into the document.
class Mapping {
 public:
  // The scale is millimetres per part length unit. Zero, a negative value or NaN falls back to 1,
  // so the divisions by it below stay defined and lengths remain in millimetres.
  Mapping(const Handle(TDocStd_Document) & doc, double partScale, KRVImportedModel& model)
      : _Shapes(XCAFDoc_DocumentTool::ShapeTool(doc->Main())),
        _DimTol(XCAFDoc_DocumentTool::DimTolTool(doc->Main())),
        _Views(XCAFDoc_DocumentTool::ViewTool(doc->Main())),
        _PartScale(partScale > 0.0 ? partScale : 1.0),
        _Model(model) {}

  void Run() {
    // ReadPart must come first, because Faces looks up positions in the map it fills. ReadViews
    // must come last, because it finds annotations through the labels that the three steps before
    // it bind.
    ReadPart();
    ReadDimensions();
    ReadTolerances();
    ReadDatums();
    ReadViews();
  }

 private:
  // The product is the first free shape; the part's face order is the order of the faces of
  // the free shapes.
  void ReadPart() {
    TDF_LabelSequence roots;
    _Shapes->GetFreeShapes(roots);
    // A root without a name leaves the product to the next one that has it. Faces of all roots go
    // into one map, so numbering runs on: with roots of 6 and 4 distinct faces, the second root's
    // faces are 7 to 10. A face met again in the same location keeps its first number.
    for (const TDF_Label& root : roots) {
      Handle(TDataStd_Name) name;
      if (_Model._Product.empty() && root.FindAttribute(TDataStd_Name::GetID(), name))
        _Model._Product = TCollection_AsciiString(name->Get()).ToCString();
      TopExp::MapShapes(XCAFDoc_ShapeTool::GetShape(root), TopAbs_FACE, _Faces);
    }
    _Model._FaceCount = _Faces.Extent();
  }

  // Returns positions counted from 1, sorted and without duplicates. The reader keeps two groups
  // of referenced shapes, such as the two sides of a distance, and they are joined here. A
  // reference to an edge or a vertex contributes nothing, since no face lies inside it, and a face
  // outside the part is dropped because FindIndex gives 0.
  std::vector<int> Faces(const TDF_Label& label) const {
    TDF_LabelSequence first, second;
    _DimTol->GetRefShapeLabel(label, first, second);
    first.Append(second);
    std::set<int> faces;
    for (const TDF_Label& shapeLabel : first)
      for (TopExp_Explorer it(XCAFDoc_ShapeTool::GetShape(shapeLabel), TopAbs_FACE); it.More();
           it.Next())
        if (const int at = _Faces.FindIndex(it.Current()); at > 0) faces.insert(at);
    return {faces.begin(), faces.end()};
  }

  void Add(const TDF_Label& label, KRVImportedAnnotation a) {
    // The index is taken before the push, when the current size is exactly the position the new
    // annotation will get. Swapping the two lines would bind the label to the following
    // annotation.
    _Index.Bind(label, static_cast<int>(_Model._Annotations.size()));
    _Model._Annotations.push_back(std::move(a));
  }

  void ReadDimensions() {
    TDF_LabelSequence labels;
    _DimTol->GetDimensionLabels(labels);
    for (const TDF_Label& label : labels) {
      Handle(XCAFDoc_Dimension) attribute;
      if (!label.FindAttribute(XCAFDoc_Dimension::GetID(), attribute)) continue;
      const Handle(XCAFDimTolObjects_DimensionObject) d = attribute->GetObject();
      if (d.IsNull()) continue;
      KRVImportedAnnotation a;
      a._FileName = Text(d->GetSemanticName());
      a._CalloutName = Text(d->GetPresentationName());
      a._Faces = Faces(label);
      const XCAFDimTolObjects_DimensionType type = d->GetType();
      // A presentation the reader could not tie to its dimension is no annotation of its own.
      if (type == XCAFDimTolObjects_DimensionType_DimensionPresentation) continue;
      if (type == XCAFDimTolObjects_DimensionType_CommonLabel) {
        // A text, known by the name of its callout.
        a._Kind = Kind::Text;
        a._FileName = Text(d->GetPresentationName());
        a._LateType = "KRVTPSText";
        a._TypeName = a._SuperTypeName = "Text";
        Add(label, std::move(a));
        continue;
      }
      a._Kind = Kind::Dimension;
      // A dimension whose type the reader left undefined is still kept as an annotation, marked so
      // that its kind is not relied on.
      a._KindKnown = type != XCAFDimTolObjects_DimensionType_Location_None;
      // This relies on the order of the reader's enumeration, where location types come before
      // size types. Common labels and bare presentations come after the sizes and would pass the
      // test too, so they have to be dealt with above.
      a._Size = type >= XCAFDimTolObjects_DimensionType_Size_CurveLength;
      a._Angular = type == XCAFDimTolObjects_DimensionType_Location_Angular ||
                   type == XCAFDimTolObjects_DimensionType_Size_Angular;
      a._LateType = a._Angular ? "KRVTPSAngularDimension" : "KRVTPSLinearDimension";
      a._TypeName = a._Angular ? "Angular dimension" : "Linear dimension";
      a._SuperTypeName = "Dimension";
      // The reader gives limits in millimetres, the nominal as the file writes it (the
      // second pass reads its unit); angles in degrees.
      const double scale = a._Angular ? 1.0 : _PartScale;
      a._Value = d->GetValue();
      if (d->IsDimWithRange()) {
        a._Lower = d->GetLowerBound() - a._Value;
        a._Upper = d->GetUpperBound() - a._Value;
      } else if (d->IsDimWithPlusMinusTolerance()) {
        // The reader keeps the lower deviation as a magnitude.
        a._Lower = -std::fabs(d->GetLowerTolValue()) / scale;
        // Both deviations are brought to the part's unit, and the lower one gets its sign back. In
        // a part measured in inches, with a scale of 25.4, magnitudes of 0.254 mm become -0.01 and
        // 0.01. For an angle the scale is 1, so degrees pass through unchanged.
        a._Upper = d->GetUpperTolValue() / scale;
      }
      Add(label, std::move(a));
    }
  }

  void ReadTolerances() {
    TDF_LabelSequence labels;
    _DimTol->GetGeomToleranceLabels(labels);
    for (const TDF_Label& label : labels) {
      Handle(XCAFDoc_GeomTolerance) attribute;
      if (!label.FindAttribute(XCAFDoc_GeomTolerance::GetID(), attribute)) continue;
      const Handle(XCAFDimTolObjects_GeomToleranceObject) t = attribute->GetObject();
      if (t.IsNull()) continue;
      KRVImportedAnnotation a;
      a._Kind = Kind::Tolerance;
      a._FileName = Text(t->GetSemanticName());
      a._CalloutName = Text(t->GetPresentationName());
      a._Faces = Faces(label);
      // A type missing from the table gives null; the tolerance is then kept under the generic
      // names instead of being dropped.
      const KRVToleranceType* type = KRVAnnotationTypes::ByReaderType(t->GetType());
      a._LateType = type ? type->_LateType : "KRVTPSGeometricTolerance";
      a._TypeName = type ? type->_TypeName : "Geometric tolerance";
      a._SuperTypeName = type ? type->_SuperTypeName : "Geometric tolerance";
      a._Value = t->GetValue() / _PartScale;  // the reader converts zones to millimetres
      Add(label, std::move(a));
    }
  }

  // The reader gives a datum once per tolerance that refers to it: one annotation per letter
  // (and target number), resting on the faces any of them names.
  void ReadDatums() {
    TDF_LabelSequence labels;
    _DimTol->GetDatumLabels(labels);
    // Maps a letter and target number to an annotation's index. A plain datum uses number 0.
    std::map<std::pair<std::string, int>, std::size_t> byLetter;
    for (const TDF_Label& label : labels) {
      Handle(XCAFDoc_Datum) attribute;
      if (!label.FindAttribute(XCAFDoc_Datum::GetID(), attribute)) continue;
      const Handle(XCAFDimTolObjects_DatumObject) d = attribute->GetObject();
      if (d.IsNull()) continue;
      const bool target = d->IsDatumTarget();
      const std::string letter = Text(d->GetName());
      const int number = target ? d->GetDatumTargetNumber() : 0;
      const std::vector<int> faces = Faces(label);
      // The 0 is a placeholder until the real index is stored below. If datum A arrives twice, on
      // faces {1, 3} and then {3, 5}, the first label creates the annotation and the second only
      // widens its faces to {1, 3, 5}.
      auto [at, added] = byLetter.emplace(std::make_pair(letter, number), 0);
      if (!added) {
        KRVImportedAnnotation& same = _Model._Annotations[at->second];
        std::set<int> all(same._Faces.begin(), same._Faces.end());
        all.insert(faces.begin(), faces.end());
        same._Faces.assign(all.begin(), all.end());
        // The repeated label is bound to the same annotation, so a saved view that links to either
        // label finds it.
        _Index.Bind(label, static_cast<int>(at->second));
        continue;
      }
      // Must be stored before Add appends the annotation, since the current size is the index it
      // is about to take.
      at->second = _Model._Annotations.size();
      KRVImportedAnnotation a;
      a._Kind = target ? Kind::DatumTarget : Kind::Datum;
      a._Letter = letter;
      if (target) a._TargetId = std::to_string(number);
      a._FileName = Text(d->GetSemanticName());
      a._Faces = faces;
      a._LateType = target ? "KRVTPSDatumTarget" : "KRVTPSDatum";
      a._TypeName = a._SuperTypeName = target ? "Datum target" : "Datum";
      Add(label, std::move(a));
    }
  }

  // Each saved view a capture showing the annotations the reader links to it. The reader
  // gives the camera's geometry in millimetres.
  void ReadViews() {
    TDF_LabelSequence labels;
    _Views->GetViewLabels(labels);
    for (const TDF_Label& label : labels) {
      Handle(XCAFDoc_View) attribute;
      if (!label.FindAttribute(XCAFDoc_View::GetID(), attribute)) continue;
      const Handle(XCAFView_Object) v = attribute->GetObject();
      if (v.IsNull()) continue;
      KRVImportedCapture capture;
      capture._Name = Text(v->Name());
      KRVImportedCamera camera;
      const gp_Pnt eye = v->ProjectionPoint();
      const gp_Dir sight = v->ViewDirection();
      const gp_Dir up = v->UpDirection();
      // Only the eye is a position and needs converting to the part's unit; the sight and up
      // vectors are unit directions without a scale.
      camera._Eye = {eye.X() / _PartScale, eye.Y() / _PartScale, eye.Z() / _PartScale};
      camera._Sight = {sight.X(), sight.Y(), sight.Z()};
      camera._Up = {up.X(), up.Y(), up.Z()};
      camera._Perspective = v->Type() == XCAFView_ProjectionType_Central;
      const double distance = v->ZoomFactor(), height = v->WindowVerticalSize();
      // Zoom and angle are ratios of two lengths, so no unit conversion is needed. A distance of
      // 100 and a window height of 50 give a zoom of 2 and a full vertical angle of 2 *
      // atan(0.25), about 28.07 degrees. If either length is missing or not positive, both fields
      // keep their defaults, which also avoids a division by zero.
      if (distance > 0.0 && height > 0.0) {
        camera._Zoom = distance / height;
        camera._Angle = 2.0 * std::atan(height / 2.0 / distance) * 180.0 / std::numbers::pi;
      }
      capture._Camera = camera;
      capture._Clipping = v->HasFrontPlaneClipping() || v->HasBackPlaneClipping() ||
                          v->HasViewVolumeSidesClipping() || !Text(v->ClippingExpression()).empty();
      TDF_LabelSequence shown;
      _Views->GetRefGDTLabel(label, shown);
      // Several datum labels can lead to one annotation, so repeats are filtered while the
      // reader's order is kept. Labels that produced no annotation are not in the index and are
      // passed over; a view left with no elements is still added as a capture.
      std::set<std::size_t> seen;
      for (const TDF_Label& gdt : shown)
        if (const int* at = _Index.Seek(gdt); at && seen.insert(*at).second)
          capture._Elements.push_back(*at);
      _Model._Captures.push_back(std::move(capture));
    }
  }

  Handle(XCAFDoc_ShapeTool) _Shapes;
  Handle(XCAFDoc_DimTolTool) _DimTol;
  Handle(XCAFDoc_ViewTool) _Views;
  double _PartScale;
  KRVImportedModel& _Model;
  TopTools_IndexedMapOfShape _Faces;
  TDF_LabelIntegerMap _Index;  // label -> index of its annotation
};

// What the reader gave, as text from the child that ran it to the importer.
using Json = nlohmann::json;

constexpr int kReaderSeconds = 300;

Json Triple(const std::array<double, 3>& v) {
  return Json::array({v[0], v[1], v[2]});
}

// Throws a JSON exception if there are fewer than three entries or one is not a number; Decode
// catches it and rejects the result.
std::array<double, 3> Triple(const Json& j) {
  return {j.at(0).get<double>(), j.at(1).get<double>(), j.at(2).get<double>()};
}

// The keys and types here must match those Decode reads. A field that Mapping starts to fill has
// to be added to both, or it is lost between the processes; the model's warnings, for one, are not
// carried. A NaN or infinite number is written as null, which Decode refuses as a number, so the
// whole result is then rejected.
std::string Encode(const KRVImportedModel& m, HRESULT hr, const std::string& why) {
  Json annotations = Json::array();
  for (const KRVImportedAnnotation& a : m._Annotations)
    annotations.push_back({{"kind", static_cast<int>(a._Kind)},
                           {"fileName", a._FileName},
                           {"callout", a._CalloutName},
                           {"lateType", a._LateType},
                           {"type", a._TypeName},
                           {"supertype", a._SuperTypeName},
                           {"value", a._Value},
                           {"lower", a._Lower},
                           {"upper", a._Upper},
                           {"angular", a._Angular},
                           {"size", a._Size},
                           {"kindKnown", a._KindKnown},
                           {"valueKnown", a._ValueKnown},
                           {"letter", a._Letter},
                           {"target", a._TargetId},
                           {"faces", a._Faces}});
  Json captures = Json::array();
  for (const KRVImportedCapture& c : m._Captures) {
    Json capture = {{"name", c._Name}, {"clipping", c._Clipping}, {"elements", c._Elements}};
    if (c._Camera)
      capture["camera"] = {
          {"eye", Triple(c._Camera->_Eye)}, {"sight", Triple(c._Camera->_Sight)},
          {"up", Triple(c._Camera->_Up)},   {"perspective", c._Camera->_Perspective},
          {"zoom", c._Camera->_Zoom},       {"angle", c._Camera->_Angle}};
    captures.push_back(capture);
  }
  return Json{{"status", hr},
              {"message", why},
              {"product", m._Product},
              {"faces", m._FaceCount},
              {"annotations", annotations},
              {"captures", captures}}
      .dump();
}

// The model must arrive without annotations, because decoded ones are appended while capture
// elements count from 0 in the child's list. A false return can leave the model partly filled, so
// its contents are not to be used then.
bool Decode(const std::string& text, KRVImportedModel& m, HRESULT& hr, std::string& why) {
  try {
    const Json j = Json::parse(text);
    hr = j.at("status").get<HRESULT>();
    why = j.at("message").get<std::string>();
    m._Product = j.at("product").get<std::string>();
    m._FaceCount = j.at("faces").get<int>();
    // Annotations are rebuilt before captures, because the range check on capture elements needs
    // their final number.
    for (const Json& n : j.at("annotations")) {
      KRVImportedAnnotation a;
      a._Kind = static_cast<KRVImportedAnnotation::Kind>(n.at("kind").get<int>());
      a._FileName = n.at("fileName").get<std::string>();
      a._CalloutName = n.at("callout").get<std::string>();
      a._LateType = n.at("lateType").get<std::string>();
      a._TypeName = n.at("type").get<std::string>();
      a._SuperTypeName = n.at("supertype").get<std::string>();
      a._Value = n.at("value").get<double>();
      a._Lower = n.at("lower").get<double>();
      a._Upper = n.at("upper").get<double>();
      a._Angular = n.at("angular").get<bool>();
      a._Size = n.at("size").get<bool>();
      a._KindKnown = n.at("kindKnown").get<bool>();
      a._ValueKnown = n.at("valueKnown").get<bool>();
      a._Letter = n.at("letter").get<std::string>();
      a._TargetId = n.at("target").get<std::string>();
      a._Faces = n.at("faces").get<std::vector<int>>();
      m._Annotations.push_back(std::move(a));
    }
    for (const Json& n : j.at("captures")) {
      KRVImportedCapture c;
      c._Name = n.at("name").get<std::string>();
      c._Clipping = n.at("clipping").get<bool>();
      c._Elements = n.at("elements").get<std::vector<std::size_t>>();
      // Elements are used as indices later, so one beyond the list rejects the whole result: with
      // 3 annotations, 0 to 2 pass and 3 does not.
      for (std::size_t e : c._Elements)
        if (e >= m._Annotations.size()) return false;
      if (n.contains("camera")) {
        const Json& cam = n.at("camera");
        KRVImportedCamera camera;
        camera._Eye = Triple(cam.at("eye"));
        camera._Sight = Triple(cam.at("sight"));
        camera._Up = Triple(cam.at("up"));
        camera._Perspective = cam.at("perspective").get<bool>();
        camera._Zoom = cam.at("zoom").get<double>();
        camera._Angle = cam.at("angle").get<double>();
        c._Camera = camera;
      }
      m._Captures.push_back(std::move(c));
    }
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

}  // namespace

HRESULT KRVStepReader::Read(std::string_view text, const std::string& file, double partScale,
                            KRVImportedModel& model, std::string& message) {
  // The reader dereferences what a damaged file leaves unset: it runs apart, so that a crash
  // or a hang is a status and one line.
  std::string encoded;
  // Two outcomes are kept apart: the status of the child run itself, returned here, and the status
  // of the reading, which travels inside the encoded text.
  const HRESULT run = KRVChildProcess::Run(
      "the STEP reader",
      [&] {
        // The child fills a model of its own, since what it writes in its memory does not reach
        // the caller; only the returned text does.
        KRVImportedModel read;
        std::string why;
        const HRESULT hr = Guarded(
            [&] {
              Document doc;
              const HRESULT status = ReadInto(text, file, doc, why);
              // S_FALSE skips the mapping, so an empty model is encoded and the caller gets the
              // warning added below.
              if (status == S_OK) Mapping(doc.Get(), partScale, read).Run();
              return status;
            },
            why);
        return Encode(read, hr, why);
      },
      kReaderSeconds, encoded, message);
  if (FAILED(run)) return run;
  HRESULT hr = E_FAIL;
  // Decoding also replaces the message with the child's own, which is empty after a successful
  // read and holds the failure text otherwise.
  if (!Decode(encoded, model, hr, message)) {
    message = "the STEP reader gave no readable result";
    return E_FAIL;
  }
  if (hr == S_FALSE)
    model._Warnings.push_back(
        "the STEP reader transferred nothing: every annotation is read from the entities");
  return hr;
}

// Unlike Read, this works in the calling process with no time limit, and the document is discarded
// at once. Only the status, with the same three values as ReadInto, and the message come out.
HRESULT KRVStepReader::ParseAndTransfer(std::string_view text, std::string& message) {
  return Guarded(
      [&] {
        Document doc;
        return ReadInto(text, "text.stp", doc, message);
      },
      message);
}
