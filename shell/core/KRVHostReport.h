#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class KRVHostSession;
class KRVBaseUnknown;
class KRVFrmWindow;

// Reports what the designer would see, as one JSON document with stable keys: "report" (the
// label of the report step), "step" (its JSON pointer), "clock", then one key per row of
// PartTable() (KRVHostReport.cpp), each built by its own builder. docs/shell.md ("Reports")
// describes every part and its keys.
//
// "Since the previous report" means since the last report step; an expect step looks at the
// same report without moving that mark.
class KRVHostReporter {
 public:
  explicit KRVHostReporter(const KRVHostSession& session) : _Session(session) {}

  // The report of this moment; with `parts`, only those parts (an expectation builds what it
  // compares, not the whole report).
  nlohmann::json Snapshot(const std::string& label, const std::string& step,
                          const std::vector<std::string>* parts = nullptr) const;
  // A report step was written: the journal, diagnostics and notifications start again.
  void MarkReported();

  // The top-level keys above, in order.
  static std::vector<std::string> Parts();
  // How many journal entries the reports and expectations have rendered: each report renders
  // the calls since the previous one, and an expectation only when it compares the journal.
  size_t RenderedJournalEntries() const { return _RenderedJournal; }
  // The readable form of a report.
  static std::string RenderText(const nlohmann::json& report, int number);

 private:
  const KRVHostSession& _Session;
  size_t _JournalMark = 0;
  size_t _DiagnosticsMark = 0;
  size_t _BoxesMark = 0;
  size_t _AnswersMark = 0;
  mutable size_t _RenderedJournal = 0;

  // One part of a report: its key and what builds it.
  struct Part {
    const char* _Name;
    nlohmann::json (KRVHostReporter::*_Build)() const;
  };
  static const std::vector<Part>& PartTable();
  nlohmann::json Frame() const;
  nlohmann::json Objects() const;
  nlohmann::json CSO() const;
  nlohmann::json HSO() const;
  nlohmann::json PSO() const;
  nlohmann::json Command() const;
  nlohmann::json Dialogs() const;
  nlohmann::json Notifications() const;
  nlohmann::json Window() const;
  nlohmann::json Diagnostics() const;
  nlohmann::json Journal() const;
  nlohmann::json OpenedLinks() const;
  // The titles of the undo stack, the oldest first.
  nlohmann::json Undo() const;
  nlohmann::json Answers() const;
  // The current viewer's short help; the immersive tooltip display; the subscriptions each
  // viewer has.
  nlohmann::json ShortHelp() const;
  nlohmann::json ImmersiveTooltip() const;
  nlohmann::json ViewerHooks() const;
  // The check headers of the scene and their state in the current workbench.
  nlohmann::json CheckHeaders() const;
  nlohmann::json Tooltips() const;
  nlohmann::json PLMListener() const;
  nlohmann::json Filters() const;
  nlohmann::json BubbleBars() const;
};

// The name a bar item shows the user: its command's, else what the session calls it. The
// report lists bar items by it and the bar-click step finds them by it.
std::string KRVHostBarItemName(const KRVHostSession& session, KRVBaseUnknown* item);

// One difference between an expected and an actual part of a report.
struct KRVHostMismatch {
  std::string _Where;  // objects["Root/Part1/Set.1"].displayEnabled
  std::string _Expected;
  std::string _Actual;
};

// Compares `expected` with `actual`, part by part: an object matches when each of its keys
// matches the actual value of that key (the actual object may hold more); an array matches an
// array of the same length element by element; a scalar matches an equal scalar (numbers
// within 1e-9). Two forms compare an array loosely:
//   {"$includes": [a, b]}  a and b match elements of the array, in this order
//   {"$excludes": [a, b]}  no element matches a or b
//   {"$length": n}         the array has n elements
// Each difference found is appended to `mismatches`; true when there is none.
bool KRVHostMatch(const nlohmann::json& expected, const nlohmann::json& actual,
                  const std::string& where, std::vector<KRVHostMismatch>& mismatches);
