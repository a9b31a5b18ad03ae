/*
 * Tracks whether an agent has its input with one flag, raised by SetValuation or Accept and
 * lowered by InitializeAcquisition. IsOutputSet is virtual, so an agent that gathers values can
 * demand more than the flag.
 */
#include "KRVDialogAgent.h"

#include "KRVFrmDelayedDestruction.h"
#include "KRVJournal.h"

const KRVMetaObject& KRVDialogAgent::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVDialogAgent", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVDialogAgent::KRVDialogAgent(const KRVString& name, std::uint64_t behavior)
    : _Name(name), _Behavior(behavior) {}

KRVDialogAgent::~KRVDialogAgent() {
  KRVJournal::Record("Destroyed", _Name.Std());
}

bool KRVDialogAgent::IsOutputSet() const {
  return _Valuated;
}

void KRVDialogAgent::SetValuation() {
  _Valuated = true;
}

void KRVDialogAgent::Accept(KRVNotification*, int) {
  SetValuation();
}

void KRVDialogAgent::InitializeAcquisition() {
  _Valuated = false;
}

void KRVDialogAgent::RequestDelayedDestruction() {
  if (_DestructionRequested) return;
  // Raised first, so the owner's single reference is handed over once however often this is
  // called.
  _DestructionRequested = true;
  KRVFrmDelayedDestruction::Request(this, _Name.Std());
}
