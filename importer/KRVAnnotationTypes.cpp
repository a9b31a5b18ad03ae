/*
 * Classifies STEP entity type names and translates tolerance types between the file's names, the
 * reader's enumeration and the annotation names. One constant table serves both tolerance lookups,
 * so a type found by its STEP name and by its reader value leads to the same row. Dimensions have
 * no rows, only two name lists that tell sizes from locations. Nothing here changes after
 * start-up, and the calls need no order.
 */
#include "KRVAnnotationTypes.h"

#include <XCAFDimTolObjects_GeomToleranceType.hxx>

#include <array>

namespace {

// The array size must equal the number of rows. With a row too few, the last element would be
// zero-filled, and ByReaderType(0) or ByStepType of an empty name could return it.
constexpr std::array<KRVToleranceType, 15> kTypes{{
    {"ANGULARITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Angularity, "KRVTPSAngularity",
     "Angularity", "Orientation"},
    {"CIRCULAR_RUNOUT_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_CircularRunout,
     "KRVTPSCircularRunout", "Circular runout", "Runout"},
    {"ROUNDNESS_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_CircularityOrRoundness,
     "KRVTPSCircularity", "Circularity", "Form"},
    {"COAXIALITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Coaxiality, "KRVTPSCoaxiality",
     "Coaxiality", "Location"},
    {"CONCENTRICITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Concentricity,
     "KRVTPSConcentricity", "Concentricity", "Location"},
    {"CYLINDRICITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Cylindricity,
     "KRVTPSCylindricity", "Cylindricity", "Form"},
    {"FLATNESS_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Flatness, "KRVTPSFlatness",
     "Flatness", "Form"},
    {"PARALLELISM_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Parallelism, "KRVTPSParallelism",
     "Parallelism", "Orientation"},
    {"PERPENDICULARITY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Perpendicularity,
     "KRVTPSPerpendicularity", "Perpendicularity", "Orientation"},
    {"POSITION_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Position, "KRVTPSPosition",
     "Position", "Location"},
    {"LINE_PROFILE_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_ProfileOfLine,
     "KRVTPSProfileOfLine", "Profile of a line", "Profile"},
    {"SURFACE_PROFILE_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_ProfileOfSurface,
     "KRVTPSProfileOfSurface", "Profile of a surface", "Profile"},
    {"STRAIGHTNESS_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Straightness,
     "KRVTPSStraightness", "Straightness", "Form"},
    {"SYMMETRY_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_Symmetry, "KRVTPSSymmetry",
     "Symmetry", "Location"},
    {"TOTAL_RUNOUT_TOLERANCE", XCAFDimTolObjects_GeomToleranceType_TotalRunout, "KRVTPSTotalRunout",
     "Total runout", "Runout"},
}};

// Names are compared whole, so each variant needs its own entry; DIMENSIONAL_SIZE does not cover
// DIMENSIONAL_SIZE_WITH_PATH.
constexpr std::array<std::string_view, 4> kSizes{"DIMENSIONAL_SIZE", "ANGULAR_SIZE",
                                                 "DIMENSIONAL_SIZE_WITH_PATH",
                                                 "DIMENSIONAL_SIZE_WITH_DATUM_FEATURE"};
constexpr std::array<std::string_view, 4> kLocations{"DIMENSIONAL_LOCATION", "ANGULAR_LOCATION",
                                                     "DIMENSIONAL_LOCATION_WITH_PATH",
                                                     "DIRECTED_DIMENSIONAL_LOCATION"};

}  // namespace

// The pointer refers to the static table, so it stays valid and must not be freed. For example,
// "FLATNESS_TOLERANCE" yields the row with late type KRVTPSFlatness and supertype Form.
const KRVToleranceType* KRVAnnotationTypes::ByStepType(std::string_view stepType) {
  for (const KRVToleranceType& type : kTypes)
    if (type._StepType == stepType) return &type;
  return nullptr;
}

const KRVToleranceType* KRVAnnotationTypes::ByReaderType(int readerType) {
  for (const KRVToleranceType& type : kTypes)
    if (type._ReaderType == readerType) return &type;
  return nullptr;
}

// The general GEOMETRIC_TOLERANCE is accepted here but has no row, so a true result does not
// guarantee that ByStepType returns non-null.
bool KRVAnnotationTypes::IsToleranceType(std::string_view stepType) {
  return stepType == "GEOMETRIC_TOLERANCE" || ByStepType(stepType) != nullptr;
}

// The flag is written only on a match: DIMENSIONAL_SIZE sets it to true, ANGULAR_LOCATION to
// false, and for FLATNESS_TOLERANCE the caller's value stays as it was.
bool KRVAnnotationTypes::IsDimensionType(std::string_view stepType, bool& size) {
  for (std::string_view type : kSizes)
    if (type == stepType) return size = true;
  for (std::string_view type : kLocations)
    if (type == stepType) {
      size = false;
      return true;
    }
  return false;
}
