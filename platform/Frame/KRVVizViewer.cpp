/*
 * Keeps a viewer's temporary representations and short help, and turns viewer events into journal
 * entries and notifications sent through its publisher. A draw request is only counted and
 * journaled here. Setting a state creates the short help, and preactivation does nothing until
 * that has happened.
 */
#include "KRVVizViewer.h"

#include "KRVJournal.h"
#include "KRVManipulatorNotification.h"

const KRVMetaObject& KRVVizViewer::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVizViewer", KRVBaseUnknown::MetaObject(), "KRVVisualization");
  return meta;
}

void KRVVizViewer::Draw() {
  ++_Draws;
  KRVJournal::Record("Draw", _Name);
}

void KRVVizViewer::AddRep(KRVBaseUnknown* rep) {
  if (!rep) return;
  // Journaled ahead of the duplicate check, so adding a representation that is already shown
  // leaves an entry although the list stays the same.
  KRVJournal::Record("AddRep", _Name, rep->ClassName());
  for (const KRVBaseUnknown_var& shown : _Reps)
    if (shown.get() == rep) return;
  _Reps.emplace_back(rep);
}

bool KRVVizViewer::RemoveRep(KRVBaseUnknown* rep) {
  if (!rep) return false;
  for (auto it = _Reps.begin(); it != _Reps.end(); ++it)
    if (it->get() == rep) {
      // Recorded before the erase, which drops the viewer's reference and may destroy rep.
      KRVJournal::Record("RemoveRep", _Name, rep->ClassName());
      _Reps.erase(it);
      return true;
    }
  return false;
}

void KRVVizViewer::UpdateManipulator(KRVBaseUnknown* manipulator, int kind) {
  auto notification =
      KRVVar<KRVManipulatorNotification>::Adopt(new KRVManipulatorNotification(manipulator, kind));
  _Publisher.Dispatch(VIEWER_UPDATE_MANIPULATOR, notification.get());
}

KRVRepShortHelp* KRVVizViewer::SetShortHelpState(int state) {
  if (!_pShortHelp) _pShortHelp = KRVRepShortHelp_var::Adopt(new KRVRepShortHelp(_Name));
  _pShortHelp->SetState(state);
  return _pShortHelp.get();
}

void KRVVizViewer::PreactivateShortHelp() {
  if (!_pShortHelp) return;
  KRVJournal::Record("PreactivateShortHelp", _Name);
  _pShortHelp->Clear();
  // Kept alive through the dispatch: a subscriber may drop the last other reference.
  KRVVizViewer_var self(this);
  _Publisher.Dispatch(KRVRepShortHelp::SHORTHELP_PREACTIVATED, nullptr);
}
