/*
 * Sets each count a STEP file states about itself beside the number derived from the imported
 * model. Rows does the comparing and leaves a row in one of three states: equal, different, or not
 * compared because it has no imported value. Holds judges rows the caller already has, while Table
 * takes the model and builds its own rows. A reason in _Why is what turns a difference into an
 * accepted one, so setting it changes the verdict as well as the printed text.
 */
#include "KRVSelfCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

using Kind = KRVImportedAnnotation::Kind;

// The size argument is a three-way filter: -1 ignores _Size, 1 keeps annotations whose _Size is
// true, and 0 keeps those where it is false.
std::size_t CountOf(const KRVImportedModel& model, Kind kind, int size = -1) {
  return static_cast<std::size_t>(std::count_if(
      model._Annotations.begin(), model._Annotations.end(), [&](const KRVImportedAnnotation& a) {
        return a._Kind == kind && (size < 0 || a._Size == (size == 1));
      }));
}

// The index is the numeric value of the kind, the same cast KRVStepMapper::Count uses to fill the
// array, so reordering the enumerators is harmless but a sixth kind would need a longer array.
std::size_t ByKind(const std::array<std::size_t, 5>& counts, Kind kind) {
  return counts[static_cast<std::size_t>(kind)];
}

}  // namespace

std::vector<KRVSelfCheck::Row> KRVSelfCheck::Rows(const KRVImportedModel& model) {
  std::vector<Row> rows;
  // The mapper adds two frames for each composite relationship, so 6 frames stand for 3 composite
  // tolerances.
  const std::size_t composites = model._CompositeFrames / 2;
  for (const KRVStatedCount& stated : model._Stated) {
    Row row;
    row._Count = stated._Name;
    row._Expected = stated._Value;
    const KRVImportedCapture* capture = nullptr;
    // A camera of 0 marks a count about the whole model; another value is the instance number of a
    // saved view.
    if (stated._Camera) {
      auto it =
          std::find_if(model._Captures.begin(), model._Captures.end(),
                       [&](const KRVImportedCapture& c) { return c._Entity == stated._Camera; });
      // A count for a saved view that was not imported gives no row at all, so it cannot make the
      // check fail.
      if (it == model._Captures.end()) continue;
      capture = &*it;
      row._Scope = capture->_Name;
    } else {
      row._Scope = "model";
    }
    const KRVPresentationCounts& presented = capture ? capture->_Presented : model._Presented;
    const auto& byKind = presented._ByKind;
    const std::string& name = stated._Name;
    auto set = [&](std::size_t value) { row._Imported = static_cast<int>(value); };
    if (name == "number of annotations") {
      set(presented._Total);
      // With 12 stated, 10 callouts imported and 2 of them showing several frames, 12 == 10 + 2
      // and the difference is explained. With no such callout the test also passes on equal
      // counts, but Table drops the reason of a row that matches.
      if (row._Expected == *row._Imported + static_cast<int>(presented._MultiFrame))
        row._Why = "the file counts each frame of the " + std::to_string(presented._MultiFrame) +
                   " callouts that show two tolerance frames";
    } else if (name == "number of tolerance annotations") {
      set(ByKind(byKind, Kind::Tolerance));
    } else if (name == "number of dimension annotations") {
      set(ByKind(byKind, Kind::Dimension));
    } else if (name == "number of datum annotations") {
      set(ByKind(byKind, Kind::Datum) + ByKind(byKind, Kind::DatumTarget));
    } else if (name == "number of other annotations") {
      set(ByKind(byKind, Kind::Text));
    } else if (capture) {
      // This branch has to come before the ones below, because they count over the whole model and
      // would give wrong numbers for a single view.
      row._Why = "not compared for a saved view";
    } else if (name == "number of dimensional sizes") {
      set(CountOf(model, Kind::Dimension, 1));
    } else if (name == "number of dimensional locations") {
      set(CountOf(model, Kind::Dimension, 0));
    } else if (name == "number of geometric tolerances") {
      set(CountOf(model, Kind::Tolerance));
    } else if (name == "number of datums" || name == "number of datum features") {
      set(CountOf(model, Kind::Datum));
    } else if (name == "number of datum targets") {
      set(CountOf(model, Kind::DatumTarget));
    } else if (name == "number of views") {
      set(model._Captures.size());
    } else if (name == "number of composite tolerances") {
      set(composites);
    } else if (name == "number of semantic pmi elements") {
      set(CountOf(model, Kind::Dimension) + CountOf(model, Kind::Tolerance) +
          CountOf(model, Kind::Datum) + CountOf(model, Kind::DatumTarget));
      if (row._Expected == *row._Imported + static_cast<int>(presented._SemanticTexts))
        row._Why = "the file counts its " + std::to_string(presented._SemanticTexts) +
                   " texts with a semantic representation too (imported as texts)";
    } else {
      // The imported value stays empty, which Holds accepts and Table prints as "-".
      row._Why = "not compared: a count of the graphic presentation";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// An empty list holds, so a file that states no counts passes.
bool KRVSelfCheck::Holds(const std::vector<Row>& rows) {
  return std::all_of(rows.begin(), rows.end(), [](const Row& row) {
    return !row._Imported || *row._Imported == row._Expected || !row._Why.empty();
  });
}

std::string KRVSelfCheck::Table(const KRVImportedModel& model) {
  const std::vector<Row> rows = Rows(model);
  // The starting widths are the lengths of the headings "scope" and "count". A column must be at
  // least as wide as its longest cell, since the padding is an unsigned subtraction.
  std::size_t scopeWidth = 5, countWidth = 5;
  for (const Row& row : rows) {
    scopeWidth = std::max(scopeWidth, row._Scope.size());
    countWidth = std::max(countWidth, row._Count.size());
  }
  std::string out = "Self-check of " + std::filesystem::path(model._File).filename().string() +
                    " against the counts it states about itself:\n";
  auto line = [&](const std::string& scope, const std::string& count, const std::string& expected,
                  const std::string& imported, const std::string& why) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "  %8s  %8s", expected.c_str(), imported.c_str());
    out += "  " + scope + std::string(scopeWidth - scope.size(), ' ') + "  " + count +
           std::string(countWidth - count.size(), ' ') + buffer + (why.empty() ? "" : "  " + why) +
           "\n";
  };
  line("scope", "count", "expected", "imported", "");
  for (const Row& row : rows)
    line(row._Scope, row._Count, std::to_string(row._Expected),
         row._Imported ? std::to_string(*row._Imported) : "-",
         row._Imported && *row._Imported == row._Expected ? "" : row._Why);
  if (rows.empty()) out += "  (the file states no counts)\n";
  // What the second pass mended, one line for each thing the reader lost.
  std::vector<std::pair<std::string, std::vector<long>>> recovered;
  // Entities are grouped by what was lost, in the order each kind first appears.
  for (const KRVRecovered& r : model._Recovered) {
    auto it = std::find_if(recovered.begin(), recovered.end(),
                           [&](const auto& kind) { return kind.first == r._What; });
    if (it == recovered.end()) it = recovered.insert(recovered.end(), {r._What, {}});
    it->second.push_back(r._Entity);
  }
  for (const auto& [what, entities] : recovered) {
    out += "recovered from the file: " + std::to_string(entities.size()) + " " + what + " (";
    // At most eight instance numbers are listed; with nine, the count says 9 and the list ends in
    // " ...".
    for (std::size_t i = 0; i < entities.size() && i < 8; ++i)
      out += (i ? " #" : "#") + std::to_string(entities[i]);
    out += entities.size() > 8 ? " ...)\n" : ")\n";
  }
  for (const std::string& warning : model._Warnings) out += "warning: " + warning + "\n";
  return out;
}
