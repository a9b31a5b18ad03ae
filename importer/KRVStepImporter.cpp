/*
 * Runs an import as a chain: the text is parsed into entities, mapped to a model, read once more
 * by KRVStepReader, and the two results are merged. The mapper has to run before the reader, which
 * is given the unit scale found by the mapper. A failing step ends the import with a message that
 * starts with the file's name.
 */
#include "KRVStepImporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "KRVSceneWriter.h"
#include "KRVSecondPass.h"
#include "KRVSelfCheck.h"
#include "KRVStepFile.h"
#include "KRVStepMapper.h"
#include "KRVStepReader.h"

HRESULT KRVStepImporter::ImportFile(const std::string& path, KRVImportedModel& model,
                                    std::string& message) {
  std::ifstream in(path, std::ios::binary);
  // On some platforms a directory can be opened as a stream, so it is ruled out explicitly.
  if (!in || std::filesystem::is_directory(path)) {
    message = path + ": cannot open the file";
    return E_FAIL;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    message = path + ": cannot read the file";
    return E_FAIL;
  }
  return ImportText(text.str(), path, model, message);
}

HRESULT KRVStepImporter::ImportText(std::string_view text, const std::string& file,
                                    KRVImportedModel& model, std::string& message) {
  // The caller's model is reset first and filled only after both passes succeed, so a failed
  // import leaves nothing in it but the file name.
  model = KRVImportedModel();
  model._File = file;
  KRVStepFile step;
  std::string why;
  if (text.empty()) {
    message = file + ": the file is empty";
    return E_FAIL;
  }
  if (FAILED(step.Parse(text, why))) {
    message = file + ": " + why;
    return E_FAIL;
  }
  // The general pass over the entities finds what the file holds, with instance numbers; the
  // reader reads the annotations and saved views; the second pass mends what the reader loses.
  KRVImportedModel parsed;
  parsed._File = file;
  if (FAILED(KRVStepMapper(step, parsed).Map(why))) {
    message = file + ": " + why;
    return E_FAIL;
  }
  KRVImportedModel read;
  if (FAILED(KRVStepReader::Read(text, file, parsed._UnitScale, read, why))) {
    message = file + ": " + why;
    return E_FAIL;
  }
  model = KRVSecondPass::Merge(read, parsed);
  // Map has already named its own annotations; names are given again so that they are unique over
  // the merged set.
  KRVStepMapper::GiveNames(model);
  // Without a product name the file name serves: "parts/bracket.stp" gives "bracket".
  if (model._Product.empty()) model._Product = std::filesystem::path(file).stem().string();
  std::replace(model._Product.begin(), model._Product.end(), '/', '-');
  return S_OK;
}

HRESULT KRVStepImporter::ReadOnly(std::string_view text, std::string& message) {
  return KRVStepReader::ParseAndTransfer(text, message);
}

std::string KRVStepImporter::Scene(const KRVImportedModel& model) {
  return KRVSceneWriter::Write(model);
}

std::string KRVStepImporter::SelfCheck(const KRVImportedModel& model, bool& holds) {
  holds = KRVSelfCheck::Holds(KRVSelfCheck::Rows(model));
  return KRVSelfCheck::Table(model);
}
