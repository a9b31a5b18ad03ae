#pragma once

#include <string>
#include <string_view>

#include "KRVImportedModel.h"
#include "KRVTypes.h"

// The STEP reader library behind the importer: it reads a file with its annotation, view, name
// and colour modes into its document framework, and the importer reads the result back through
// the reader's dimension/tolerance and view tools into a KRVImportedModel. The reader reports
// failures by exceptions; here each becomes a status and a message.
//
// What comes back is what the reader gives: annotations (_Entity 0) and saved views with the
// annotations they show, values and geometry in the part's length unit as far as the reader
// converts them. The importer's second pass mends what the reader is known to lose.
class KRVStepReader {
 public:
  // `text` is the file's whole text, `file` its name for messages. `partScale` is the part's
  // millimetres per length unit: the reader gives geometry in millimetres.
  static HRESULT Read(std::string_view text, const std::string& file, double partScale,
                      KRVImportedModel& model, std::string& message);

  // Only the reader's own parse and transfer of the text into its document, as timed beside
  // the import.
  static HRESULT ParseAndTransfer(std::string_view text, std::string& message);
};
