#pragma once

#include <array>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "KRVImportedModel.h"
#include "KRVStepFile.h"
#include "KRVTypes.h"

// Maps the semantic annotations and saved views of a parsed STEP model into a
// KRVImportedModel: each dimension, geometric tolerance, datum feature and datum target one
// annotation, each annotation presentation that carries no semantics a text, each annotation
// plane a view and each saved-view camera a capture. Values come from the measure entities
// themselves, whatever record of a complex instance holds them; what cannot be read is a
// warning naming its instance, never a guessed value. Everything is indexed in one pass over
// the entities, so the work stays linear in the size of the file.
class KRVStepMapper {
 public:
  KRVStepMapper(const KRVStepFile& file, KRVImportedModel& model) : _File(file), _Model(model) {}

  // S_OK, or E_FAIL with a message when the file holds no annotations.
  HRESULT Map(std::string& message);

  // Names unique in the set for the annotations, views and saved views of a model.
  static void GiveNames(KRVImportedModel& model);

 private:
  struct Measure {
    double _Value = 0.0;
    long _Unit = 0;
    std::string _Name;
  };

  void Index();
  void ReadProduct();
  void ReadFaces();
  void ReadUnits();
  void ReadAnnotations();
  void ReadPresentations();
  void ReadViews();
  void ReadCaptures();
  void ReadStatedCounts();

  void ReadTolerance(const KRVStepEntity& entity, const std::vector<KRVStepValue>& params,
                     const std::string& stepType);
  void ReadDimension(const KRVStepEntity& entity, bool size, bool angular);
  void ReadDimensionValues(const KRVStepEntity& entity, KRVImportedAnnotation& a);

  bool ReadMeasure(long id, Measure& measure) const;
  // The measure in the part's length unit, or in degrees for an angle; false with a warning
  // when its unit is not known.
  double Convert(const Measure& measure, long entity, bool& angle);
  bool UnitScale(long unit, bool& angle, double& scale, int depth = 0) const;
  void CollectFaces(long id, std::set<int>& faces, std::set<long>& visited) const;
  // The annotations an annotation presentation (a callout) stands for.
  const std::vector<std::size_t>& Presented(long callout) const;
  // What a view or a saved view shows: its annotations in order, and the callouts they came
  // from.
  struct Gathered {
    std::vector<std::size_t> _Elements;
    std::set<std::size_t> _Annotations;
    std::set<long> _Callouts;
    KRVPresentationCounts _Counts;
  };
  void Count(long callout, KRVPresentationCounts& counts) const;
  // Adds what an item of a view shows: a callout, an occurrence of one, or the callouts of an
  // annotation plane.
  void AddPresented(long item, Gathered& gathered) const;
  void Warn(long entity, const std::string& what);

  const KRVStepFile& _File;
  KRVImportedModel& _Model;
  double _PartScale = 1.0;  // millimetres per part length unit

  // Indices built in one pass.
  std::unordered_map<long, std::vector<long>> _Usages;       // shape aspect -> its items
  std::unordered_map<long, std::vector<long>> _Components;   // shape aspect -> related aspects
  std::unordered_map<long, std::vector<long>> _Relating;     // related aspect -> relating ones
  std::unordered_map<long, std::vector<long>> _Definitions;  // presentation -> what it presents
  std::unordered_map<long, long> _CalloutOf;                 // occurrence -> its callout
  std::unordered_map<long, long> _Characteristic;         // dimension -> its value representation
  std::unordered_map<long, long> _PlusMinus;              // dimension -> its tolerance range
  std::unordered_map<long, std::vector<long>> _ModelsOf;  // item -> draughting models
  std::unordered_map<long, int> _FacePosition;            // face -> position from 1
  std::unordered_map<long, std::size_t> _AnnotationOf;    // semantic instance -> annotation
  std::unordered_map<long, std::vector<std::size_t>> _PresentedBy;  // callout -> annotations
  std::vector<long> _Callouts;
  std::vector<long> _Solids, _SurfaceModels, _Shells;
};
