#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "KRVHostJson.h"
#include "KRVHostStep.h"

class KRVHostPlayer;

// One kind of script step: its keyword, how it is read, how it is checked against the session
// before the script runs, and what it does. The table (All, in KRVHostSteps.cpp) is the one
// place a step is described; the reader, the checker and the player walk it.
//
// Adding a step: its struct in KRVHostActions (KRVHostStep.h) and the variant, and one row
// made with Row<Struct>(keyword, read, check, do).
struct KRVHostStepRow {
  using json = nlohmann::json;
  const char* _Keyword;
  // Reads the step's action from its value and its other keys; false with the reader's error.
  std::function<bool(KRVHostReader&, KRVHostReader::Object&, const json&, KRVHostAction&)> _Read;
  // Whether the step can be done in the session (paths, names); false with the player's
  // error. Empty when there is nothing to check before the run.
  std::function<bool(KRVHostPlayer&, const KRVHostStep&)> _Check;
  // Does the step; false with the player's error when it cannot be done now.
  std::function<bool(KRVHostPlayer&, const KRVHostStep&)> _Do;

  static const std::vector<KRVHostStepRow>& All();
  // The row of that keyword, or null.
  static const KRVHostStepRow* Find(std::string_view keyword);
  static std::vector<std::string> Keywords();

  // A row for steps of struct S from typed functions (captureless lambdas will do).
  template <class S>
  static KRVHostStepRow Row(const char* keyword,
                            bool (*read)(KRVHostReader&, KRVHostReader::Object&, const json&, S&),
                            bool (*check)(KRVHostPlayer&, const KRVHostStep&, const S&),
                            bool (*act)(KRVHostPlayer&, const KRVHostStep&, const S&)) {
    KRVHostStepRow row{keyword, nullptr, nullptr, nullptr};
    row._Read = [read](KRVHostReader& r, KRVHostReader::Object& o, const json& v,
                       KRVHostAction& out) {
      S action{};
      if (!read(r, o, v, action)) return false;
      out = std::move(action);
      return true;
    };
    if (check)
      row._Check = [check](KRVHostPlayer& p, const KRVHostStep& step) {
        return check(p, step, step.As<S>());
      };
    row._Do = [act](KRVHostPlayer& p, const KRVHostStep& step) {
      return act(p, step, step.As<S>());
    };
    return row;
  }
};
