#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KRVImportedModel.h"
#include "KRVImporterExport.h"

// Compares what was imported with the counts the file states about itself (its validation
// properties) and explains each difference it can trace to its cause.
class KRV_IMPORTER_API KRVSelfCheck {
 public:
  struct Row {
    std::string _Scope;  // "model" or the name of a saved view
    std::string _Count;  // "number of datums", ...
    int _Expected = 0;
    std::optional<int> _Imported;  // none for a count the importer does not compare
    std::string _Why;              // for a difference, or why it is not compared
  };

  static std::vector<Row> Rows(const KRVImportedModel& model);
  // The table: scope, count, expected, imported and the reason of each difference.
  static std::string Table(const KRVImportedModel& model);
  // Whether every compared count matches or its difference is explained.
  static bool Holds(const std::vector<Row>& rows);
};
