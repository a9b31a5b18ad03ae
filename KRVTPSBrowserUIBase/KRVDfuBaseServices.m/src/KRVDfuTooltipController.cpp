/*
 * Shows a tooltip for the preselected object once the pointer has rested in the viewer of the
 * current window. Activate decides whether to hook that viewer; its manipulator updates then start
 * or cancel a timer, and OnTimeOut reads the preselection and has the display controller show the
 * result. A set _pViewer means "hooked", and Hook, Unhook and OnTimeOut rely on it. The viewer and
 * timer callbacks are static and get the controller back as their client.
 */
#include "KRVDfuTooltipController.h"

#include <string>

#include "KRV3DMTooltipProvider.h"
#include "KRVApplication.h"
#include "KRVCommandHeader.h"
#include "KRVComponentRegistry.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuRelatedObjectsToolbox.h"
#include "KRVFrmContext.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVI3DMAnnotSetDisplayCtrl.h"
#include "KRVIndicator.h"
#include "KRVManipulatorNotification.h"
#include "KRVPSO.h"
#include "KRVPathElement.h"
#include "KRVSettingRepository.h"
#include "KRVViewer.h"

namespace {
// The repository of the cross-highlight switches, opened for reading.
KRVSettingRepository* SwitchRepository() {
  return KRVSettingRepository::GetRepository(KRVDfuTooltipController::Repository, 0, 1, nullptr);
}

// The component is asked for at each call and the result may be null, so callers test it.
KRVI3DMAnnotSetDisplayCtrl_var SetDisplayController() {
  KRVI3DMAnnotSetDisplayCtrl_var controller;
  KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
  return controller;
}
}  // namespace

const KRVMetaObject& KRVDfuTooltipController::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Component("KRVDfuTooltipController", KRVBaseUnknown::MetaObject());
  return meta;
}

KRVDfuTooltipController::KRVDfuTooltipController() = default;

KRVDfuTooltipController::~KRVDfuTooltipController() {
  // The settings callback captures this controller, so it must be gone before the object is.
  // Removing it ahead of Unhook also keeps a settings change from hooking the viewer again.
  RemoveSettingsCallback();
  Unhook();
  _pViewer = nullptr;
  _pEditor = nullptr;
}

void KRVDfuTooltipController::Activate() {
  // Starting from the unhooked state lets Activate be called repeatedly without doubling a
  // subscription.
  RemoveSettingsCallback();
  Unhook();

  // Without the cross-highlight header there is no switch to obey, and the tooltips are simply on.
  // With it, the setting decides, and the callback below follows its later changes.
  if (!KRVCommandHeader::GetHeaderFromList(CrossHighlightHeader, 0)) {
    Hook();
    return;
  }
  if (KRVSettingRepository* repository = SwitchRepository())
    _SettingsCB = repository->AddCallback(
        KRVSettingRepository::Repository_Modified(),
        [this](const char*, void*, KRVNotification*, void*, int) { OnSettingsModified(); });
  if (!KRVFrmContext::GetContext()) return;
  if (ReadSwitch() != 0) Hook();
}

void KRVDfuTooltipController::Deactivate() {
  RemoveSettingsCallback();
  Unhook();
}

void KRVDfuTooltipController::RemoveSettingsCallback() {
  if (!_SettingsCB) return;
  if (KRVSettingRepository* repository = SwitchRepository())
    repository->RemoveCallback(_SettingsCB);
  // Cleared even when the repository is not found, so the identifier is not used a second time.
  _SettingsCB = 0;
}

int KRVDfuTooltipController::ReadSwitch() {
  KRVSettingRepository* repository = SwitchRepository();
  KRVFrmContext* context = KRVFrmContext::GetContext();
  if (!repository || !context) return 0;
  // Each workbench has its own switch: the setting's name is the prefix followed directly by the
  // workbench's name.
  const std::string name = SwitchPrefix + context->GetWorkbenchName().Std();
  int value = 0;
  // A setting that is absent or not an int leaves 0, which the callers take as off. Any other
  // value than 0 is on.
  if (repository->IsPresent(name.c_str(), "int")) repository->ReadSetting(name.c_str(), &value, 1);
  return value;
}

void KRVDfuTooltipController::Hook() {
  // A missing link between editor and viewer ends the method before anything is changed, so an
  // existing hook stays as it was.
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  if (!KRVDfuCheckPointer(editor)) return;
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  if (!KRVDfuCheckPointer(layout)) return;
  KRVFrmWindow* window = layout->GetCurrentWindow();
  if (!KRVDfuCheckPointer(window)) return;
  KRVViewer* viewer = window->GetFrameViewer();
  if (!KRVDfuCheckPointer(viewer)) return;
  // Hooked already: a second subscription would outlive the first one's removal.
  if (viewer == _pViewer) return;
  // Must come before the fields are overwritten: Unhook finds the former viewer and its
  // subscriptions through them.
  Unhook();

  // A viewer that draws nothing sends nothing: it is not kept.
  KRVVizViewer* vizViewer = viewer->GetVizViewer();
  if (!KRVDfuCheckPointer(vizViewer)) return;
  _pEditor = editor;
  _pViewer = viewer;
  KRVNotificationPublisher& publisher = vizViewer->GetPublisher();
  _ManipulatorCB = publisher.AddCallback(KRVVizViewer::VIEWER_UPDATE_MANIPULATOR, this,
                                         &KRVDfuTooltipController::OnManipulatorUpdate);
  _ViewerDestroyedCB = publisher.AddCallback(KRVVizViewer::VIEWER_DESTROYED, this,
                                             &KRVDfuTooltipController::OnViewerDestroyed);
}

void KRVDfuTooltipController::Unhook() {
  if (!_pViewer) return;
  // The tooltip is hidden while _pViewer is still known, since the controller needs the viewer it
  // was shown in.
  if (KRVI3DMAnnotSetDisplayCtrl_var controller = SetDisplayController(); controller)
    controller->HideTooltip(_pViewer);

  KRVVizViewer* vizViewer = _pViewer->GetVizViewer();
  if (!KRVDfuCheckPointer(vizViewer)) return;
  vizViewer->GetPublisher().RemoveCallback(_ManipulatorCB);
  vizViewer->GetPublisher().RemoveCallback(_ViewerDestroyedCB);
  _ManipulatorCB = 0;
  _ViewerDestroyedCB = 0;
  _pViewer = nullptr;
  _pEditor = nullptr;

  KRVApplication* application = KRVApplication::MainApplication();
  if (!KRVDfuCheckPointer(application)) return;
  // A wait still running would otherwise end in OnTimeOut after the viewer was given up. Delay and
  // null are the same pair that AddTimeOut was given.
  application->RemoveTimeOut(Delay, nullptr);
}

void KRVDfuTooltipController::OnManipulatorUpdate(KRVBaseUnknown* client, const char*,
                                                  KRVNotification* notification, void*, int) {
  auto* self = dynamic_cast<KRVDfuTooltipController*>(client);
  if (!KRVDfuCheckPointer(self)) return;
  KRVApplication* application = KRVApplication::MainApplication();
  if (!KRVDfuCheckPointer(application)) return;
  auto* update = dynamic_cast<KRVManipulatorNotification*>(notification);
  if (!KRVDfuCheckPointer(update)) return;
  KRVBaseUnknown* manipulator = update->GetManipulator();
  if (!KRVDfuCheckPointer(manipulator)) return;
  // Indicators and the 3D manipulators of commands follow the pointer: not a rest on an object.
  if (manipulator->IsAKindOf(KRVIndicator::MetaObject().ClassName()) ||
      manipulator->IsAKindOf("KRVVid3DManipulator"))
    return;

  // A stop starts the wait and a press or drag ends it; other kinds leave a running wait alone.
  const int kind = update->GetEventKind();
  if (kind == KRVManipulatorStopped) {
    // Every stop starts the wait again: one tooltip, 800 ms after the last stop.
    application->RemoveTimeOut(Delay, nullptr);
    application->AddTimeOut(Delay, nullptr, self, &KRVDfuTooltipController::OnTimeOut, nullptr);
  } else if (kind >= KRVManipulatorPressed && kind <= KRVManipulatorDragEnded) {
    // The test above is a range, so it relies on the order of the event kinds from pressed to drag
    // ended. No new wait starts until the next stop.
    application->RemoveTimeOut(Delay, nullptr);
  }
}

void KRVDfuTooltipController::OnViewerDestroyed(KRVBaseUnknown* client, const char*,
                                                KRVNotification*, void*, int) {
  auto* self = dynamic_cast<KRVDfuTooltipController*>(client);
  if (!KRVDfuCheckPointer(self)) return;
  // This drops the settings callback too: a later change of the switch hooks nothing until
  // Activate is called again.
  self->Deactivate();
}

void KRVDfuTooltipController::OnTimeOut(KRVBaseUnknown* client, void*) {
  auto* self = dynamic_cast<KRVDfuTooltipController*>(client);
  if (!KRVDfuCheckPointer(self)) return;
  if (!KRVDfuCheckPointer(self->_pViewer)) return;
  KRVI3DMAnnotSetDisplayCtrl_var controller = SetDisplayController();
  if (!KRVDfuCheckHandler(controller)) return;
  // Hidden before the preselection is looked at, so the returns below leave no outdated tooltip on
  // the screen.
  controller->HideTooltip(self->_pViewer);

  if (!KRVDfuCheckPointer(self->_pEditor)) return;
  KRVPSO* preselection = self->_pEditor->GetPSO();
  if (!KRVDfuCheckPointer(preselection)) return;
  // With none or several preselected elements there is no single object to describe. The list
  // counts from 1, so element 1 is the only one.
  if (preselection->GetSize() != 1) return;
  KRVPathElement_var path(preselection->GetElement(1));
  if (!KRVDfuCheckHandler(path)) return;

  KRVListValKRVBaseUnknown_var providers;
  KRVDfuRelatedObjectsToolbox::GetTooltipMessage(path.get(), providers);
  if (providers.Size() == 0) return;
  auto provider =
      KRVVar<KRV3DMTooltipProvider>::Adopt(KRVDfcCreate<KRV3DMTooltipProvider>(providers));
  if (!KRVDfuCheckHandler(provider)) return;
  controller->ShowTooltip(self->_pViewer, provider.get());
}

void KRVDfuTooltipController::OnSettingsModified() {
  // ReadSwitch also gives 0 when the context or the repository is missing, which would look like
  // "off" and unhook. These two checks keep the present state in that case.
  if (!KRVDfuCheckPointer(KRVFrmContext::GetContext())) return;
  if (!KRVDfuCheckPointer(SwitchRepository())) return;
  // Hook does nothing when the viewer is already hooked, so a change to an unrelated setting does
  // no harm.
  if (ReadSwitch() != 0)
    Hook();
  else
    Unhook();
}
