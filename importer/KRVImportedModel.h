#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the importer makes of a STEP file before it is written as a scene: plain data, lengths
// in the part's length unit and angles in degrees.

struct KRVImportedCamera {
  std::array<double, 3> _Eye{0.0, 0.0, 1000.0};
  std::array<double, 3> _Sight{0.0, 0.0, -1.0};
  std::array<double, 3> _Up{0.0, 1.0, 0.0};
  bool _Perspective = false;
  double _Zoom = 1.0;    // parallel views: view-plane distance over window height
  double _Angle = 30.0;  // perspective views: the vertical field angle
};

struct KRVImportedAnnotation {
  enum class Kind { Dimension, Tolerance, Datum, DatumTarget, Text };
  Kind _Kind = Kind::Text;
  std::string _Name;         // unique in the set; given once everything is read
  std::string _FileName;     // the name the file gives it (may be empty or repeated)
  std::string _CalloutName;  // the name of the first callout presenting it
  long _Entity = 0;          // the STEP instance it stands for
  std::string _LateType;     // "KRVTPSFlatness", ...
  std::string _TypeName, _SuperTypeName;
  double _Value = 0.0;                // dimensions: the nominal value; tolerances: the zone
  double _Lower = 0.0, _Upper = 0.0;  // dimensions: the limits, as deviations
  bool _Angular = false;              // dimensions
  bool _Size = false;                 // dimensions: a size (else a location)
  bool _KindKnown = true;             // dimensions: false when the reader does not tell which
  bool _ValueKnown = true;            // false when the file gives no readable value
  bool _Semantic = false;             // texts: the file gives them a semantic representation
  std::string _Letter;                // datums and datum targets
  std::string _TargetId;              // datum targets
  std::vector<int> _Faces;            // positions (from 1) in the part's face order
};

struct KRVImportedView {
  std::string _Name;
  long _Entity = 0;                    // the annotation plane
  std::array<double, 9> _Plane{};      // origin, first axis, second axis
  std::vector<std::size_t> _Elements;  // indices into the annotations
};

// Annotation presentations (callouts), counted as the file's own counts are.
struct KRVPresentationCounts {
  std::size_t _Total = 0;
  std::array<std::size_t, 5> _ByKind{};  // by the kind of what each presents first
  std::size_t _MultiFrame = 0;           // those presenting more than one tolerance frame
  std::size_t _SemanticTexts = 0;        // texts with a semantic representation
};

struct KRVImportedCapture {
  std::string _Name;
  long _Entity = 0;  // the camera
  std::optional<KRVImportedCamera> _Camera;
  bool _Clipping = false;
  std::vector<std::size_t> _Elements;  // indices into the annotations
  KRVPresentationCounts _Presented;    // the annotation presentations the saved view shows
};

// A count the file states about itself ("number of datums"), for the whole model or for one
// saved view.
struct KRVStatedCount {
  std::string _Name;
  long _Entity = 0;
  int _Value = 0;
  long _Camera = 0;  // the saved view it is stated for, 0 for the whole model
};

// A value the second pass took from the file where the reader lost it.
struct KRVRecovered {
  std::string _What;  // what the reader lost, the same text for each instance of a kind
  long _Entity = 0;
};

struct KRVImportedModel {
  std::string _File;
  std::string _Product;
  std::string _LengthUnit = "mm";
  double _UnitScale = 1.0;  // millimetres per length unit
  int _FaceCount = 0;
  std::vector<KRVImportedAnnotation> _Annotations;
  std::vector<KRVImportedView> _Views;
  std::vector<KRVImportedCapture> _Captures;
  std::vector<KRVStatedCount> _Stated;
  KRVPresentationCounts _Presented;      // every annotation presentation of the model
  std::size_t _CompositeFrames = 0;      // tolerances that are frames of composite tolerances
  std::vector<std::string> _Warnings;    // data that could not be read, by instance
  std::vector<KRVRecovered> _Recovered;  // what the second pass mended
};
