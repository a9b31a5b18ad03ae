/*
 * Runs a command's dialog as a graph of states and transitions. The first state made is both the
 * initial and the current one. RunTransitions keeps firing while the current state has a
 * transition whose condition holds; after each move the current selection is offered to the path
 * agents waiting in the new state, which may satisfy the next condition at once. Ending sets a
 * flag that stops both the firing and the offering.
 */
#include "KRVStateCommand.h"

#include "KRVFrmEditor.h"
#include "KRVJournal.h"

namespace {
// Transitions fired in one go before the graph counts as looping.
constexpr int kMaxTransitionsPerInput = 64;

// The resource classes of the base levels: the state command, then the command.
const char* const kBaseResourceClasses[] = {"KRVStateCommand", "KRVCommand"};
}  // namespace

const KRVMetaObject& KRVStateCommand::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVStateCommand", KRVCommand::MetaObject(), "KRVFrame");
  return meta;
}

KRVStateCommand::KRVStateCommand(const KRVString& name, std::uint64_t behavior, int mode)
    : KRVInterface(name, mode), _Behavior(behavior) {}

// Transitions first: their conditions and actions may hold agents and the command.
KRVStateCommand::~KRVStateCommand() {
  _Transitions.clear();
  _States.clear();
}

void KRVStateCommand::BuildGraph() {}

KRVStatusChangeRC KRVStateCommand::Activate(KRVCommand*, KRVNotification*) {
  OfferSelectionToClients();
  return KRVStatusChangeRCCompleted;
}

// The base's own answer: a derived command shifts the levels itself.
KRVString KRVStateCommand::GetResourceFilename(int level) const {
  return KRVStateCommand::GetResourceClass(level);
}

KRVString KRVStateCommand::GetResourceClass(int level) const {
  if (level < 0 || level >= static_cast<int>(std::size(kBaseResourceClasses))) return {};
  return kBaseResourceClasses[level];
}

bool KRVStateCommand::IsOtherResourceFile(int) const {
  return false;
}

// The name counts only while the graph is empty; a later call answers the existing first state.
// States are held by pointer, so addresses given out stay valid as the list grows.
KRVCommandState* KRVStateCommand::GetInitialState(const KRVString& name) {
  if (_States.empty()) {
    _States.push_back(std::make_unique<KRVCommandState>(name));
    _pCurrent = _States.front().get();
  }
  return _States.front().get();
}

KRVCommandState* KRVStateCommand::AddDialogState(const KRVString& name) {
  if (_States.empty()) return GetInitialState(name);
  _States.push_back(std::make_unique<KRVCommandState>(name));
  return _States.back().get();
}

// A null target ends the command when the transition fires; a null source is refused.
KRVCommandTransition* KRVStateCommand::AddTransition(KRVCommandState* from, KRVCommandState* to,
                                                     KRVCommandCondition condition,
                                                     KRVCommandAction action) {
  if (!from) return nullptr;
  _Transitions.push_back(std::make_unique<KRVCommandTransition>(
      KRVCommandTransition{from, to, std::move(condition), std::move(action)}));
  return _Transitions.back().get();
}

KRVCommandCondition KRVStateCommand::IsOutputSetCondition(KRVDialogAgent* agent) const {
  KRVDialogAgent_var held(agent);
  std::string description =
      "IsOutputSet(" + (agent ? agent->GetName().Std() : std::string("null")) + ")";
  // The captured handle keeps the agent alive as long as the condition exists; with a null agent
  // the condition never holds.
  return {std::move(description), [held] { return held && held->IsOutputSet(); }};
}

int KRVStateCommand::RunTransitions() {
  int fired = 0;
  while (!_Ended && _pCurrent) {
    // After 64 firings in one call the loop stops in the state it has reached; a later call starts
    // a new count.
    if (fired == kMaxTransitionsPerInput) {
      KRVJournal::Record("TransitionLoop", GetName().Std(), _pCurrent->GetName().Std());
      break;
    }
    KRVCommandTransition* transition = nullptr;
    // Order of addition decides: the first transition whose condition holds is taken.
    for (const auto& t : _Transitions)
      if (t->_pFrom == _pCurrent && t->_Condition.Holds()) {
        transition = t.get();
        break;
      }
    if (!transition) break;
    ++fired;
    KRVCommandState* from = _pCurrent;
    std::string target = transition->_pTo ? transition->_pTo->GetName().Std() : "end";
    KRVJournal::Record(
        "TransitionFired", GetName().Std(),
        from->GetName().Std() + " -> " + target + " " + transition->_Condition._Description);
    bool completed = !transition->_Action || transition->_Action();
    if (!completed) {
      KRVJournal::Record("ActionFailed", GetName().Std(), from->GetName().Std());
      // The command stays in the same state with its acquisitions restarted; the failed attempt
      // still counts in the result.
      from->InitializeAcquisitions();
      break;
    }
    if (!transition->_pTo) {
      _Ended = true;
      break;
    }
    // Comes after the action, which may still read the agents' values, and before the offer, so
    // that a transition back to the same state does not wipe what the selection has just supplied.
    from->InitializeAcquisitions();
    _pCurrent = transition->_pTo;
    OfferSelectionToClients();
  }
  return fired;
}

bool KRVStateCommand::OfferSelectionToClients() {
  KRVFrmEditor* editor = GetEditor();
  KRVCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso || cso->GetSize() == 0) return false;
  // A copy: an acquisition filter may change the selection.
  std::vector<KRVBaseUnknown_var> selection = cso->Elements();
  bool valuated = false;
  // OfferSelection stands to the left of the || so that each waiting client gets the selection,
  // even after another has accepted it.
  for (KRVPathElementAgent* agent : GetWaitingAgents())
    if (agent->IsCSOClient()) valuated = agent->OfferSelection(selection) || valuated;
  return valuated;
}

std::vector<KRVPathElementAgent*> KRVStateCommand::GetWaitingAgents() const {
  std::vector<KRVPathElementAgent*> waiting;
  if (!_pCurrent || _Ended) return waiting;
  for (const KRVDialogAgent_var& agent : _pCurrent->GetAgents()) {
    KRVVar<KRVPathElementAgent> path(agent);
    if (path && !path->IsOutputSet()) waiting.push_back(path.get());
  }
  return waiting;
}
