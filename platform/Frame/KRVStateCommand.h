#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "KRVCommand.h"
#include "KRVCommandState.h"
#include "KRVCommandTransition.h"
#include "KRVPathElementAgent.h"

// A command driven by a graph of states, agents and transitions.
//
// A derived command builds its graph in BuildGraph: it creates its agents, takes the initial
// state (GetInitialState), adds the agents to it and adds transitions guarded by conditions
// (IsOutputSetCondition) with actions (Action). The command session then runs it:
//   1. BuildGraph; the initial state becomes the current state;
//   2. Activate (the base offers the current selection to the agents that are clients of it);
//   3. after activation and after every user input, RunTransitions: the first transition of
//      the current state whose condition holds fires and its action runs; an action that
//      answers true completes the transition (a null target ends the command), one that
//      answers false leaves the command in its state with its agents waiting again;
//   4. an ended command is handed to the delayed destruction by the session.
//
// Resource look-ups by level: level 0 is the command's own class, each higher level the
// class above it. A derived command answers its own names at level 0 and the base's answer
// for `level - 1` above that.
class KRV_PLATFORM_API KRVStateCommand : public KRVInterface<KRVStateCommand, KRVCommand> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVStateCommand"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // `behavior` holds the host's command behaviour flags, `mode` its command mode (0, 0: the
  // host's defaults).
  explicit KRVStateCommand(const KRVString& name, std::uint64_t behavior = 0, int mode = 0);

  std::uint64_t GetBehavior() const { return _Behavior; }

  // Offers the current selection of the command's editor to the agents of the current state
  // that are clients of it; completes.
  KRVStatusChangeRC Activate(KRVCommand* fromClient, KRVNotification* notification) override;

  // The base levels: 0 "KRVStateCommand", 1 "KRVCommand", empty above; the file names are
  // the class names, and no level has another resource file.
  virtual KRVString GetResourceFilename(int level = 0) const;
  virtual KRVString GetResourceClass(int level = 0) const;
  virtual bool IsOtherResourceFile(int level = 0) const;

  // Builds the graph; the base builds nothing.
  virtual void BuildGraph();

  // Graph building.
  // The initial state: created by the first call, with that name; later calls return it.
  KRVCommandState* GetInitialState(const KRVString& name);
  // A further state.
  KRVCommandState* AddDialogState(const KRVString& name);
  // A transition from `from` to `to` (null: the end of the command). A null `from` adds
  // nothing and answers null.
  KRVCommandTransition* AddTransition(KRVCommandState* from, KRVCommandState* to,
                                      KRVCommandCondition condition, KRVCommandAction action = {});
  // Holds when `agent`'s output is set.
  KRVCommandCondition IsOutputSetCondition(KRVDialogAgent* agent) const;
  // Binds an action method of the derived command.
  template <class C>
  KRVCommandAction Action(bool (C::*method)(void*), void* data = nullptr) {
    C* self = static_cast<C*>(this);
    return [self, method, data] { return (self->*method)(data); };
  }

  // Host side, called by the command session.
  KRVCommandState* GetCurrentState() const { return _pCurrent; }
  bool IsEnded() const { return _Ended; }
  // Fires transitions while one of the current state holds; returns how many fired.
  int RunTransitions();
  // Offers the editor's current selection to the waiting clients of it in the current
  // state; true when one was valuated.
  bool OfferSelectionToClients();
  // The path agents of the current state whose output is not set.
  std::vector<KRVPathElementAgent*> GetWaitingAgents() const;

 protected:
  ~KRVStateCommand() override;

 private:
  std::uint64_t _Behavior;
  std::vector<std::unique_ptr<KRVCommandState>> _States;
  std::vector<std::unique_ptr<KRVCommandTransition>> _Transitions;
  KRVCommandState* _pCurrent = nullptr;
  bool _Ended = false;
};

using KRVStateCommand_var = KRVVar<KRVStateCommand>;
