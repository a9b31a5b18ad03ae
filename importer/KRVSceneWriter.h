#pragma once

#include <string>

#include "KRVImportedModel.h"

// Writes an imported model as a scene document of the shell: the product and its part, one
// annotation set holding the faces the annotations rest on, the annotations (each with its
// TTRS on its faces), the views of the annotation planes and the captures of the saved views.
class KRVSceneWriter {
 public:
  static std::string Write(const KRVImportedModel& model);
};
