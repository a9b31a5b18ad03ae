#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "KRVCSO.h"
#include "KRVCommandHeader.h"
#include "KRVStateCommand.h"

// The host's command loop: runs one command at a time the way the host does, one transaction
// per user action. A host shell or a test builds one session (it becomes the current
// session, which command headers start their commands in) and drives it:
//
//   KRVFrmCommandSession session;
//   session.StartCommand(header);   // or StartCommand("KRVDfuEnableDisableDisplayCmd", arg)
//   if (session.IsWaitingForPick()) session.Pick(path);
//   ... session.GetRunningCommand() is null once the command has ended
//
// Starting a command: the factory registered for the class in the command dictionary
// creates it with the header's argument; a command already running is cancelled first. A
// state command builds its graph (BuildGraph) and enters its initial state; the command is
// activated (Activate); then the transitions whose conditions hold fire.
//
// A pick: offered to the waiting path agents of the current state in order; the first whose
// type filter and acquisition filter accept it is valuated with the path; then the
// transitions fire. While a command runs, a change of its editor's current selection is
// offered to the agents that are clients of it (AddCSOClient).
//
// End of a transaction (after each of the above): what the command changed in an undoable way
// becomes one step of the undo stack, under the command's undo title (its name by default);
// a command whose transition reached the end,
// or that asked for its own destruction, has ended; the session hands it to the delayed
// destruction; then the delayed destructions run (KRVFrmDelayedDestruction::Run).
//
// Journal ("operation", object, arguments): "CommandStarted" (class, "argument" or "no
// argument"), "CommandUnknown", "CommandCreationFailed", "CommandActivated" (name, "rc=N"),
// "AgentValuated" and "PickRefused" (agent, path and reason), "PickIgnored" (why),
// "TransitionFired", "ActionFailed", "WaitingForPick" (command, the prompt's resource key
// "<resource class>.<agent>"), "CommandEnded", "CommandCancelled", "DelayedDestruction" and
// "Destroyed" (name). Paths are named through KRVFrmObjectNames.
//
// Shared commands (command mode 3, SharedMode) run beside the others: starting one cancels
// nothing, and starting another command or CancelCommand leaves it running. It ends when it asks
// for its own destruction ("CommandEnded" at the end of that interaction); the session's end
// cancels it.
//
// Calls made from inside a transaction (by a command's own action) are refused with
// E_UNEXPECTED.
class KRV_PLATFORM_API KRVFrmCommandSession {
 public:
  static constexpr int SharedMode = 3;

  // Becomes the current session.
  KRVFrmCommandSession();
  // Cancels the running command, runs the delayed destructions and stops being current.
  ~KRVFrmCommandSession();
  KRVFrmCommandSession(const KRVFrmCommandSession&) = delete;
  KRVFrmCommandSession& operator=(const KRVFrmCommandSession&) = delete;

  // The current session, or null.
  static KRVFrmCommandSession* GetCurrent();

  // Starts the command of `header` with its argument. S_OK when the command was created and
  // activated (it may have ended already: see GetRunningCommand); E_FAIL for an unknown
  // class; E_OUTOFMEMORY when the factory gave nothing; E_NOINTERFACE when it gave no
  // command.
  HRESULT StartCommand(KRVCommandHeader* header);
  HRESULT StartCommand(std::string_view className, void* argument = nullptr);
  // A pick of the user. S_OK when an agent took it, S_FALSE when every waiting agent refused
  // it, E_FAIL when no agent waits.
  HRESULT Pick(KRVPathElement* path);
  // Cancels the running command (KRVCommand::Cancel). S_FALSE when none runs.
  HRESULT CancelCommand();
  // The end of a user interaction that did not go through the session (a button of a dialog
  // box, a time-out): a command that asked for its destruction or reached its end meanwhile
  // has ended ("CommandEnded"); then the delayed destructions run.
  HRESULT EndInteraction();

  // One user interaction that does not start a command (a button of a dialog box, a line
  // chosen, a text typed): `action` runs in a transaction of its own, whose undo step is titled
  // by the running command, else by the last shared command started; then the interaction ends
  // as after EndInteraction.
  HRESULT Interact(const std::function<void()>& action);
  // Cancels every shared command. S_FALSE when none runs.
  HRESULT CancelSharedCommands();
  // The shared commands running, in the order they started; borrowed.
  std::vector<KRVCommand*> GetSharedCommands() const {
    std::vector<KRVCommand*> commands;
    for (const KRVCommand_var& command : _SharedCommands) commands.push_back(command.get());
    return commands;
  }

  // The running command and the header that started it (null when started by name), or
  // null; borrowed.
  KRVCommand* GetRunningCommand() const { return _pCommand.get(); }
  KRVCommandHeader* GetRunningHeader() const { return _pHeader.get(); }
  // True when a state command runs with a path agent waiting in its current state.
  bool IsWaitingForPick() const;

 private:
  HRESULT Start(std::string_view className, void* argument, KRVCommandHeader* header);
  void EndTransaction();
  // Drops the shared commands that asked for their destruction.
  void EndSharedCommands();
  void Finish(const char* operation);
  void OnSelectionChanged();
  KRVStateCommand* RunningStateCommand() const;
  // The running command reached the end of its graph or asked for its own destruction.
  bool RunningCommandHasEnded() const;

  KRVCommand_var _pCommand;
  std::vector<KRVCommand_var> _SharedCommands;
  KRVCommandHeader_var _pHeader;
  KRVCSO_var _pWatchedCSO;
  int _CSOCallback = 0;
  bool _InTransaction = false;
};
