#include "KRVAnnotationTypes.h"

#include <array>

namespace {

constexpr std::array<KRVToleranceType, 15> kTypes{{
    {"ANGULARITY_TOLERANCE", "KRVTPSAngularity", "Angularity", "Orientation"},
    {"CIRCULAR_RUNOUT_TOLERANCE", "KRVTPSCircularRunout", "Circular runout", "Runout"},
    {"ROUNDNESS_TOLERANCE", "KRVTPSCircularity", "Circularity", "Form"},
    {"COAXIALITY_TOLERANCE", "KRVTPSCoaxiality", "Coaxiality", "Location"},
    {"CONCENTRICITY_TOLERANCE", "KRVTPSConcentricity", "Concentricity", "Location"},
    {"CYLINDRICITY_TOLERANCE", "KRVTPSCylindricity", "Cylindricity", "Form"},
    {"FLATNESS_TOLERANCE", "KRVTPSFlatness", "Flatness", "Form"},
    {"PARALLELISM_TOLERANCE", "KRVTPSParallelism", "Parallelism", "Orientation"},
    {"PERPENDICULARITY_TOLERANCE", "KRVTPSPerpendicularity", "Perpendicularity", "Orientation"},
    {"POSITION_TOLERANCE", "KRVTPSPosition", "Position", "Location"},
    {"LINE_PROFILE_TOLERANCE", "KRVTPSProfileOfLine", "Profile of a line", "Profile"},
    {"SURFACE_PROFILE_TOLERANCE", "KRVTPSProfileOfSurface", "Profile of a surface", "Profile"},
    {"STRAIGHTNESS_TOLERANCE", "KRVTPSStraightness", "Straightness", "Form"},
    {"SYMMETRY_TOLERANCE", "KRVTPSSymmetry", "Symmetry", "Location"},
    {"TOTAL_RUNOUT_TOLERANCE", "KRVTPSTotalRunout", "Total runout", "Runout"},
}};

constexpr std::array<std::string_view, 4> kSizes{"DIMENSIONAL_SIZE", "ANGULAR_SIZE",
                                                 "DIMENSIONAL_SIZE_WITH_PATH",
                                                 "DIMENSIONAL_SIZE_WITH_DATUM_FEATURE"};
constexpr std::array<std::string_view, 4> kLocations{"DIMENSIONAL_LOCATION", "ANGULAR_LOCATION",
                                                     "DIMENSIONAL_LOCATION_WITH_PATH",
                                                     "DIRECTED_DIMENSIONAL_LOCATION"};

}  // namespace

const KRVToleranceType* KRVAnnotationTypes::ByStepType(std::string_view stepType) {
  for (const KRVToleranceType& type : kTypes)
    if (type._StepType == stepType) return &type;
  return nullptr;
}

bool KRVAnnotationTypes::IsToleranceType(std::string_view stepType) {
  return stepType == "GEOMETRIC_TOLERANCE" || ByStepType(stepType) != nullptr;
}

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
