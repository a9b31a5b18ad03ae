/*
 * Runs commands as a series of user actions. Starting a command, picking, interacting and a
 * selection change each open a transaction scope, let the command act, then go through a common
 * ending that titles the undo step, drops commands that have ended and runs the delayed
 * destruction. Cancelling skips that ending and runs the queue itself. One busy flag is shared by
 * these entry points and turns away calls that arrive while a scope is open. An ended or cancelled
 * command passes from the session's reference to the destruction queue.
 */
#include "KRVFrmCommandSession.h"

#include "KRVCommandDictionary.h"
#include "KRVCommandGlobalUndo.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmEditor.h"
#include "KRVFrmTransaction.h"
#include "KRVJournal.h"

namespace {
KRVFrmCommandSession*& Current() {
  static KRVFrmCommandSession* current = nullptr;
  return current;
}

// Marks the session busy for one transaction, which it opens in the frame.
class TransactionScope {
 public:
  explicit TransactionScope(bool& flag) : _Flag(flag) { _Flag = true; }
  // The body clears the flag before the _Transaction member is destroyed, so the session already
  // accepts calls again while the frame's transaction closes.
  ~TransactionScope() { _Flag = false; }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

 private:
  bool& _Flag;
  KRVFrmTransactionScope _Transaction;
};
}  // namespace

KRVFrmCommandSession::KRVFrmCommandSession() {
  Current() = this;
}

KRVFrmCommandSession::~KRVFrmCommandSession() {
  CancelCommand();
  CancelSharedCommands();
  KRVFrmDelayedDestruction::Run();
  // A session built later may have taken the place: with A then B built, destroying A leaves B
  // current.
  if (Current() == this) Current() = nullptr;
}

KRVFrmCommandSession* KRVFrmCommandSession::GetCurrent() {
  return Current();
}

HRESULT KRVFrmCommandSession::StartCommand(KRVCommandHeader* header) {
  if (!header) return E_INVALIDARG;
  return Start(header->GetCommandClassName().Std(), header->GetArgument(), header);
}

HRESULT KRVFrmCommandSession::StartCommand(std::string_view className, void* argument) {
  return Start(className, argument, nullptr);
}

HRESULT KRVFrmCommandSession::Start(std::string_view className, void* argument,
                                    KRVCommandHeader* header) {
  if (_InTransaction) return E_UNEXPECTED;
  KRVCommandFactory factory = KRVCommandDictionary::Find(className);
  if (!factory) {
    KRVJournal::Record("CommandUnknown", className);
    return E_FAIL;
  }
  // From here on, each return, also on a failed creation, closes the frame's transaction and
  // clears the busy flag.
  TransactionScope transaction(_InTransaction);

  // The factory's reference is the frame's; it goes to the delayed destruction at the end.
  KRVBaseUnknown* object = factory(argument);
  if (!object) {
    KRVJournal::Record("CommandCreationFailed", className);
    return E_OUTOFMEMORY;
  }
  KRVCommand_var command(object);
  if (!command) {
    KRVJournal::Record("CommandCreationFailed", className, "not a command");
    // Nothing has taken over the factory's reference at this point, so it is given back at once.
    object->Release();
    return E_NOINTERFACE;
  }
  // A shared command runs beside the others: it cancels none and none cancels it.
  if (command->GetMode() == SharedMode) {
    KRVJournal::Record("CommandStarted", className, argument ? "argument" : "no argument");
    // Listed before Activate, so that a command asking for its destruction while being activated
    // is found and dropped by EndTransaction.
    _SharedCommands.push_back(command);
    KRVStatusChangeRC rc = command->Activate(nullptr, nullptr);
    KRVJournal::Record("CommandActivated", command->GetName().Std(), "rc=" + std::to_string(rc));
    EndTransaction();
    return S_OK;
  }
  // The running command and what it holds are gone before the new one starts.
  if (_pCommand) {
    // CancelCommand can't be called here: the scope above has already set the busy flag, and it
    // would answer E_UNEXPECTED.
    _pCommand->Cancel(nullptr, nullptr);
    Finish("CommandCancelled");
    KRVFrmDelayedDestruction::Run();
  }
  // Set before the graph is built and the command activated, because RunningStateCommand and the
  // ending of the transaction both work from this member.
  _pCommand = command;
  _pHeader = KRVCommandHeader_var(header);
  KRVJournal::Record("CommandStarted", className, argument ? "argument" : "no argument");

  KRVStateCommand* stateCommand = RunningStateCommand();
  if (stateCommand) stateCommand->BuildGraph();
  KRVStatusChangeRC rc = command->Activate(nullptr, nullptr);
  KRVJournal::Record("CommandActivated", command->GetName().Std(), "rc=" + std::to_string(rc));
  if (stateCommand) stateCommand->RunTransitions();

  // Watch the editor's selection for the agents that are clients of it.
  KRVFrmEditor* editor = command->GetEditor();
  // Subscribing comes after activation and the first transitions; a command that has already
  // reached its end is not watched. Finish removes the subscription again.
  if (editor && editor->GetCSO() && stateCommand && !stateCommand->IsEnded()) {
    _pWatchedCSO = KRVCSO_var(editor->GetCSO());
    _CSOCallback = _pWatchedCSO->AddCallback([this] { OnSelectionChanged(); });
  }
  EndTransaction();
  return S_OK;
}

HRESULT KRVFrmCommandSession::Pick(KRVPathElement* path) {
  if (_InTransaction) return E_UNEXPECTED;
  KRVStateCommand* command = RunningStateCommand();
  std::vector<KRVPathElementAgent*> agents;
  if (command) agents = command->GetWaitingAgents();
  if (agents.empty()) {
    KRVJournal::Record("PickIgnored", _pCommand ? _pCommand->GetName().Std() : "session",
                       _pCommand ? "no agent waits" : "no command runs");
    return E_FAIL;
  }
  TransactionScope transaction(_InTransaction);
  bool taken = false;
  // The assignment inside the condition is intended: the loop stops at the first agent that
  // accepts. With three agents where the second accepts, the third is not asked and taken stays
  // true.
  for (KRVPathElementAgent* agent : agents)
    if ((taken = agent->OfferPick(path))) break;
  // A taken pick implies that an agent was waiting, and agents come only from a running state
  // command, so command is not null here.
  if (taken) command->RunTransitions();
  EndTransaction();
  return taken ? S_OK : S_FALSE;
}

HRESULT KRVFrmCommandSession::CancelCommand() {
  // Without a running command the answer is S_FALSE even inside a transaction; E_UNEXPECTED is
  // kept for a command that runs while the session is busy.
  if (!_pCommand || _InTransaction) return _pCommand ? E_UNEXPECTED : S_FALSE;
  TransactionScope transaction(_InTransaction);
  _pCommand->Cancel(nullptr, nullptr);
  Finish("CommandCancelled");
  KRVFrmDelayedDestruction::Run();
  return S_OK;
}

HRESULT KRVFrmCommandSession::Interact(const std::function<void()>& action) {
  if (_InTransaction) return E_UNEXPECTED;
  TransactionScope transaction(_InTransaction);
  // No transitions are fired after the action; EndTransaction only notices whether the running
  // command has ended meanwhile. An empty action still goes through that ending.
  if (action) action();
  EndTransaction();
  return S_OK;
}

HRESULT KRVFrmCommandSession::CancelSharedCommands() {
  if (_InTransaction) return E_UNEXPECTED;
  if (_SharedCommands.empty()) return S_FALSE;
  TransactionScope transaction(_InTransaction);
  // A cancellation may end other shared commands: each is cancelled once, the last first.
  std::vector<KRVCommand_var> shared = std::move(_SharedCommands);
  _SharedCommands.clear();
  for (auto it = shared.rbegin(); it != shared.rend(); ++it) {
    KRVCommand_var& command = *it;
    if (!command->IsDestructionRequested()) command->Cancel(nullptr, nullptr);
    KRVJournal::Record("CommandCancelled", command->GetName().Std());
    command->RequestDelayedDestruction();
  }
  // The local references go before the queue runs, so that they do not keep a cancelled command
  // alive past it.
  shared.clear();
  KRVFrmDelayedDestruction::Run();
  return S_OK;
}

void KRVFrmCommandSession::EndSharedCommands() {
  // The index stays put after an erase because the next command moves into its place. With A, B, C
  // and only B ended, B is erased at index 1 and C is then examined at index 1.
  for (size_t i = 0; i < _SharedCommands.size();) {
    if (!_SharedCommands[i]->IsDestructionRequested()) {
      ++i;
      continue;
    }
    KRVJournal::Record("CommandEnded", _SharedCommands[i]->GetName().Std());
    _SharedCommands.erase(_SharedCommands.begin() + static_cast<long>(i));
  }
}

// Opens no transaction scope, so this path sets no undo title.
HRESULT KRVFrmCommandSession::EndInteraction() {
  if (_InTransaction) return E_UNEXPECTED;
  EndSharedCommands();
  if (RunningCommandHasEnded()) Finish("CommandEnded");
  KRVFrmDelayedDestruction::Run();
  return S_OK;
}

bool KRVFrmCommandSession::IsWaitingForPick() const {
  KRVStateCommand* command = RunningStateCommand();
  return command && !command->GetWaitingAgents().empty();
}

KRVStateCommand* KRVFrmCommandSession::RunningStateCommand() const {
  KRVVar<KRVStateCommand> command(_pCommand);
  // The pointer is borrowed: the local reference ends with this call, and _pCommand is what keeps
  // the object alive. It is null when no command runs or the running one is not a state command.
  return command.get();
}

bool KRVFrmCommandSession::RunningCommandHasEnded() const {
  if (!_pCommand) return false;
  KRVStateCommand* stateCommand = RunningStateCommand();
  return (stateCommand && stateCommand->IsEnded()) || _pCommand->IsDestructionRequested();
}

// Must run while the caller's TransactionScope is still open, since it titles the frame's current
// transaction. The title is read first because the steps after it may drop the very command that
// supplies it.
void KRVFrmCommandSession::EndTransaction() {
  // What the command changed in this interaction is undone under its undo title.
  KRVCommand* titled = _pCommand
                           ? _pCommand.get()
                           : (_SharedCommands.empty() ? nullptr : _SharedCommands.back().get());
  if (KRVFrmTransaction* transaction = KRVFrmTransaction::GetCurrent(); transaction && titled) {
    // A command with an empty undo title and the name "Hide" gives a step titled "Hide".
    transaction->SetUndoTitle(titled->GetUndoTitle().Std().empty() ? titled->GetName().Std()
                                                                   : titled->GetUndoTitle().Std());
    if (!transaction->IsEmpty())
      transaction->SetGlobalUndo(KRVVar<KRVCommandGlobalUndo>::Adopt(titled->GetGlobalUndo()));
  }
  EndSharedCommands();
  if (RunningCommandHasEnded()) {
    Finish("CommandEnded");
  } else if (KRVStateCommand* stateCommand = RunningStateCommand()) {
    std::vector<KRVPathElementAgent*> waiting = stateCommand->GetWaitingAgents();
    if (!waiting.empty())
      KRVJournal::Record(
          "WaitingForPick", stateCommand->GetName().Std(),
          stateCommand->GetResourceClass(0).Std() + "." + waiting.front()->GetName().Std());
  }
  KRVFrmDelayedDestruction::Run();
}

// Needs a running command, since _pCommand is used without a test. The selection callback is
// removed before the command is let go, so later selection changes no longer reach the session.
void KRVFrmCommandSession::Finish(const char* operation) {
  if (_pWatchedCSO) _pWatchedCSO->RemoveCallback(_CSOCallback);
  _pWatchedCSO = nullptr;
  _CSOCallback = 0;
  KRVJournal::Record(operation, _pCommand->GetName().Std());
  _pCommand->RequestDelayedDestruction();
  _pCommand = nullptr;
  _pHeader = nullptr;
}

void KRVFrmCommandSession::OnSelectionChanged() {
  // Changes made while a transaction is open, such as those of the command's own action, are not
  // offered back to it.
  if (_InTransaction) return;
  KRVStateCommand* command = RunningStateCommand();
  if (!command) return;
  // The selection set may lose its last holder when the command ends here.
  KRVCSO_var keep = _pWatchedCSO;
  TransactionScope transaction(_InTransaction);
  if (command->OfferSelectionToClients()) command->RunTransitions();
  EndTransaction();
}
