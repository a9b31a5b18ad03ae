#pragma once

#include <string_view>

// The geometric tolerance types, each once: the STEP entity type that says it, the type the STEP
// reader gives it, the late type of the annotation and the type and supertype names the
// annotation application shows.
struct KRVToleranceType {
  std::string_view _StepType;
  int _ReaderType;
  std::string_view _LateType;
  std::string_view _TypeName;
  std::string_view _SuperTypeName;
};

class KRVAnnotationTypes {
 public:
  // The row whose STEP entity type is `stepType`, null for none.
  static const KRVToleranceType* ByStepType(std::string_view stepType);
  // The row of the reader's tolerance type, null for none.
  static const KRVToleranceType* ByReaderType(int readerType);
  // Whether a STEP entity type names a geometric tolerance (GEOMETRIC_TOLERANCE or one of
  // its kinds).
  static bool IsToleranceType(std::string_view stepType);
  // Whether a STEP entity type names a dimension (size or location), and which.
  static bool IsDimensionType(std::string_view stepType, bool& size);
};
