#pragma once

#include <cstdint>

#include "KRVNotification.h"
#include "KRVString.h"
#include "KRVVar.h"

// An agent of a state command: it gathers one input of the user and tells, through its
// output, whether it has it. A plain dialog agent has no value of its own; it is set by
// Accept (for instance when the graph is built, so that a transition guarded by it fires at
// once). Transitions test the output with KRVStateCommand::IsOutputSetCondition.
//
// Ownership: the command that creates an agent owns the creator's reference; a state that the
// agent is added to holds one more. The command's destructor gives its reference up through
// RequestDelayedDestruction.
class KRV_PLATFORM_API KRVDialogAgent : public KRVInterface<KRVDialogAgent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVDialogAgent"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // `behavior` holds the host's behaviour flags; the frame keeps them for the agent's users.
  explicit KRVDialogAgent(const KRVString& name, std::uint64_t behavior = 0);

  const KRVString& GetName() const { return _Name; }
  std::uint64_t GetBehavior() const { return _Behavior; }
  void SetBehavior(std::uint64_t behavior) { _Behavior = behavior; }
  // The host dialog engine's command mode of the agent (0 unless set).
  int GetCommandMode() const { return _CommandMode; }
  void SetCommandMode(int mode) { _CommandMode = mode; }

  // True when the agent is valuated and holds what it gathers.
  virtual bool IsOutputSet() const;
  // Marks the agent valuated. An agent whose kind needs a value and has none stays unset.
  void SetValuation();
  // Marks the agent valuated at once; `notification` and `flags` are the host's and unused
  // by the stand-in. The session runs the transitions after every user action.
  void Accept(KRVNotification* notification = nullptr, int flags = 0);
  // Forgets the valuation (and the values of an agent that has some), ready for a new input.
  virtual void InitializeAcquisition();

  // Hands the owner's reference to the delayed destruction; a second request does nothing.
  void RequestDelayedDestruction();

 protected:
  // Journals "Destroyed" with the agent's name.
  ~KRVDialogAgent() override;

  bool IsValuated() const { return _Valuated; }

 private:
  KRVString _Name;
  std::uint64_t _Behavior;
  int _CommandMode = 0;
  bool _Valuated = false;
  bool _DestructionRequested = false;
};

using KRVDialogAgent_var = KRVVar<KRVDialogAgent>;
