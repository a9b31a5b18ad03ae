#include "KRVFrmUndoStack.h"

#include <utility>

#include "KRVJournal.h"

namespace {
struct Step {
  std::string _Title;
  std::vector<KRVFrmUndoStack::Restore> _Restores;
};

std::vector<Step>& Steps() {
  static std::vector<Step> steps;
  return steps;
}
bool g_Undoing = false;
}  // namespace

void KRVFrmUndoStack::Push(std::string_view title, std::vector<Restore> restores) {
  if (restores.empty()) return;
  Steps().push_back({std::string(title), std::move(restores)});
}

HRESULT KRVFrmUndoStack::Undo() {
  if (Steps().empty() || g_Undoing) return S_FALSE;
  Step step = std::move(Steps().back());
  Steps().pop_back();
  KRVJournal::Record("Undo", step._Title);
  g_Undoing = true;
  for (auto it = step._Restores.rbegin(); it != step._Restores.rend(); ++it) (*it)();
  g_Undoing = false;
  return S_OK;
}

std::vector<std::string> KRVFrmUndoStack::Titles() {
  std::vector<std::string> titles;
  for (const Step& step : Steps()) titles.push_back(step._Title);
  return titles;
}

bool KRVFrmUndoStack::IsUndoing() {
  return g_Undoing;
}

void KRVFrmUndoStack::Clear() {
  Steps().clear();
}
