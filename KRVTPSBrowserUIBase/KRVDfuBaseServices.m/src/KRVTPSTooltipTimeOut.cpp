/*
 * Shows a tooltip once the pointer has rested for a delay. The host hands over the display
 * component, viewer, tooltip and preselection through the setters, then calls StartTimeOut; when
 * the time is up, OnTimeOut leads to ShowTooltip, which needs all four. CancelTimeOut stops the
 * wait and drops them, so they must be set again before the next start. The display is initialised
 * once per viewer and refreshed after that.
 */
#include "KRVTPSTooltipTimeOut.h"

#include "KRVApplication.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuHeldMember.h"
#include "KRVIHuxTooltipDisplay.h"
#include "KRVPSO.h"
#include "KRVVizViewer.h"

namespace {

// Hands out a member with a reference added, which the caller must release. The out pointer must
// hold null on entry, so that a reference already in it is not overwritten and lost. A member not
// set gives E_UNEXPECTED.
template <class T>
HRESULT Give(T* member, T** out) {
  if (!KRVDfuCheckPointer(out)) return E_UNEXPECTED;
  if (!KRVDfuCheckBool(*out == nullptr)) return E_UNEXPECTED;
  if (!KRVDfuCheckPointer(member)) return E_UNEXPECTED;
  member->AddRef();
  *out = member;
  return S_OK;
}

}  // namespace

const KRVMetaObject& KRVTPSTooltipTimeOut::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSTooltipTimeOut", KRVBaseUnknown::MetaObject());
  return meta;
}

KRVTPSTooltipTimeOut::~KRVTPSTooltipTimeOut() {
  KRVDfuReleaseMember(_piTooltipComponent);
  KRVDfuReleaseMember(_pViewer);
  KRVDfuReleaseMember(_piTooltip);
  KRVDfuReleaseMember(_pPreselection);
}

HRESULT KRVTPSTooltipTimeOut::StartTimeOut() {
  KRVApplication* application = KRVApplication::MainApplication();
  if (!KRVDfuCheckPointer(application)) return E_UNEXPECTED;
  // A timeout still waiting is removed first, so a restart begins the full delay again instead of
  // leaving two pending.
  application->RemoveTimeOut(Delay, nullptr);
  application->AddTimeOut(Delay, nullptr, this, &KRVTPSTooltipTimeOut::OnTimeOut, this);
  return S_OK;
}

HRESULT KRVTPSTooltipTimeOut::CancelTimeOut() {
  KRVApplication* application = KRVApplication::MainApplication();
  if (!KRVDfuCheckPointer(application)) return E_UNEXPECTED;
  application->RemoveTimeOut(Delay, nullptr);
  // With the members gone the getters fail, so a ShowTooltip call after this returns without
  // drawing.
  KRVDfuReleaseMember(_piTooltipComponent);
  KRVDfuReleaseMember(_pViewer);
  KRVDfuReleaseMember(_piTooltip);
  KRVDfuReleaseMember(_pPreselection);
  return S_OK;
}

HRESULT KRVTPSTooltipTimeOut::SetTooltipComponent(KRVIHuxTooltipDisplay* component) {
  // Null is refused and leaves the component held before in place, as in the other setters;
  // CancelTimeOut is the way to clear them.
  if (!KRVDfuCheckPointer(component)) return E_UNEXPECTED;
  KRVDfuHoldMember(_piTooltipComponent, component);
  return S_OK;
}

HRESULT KRVTPSTooltipTimeOut::SetViewer(KRVBaseUnknown* viewer) {
  if (!KRVDfuCheckPointer(viewer)) return E_UNEXPECTED;
  KRVDfuHoldMember(_pViewer, viewer);
  return S_OK;
}

HRESULT KRVTPSTooltipTimeOut::SetTooltip(KRVIHuxTooltip* tooltip) {
  if (!KRVDfuCheckPointer(tooltip)) return E_UNEXPECTED;
  KRVDfuHoldMember(_piTooltip, tooltip);
  return S_OK;
}

HRESULT KRVTPSTooltipTimeOut::SetPreselection(KRVPSO* preselection) {
  if (!KRVDfuCheckPointer(preselection)) return E_UNEXPECTED;
  KRVDfuHoldMember(_pPreselection, preselection);
  return S_OK;
}

HRESULT KRVTPSTooltipTimeOut::GetTooltipComponent(KRVIHuxTooltipDisplay** out) {
  return Give(_piTooltipComponent, out);
}

HRESULT KRVTPSTooltipTimeOut::GetViewer(KRVBaseUnknown** out) {
  return Give(_pViewer, out);
}

HRESULT KRVTPSTooltipTimeOut::GetTooltip(KRVIHuxTooltip** out) {
  return Give(_piTooltip, out);
}

HRESULT KRVTPSTooltipTimeOut::GetPreselection(KRVPSO** out) {
  return Give(_pPreselection, out);
}

void KRVTPSTooltipTimeOut::OnTimeOut(KRVBaseUnknown*, void* data) {
  // The data is the object StartTimeOut passed as the last argument of AddTimeOut.
  auto* timeOut = static_cast<KRVTPSTooltipTimeOut*>(data);
  if (!KRVDfuCheckPointer(timeOut)) return;
  timeOut->ShowTooltip();
}

void KRVTPSTooltipTimeOut::ShowTooltip() {
  // Kept alive through the display: showing may call back into the host.
  KRVVar<KRVTPSTooltipTimeOut> self(this);
  KRVPSO* preselectionRaw = nullptr;
  if (FAILED(GetPreselection(&preselectionRaw))) return;
  // The getter has already added a reference; Adopt takes it over without adding another, so each
  // early return below releases it. The same holds for the three objects that follow.
  auto preselection = KRVVar<KRVPSO>::Adopt(preselectionRaw);
  // The pointer left the object, or rests on several.
  if (preselection->GetSize() != 1) return;

  KRVIHuxTooltipDisplay* componentRaw = nullptr;
  if (FAILED(GetTooltipComponent(&componentRaw))) return;
  auto component = KRVIHuxTooltipDisplay_var::Adopt(componentRaw);
  KRVBaseUnknown* viewerRaw = nullptr;
  if (FAILED(GetViewer(&viewerRaw))) return;
  auto viewer = KRVBaseUnknown_var::Adopt(viewerRaw);
  KRVIHuxTooltip* tooltipRaw = nullptr;
  if (FAILED(GetTooltip(&tooltipRaw))) return;
  auto tooltip = KRVIHuxTooltip_var::Adopt(tooltipRaw);

  // Initialised in another viewer, the display would draw in that viewer's area.
  if (!_Initialised || _InitialisedViewer.Lock().get() != viewer->GetImpl()) {
    KRVVizViewer_var vizViewer(viewer.get());
    if (!KRVDfuCheckHandler(vizViewer)) return;
    if (FAILED(component->Initialize(vizViewer->GetDisplayHandle(), tooltip.get()))) return;
    // Set only after Initialize has succeeded, so a failure is tried again next time. For viewers
    // A, A and B in turn, the display is initialised, refreshed, then initialised again.
    _Initialised = true;
    _InitialisedViewer = KRVBaseUnknown_WR(viewer.get());
  } else {
    component->Refresh();
  }
  component->Show(tooltip.get());
}
