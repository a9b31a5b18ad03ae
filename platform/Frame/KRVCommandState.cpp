/*
 * Keeps each agent once, in the order added, so that a reset reaches it a single time.
 */
#include "KRVCommandState.h"

#include <algorithm>

void KRVCommandState::AddDialogAgent(KRVDialogAgent* agent) {
  if (!agent) return;
  if (std::any_of(_Agents.begin(), _Agents.end(),
                  [agent](const KRVDialogAgent_var& a) { return a.get() == agent; }))
    return;
  _Agents.emplace_back(agent);
}

void KRVCommandState::InitializeAcquisitions() {
  for (const KRVDialogAgent_var& agent : _Agents) agent->InitializeAcquisition();
}
