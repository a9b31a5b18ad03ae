#pragma once

#include <vector>

#include "KRVDialogAgent.h"
#include "KRVString.h"

// A state of a state command: the agents that gather input while the command is in it. The
// state holds a reference on each of its agents; the command owns its states.
class KRV_PLATFORM_API KRVCommandState {
 public:
  explicit KRVCommandState(const KRVString& name) : _Name(name) {}
  KRVCommandState(const KRVCommandState&) = delete;
  KRVCommandState& operator=(const KRVCommandState&) = delete;

  const KRVString& GetName() const { return _Name; }
  // Adds an agent (once); a null agent is ignored.
  void AddDialogAgent(KRVDialogAgent* agent);
  const std::vector<KRVDialogAgent_var>& GetAgents() const { return _Agents; }
  // Forgets what every agent of the state has gathered.
  void InitializeAcquisitions();

 private:
  KRVString _Name;
  std::vector<KRVDialogAgent_var> _Agents;
};
