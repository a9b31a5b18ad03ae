#pragma once

#include "KRVImportedModel.h"
#include "KRVImporterExport.h"

// Mends what the STEP reader loses, from the parsed entities of the same file. `read` is what
// the reader gave; `parsed` is what a general pass over the entities finds (each annotation,
// saved view and annotation plane with its instance number, values converted with the units
// the file gives them). The result keeps the reader's data and takes from the entities:
// - the instance each annotation and saved view stands for, linked by kind and name;
// - a tolerance zone the reader read as 0 where the file's magnitude gives one;
// - dimension nominals and limits where the reader left them in another unit than the part's;
// - the eye of each saved view: the origin of its view reference system;
// - the saved views, texts and annotation planes the reader does not give;
// - the counts the file states about itself.
// What neither gives is a warning naming its instance, never a value made up.
class KRV_IMPORTER_API KRVSecondPass {
 public:
  static KRVImportedModel Merge(const KRVImportedModel& read, const KRVImportedModel& parsed);
};
