#pragma once

#include <string>
#include <string_view>

#include "KRVImportedModel.h"
#include "KRVImporterExport.h"
#include "KRVTypes.h"

// Imports the semantic annotations and saved views of a STEP AP242 file as a scene of the
// shell. Failures are statuses with one clear message: a file that cannot be read, that is
// not STEP or is truncated, or that holds no annotations.
class KRV_IMPORTER_API KRVStepImporter {
 public:
  static HRESULT ImportFile(const std::string& path, KRVImportedModel& model, std::string& message);
  // The same from the text of a file; `file` names it.
  static HRESULT ImportText(std::string_view text, const std::string& file, KRVImportedModel& model,
                            std::string& message);
  // Only the STEP reader's own parse and transfer of the text into its document: what every
  // import spends before its mapping and second pass.
  static HRESULT ReadOnly(std::string_view text, std::string& message);

  // The scene document of an imported model.
  static std::string Scene(const KRVImportedModel& model);
  // The self-check table, with the warnings; `holds` tells whether every stated count
  // matches or its difference is explained.
  static std::string SelfCheck(const KRVImportedModel& model, bool& holds);
};
