/*
 * Switches annotation sets on and off as registered workshops are entered and left, and shows
 * tooltips in one box per viewer. A single controller is shared through g_pController: Create
 * makes it, Remove lets it go, and AddWorkshop fills its lists and, with the first name,
 * subscribes to editor and access events. Those events end in ProcessFrameEvent, which settles the
 * tooltips, the PLM listener and, through SwitchSets, the sets. ShowTooltip, HideTooltip and
 * CloseTooltip look up a viewer's box in a list of weak references.
 */
#include "KRVDfuAnnotationSetDisplayController.h"

#include <string_view>
#include <utility>

#include "KRV3DMTooltipProvider.h"
#include "KRVAfrAccessChangedNotification.h"
#include "KRVApplicationFrame.h"
#include "KRVComponentRegistry.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAnnotationSetDisplayPLMEventListener.h"
#include "KRVDfuAssert.h"
#include "KRVDfuFacetServices.h"
#include "KRVDfuTooltip.h"
#include "KRVDfuTooltipController.h"
#include "KRVEventSubscriber.h"
#include "KRVExtensionDictionary.h"
#include "KRVFrmContext.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIDMUPersistencySupportOwner.h"
#include "KRVIMBXSetVisuForDisplay.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVVidFraDialogBox.h"
#include "KRVVidFraLayoutData.h"
#include "KRVViewer.h"

using Controller = KRVDfuAnnotationSetDisplayController;

namespace {

// Holds the reference the controller was created with. Create adds one more for each caller, and
// Remove gives this one back.
Controller* g_pController = nullptr;
// Set while a controller is being destroyed: what it tears down may ask for it by name again
// (the tooltip controller hides its tooltip when it unhooks) and must neither reach it nor
// make a new one.
int g_Destroying = 0;

// The editor events, in the order of the controller's identifiers.
const char* EditorEvent(int index) {
  switch (index) {
    case 0:
      return KRVFrmEditor::EDITOR_DEACTIVATED();
    case 1:
      return KRVFrmEditor::EDITOR_ACTIVATED();
    case 2:
      return KRVFrmEditor::UIACTIVEOBJECT_TOBECHANGED();
    default:
      return KRVFrmEditor::UIACTIVEOBJECT_CHANGED();
  }
}

const char* AccessChanged() {
  return KRVAfrAccessChangedNotification::MetaObject().ClassName();
}

bool Contains(const KRVListValKRVString& list, const KRVString& name) {
  return list.Locate(name) != 0;
}

// A DMU validation owner, as the display services know it.
bool IsDMUValidationOwner(KRVBaseUnknown* element) {
  KRVIDMUPersistencySupportOwner_var owner(element);
  if (!owner) return false;
  KRVBaseUnknown* impl = owner->GetImpl();
  return impl && std::string_view(impl->IsA()) == "PCCMemDMUValidationValidation";
}

KRVVar<KRVVidLaySideAttachConstraints> NextToPointer(KRVVizViewer* viewer) {
  int x = 0, y = 0;
  viewer->GetMousePosition(x, y);
  using Axis = KRVVidLaySideAttachConstraints::Axis;
  auto constraints =
      KRVVar<KRVVidLaySideAttachConstraints>::Adopt(new KRVVidLaySideAttachConstraints);
  constraints->SetAttachment(Axis::Horizontal, 1, x + Controller::TooltipOffset);
  constraints->SetAttachment(Axis::Vertical, 1, y + Controller::TooltipOffset);
  return constraints;
}

KRVBaseUnknown* CreateController() {
  return Controller::Create();
}

// Unloading the library lets the controller go while its code is still there.
struct Unload {
  // Statics of one source file are destroyed in reverse order, so g_Unload, declared last, goes
  // first and the registrations above are still in place when the controller is released.
  ~Unload() { Controller::Remove(); }
};

}  // namespace

// Hears the editor events on the layout's callback manager for the controller, which it knows
// weakly, and hands each to its frame callback with the identifier of its subscription.
class KRVDfuSetDisplayEditorSubscriber final : public KRVEventSubscriber {
 public:
  explicit KRVDfuSetDisplayEditorSubscriber(Controller* controller) : _Controller(controller) {}

  // `data` is the controller's member holding the subscription's identifier.
  void OnEditorEvent(KRVCallbackManager*, KRVNotification* notification, void* data) {
    KRVBaseUnknown_var controller = _Controller.Lock();
    auto* self = dynamic_cast<Controller*>(controller.get());
    if (!self || !notification) return;
    // The identifier is read through the pointer when the event arrives, because AddCallback was
    // given the address before the identifier was known.
    self->ProcessFrameEvent(notification->ClassName(), notification, *static_cast<int*>(data));
  }

 private:
  KRVBaseUnknown_WR _Controller;
};

extern "C" KRVBaseUnknown* CreateBOAKRVI3DMAnnotSetDisplayCtrlKRVDfuAnnotationSetDisplayController(
    KRVBaseUnknown* object) {
  // The controller serves as its own interface object, so no tie is built: the same object is
  // returned with one more reference.
  auto* controller = dynamic_cast<Controller*>(object ? object->GetImpl() : nullptr);
  if (controller) controller->AddRef();
  return controller;
}

namespace {
const KRVExtensionRegistration g_Direct(
    Controller::MetaObject(), KRVI3DMAnnotSetDisplayCtrl::Iid().Name(),
    "CreateBOAKRVI3DMAnnotSetDisplayCtrlKRVDfuAnnotationSetDisplayController",
    &CreateBOAKRVI3DMAnnotSetDisplayCtrlKRVDfuAnnotationSetDisplayController);
const KRVComponentRegistration g_Component(KRVI3DMAnnotSetDisplayCtrl::ComponentName,
                                           &CreateController);
const Unload g_Unload;
}  // namespace

const KRVMetaObject& Controller::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Component(ClassName, KRVI3DMAnnotSetDisplayCtrl::MetaObject());
  return meta;
}

// Returns null while refinement is inactive or a controller is being destroyed. Otherwise each
// call gets the same controller with a reference of its own, which the caller must release.
KRVBaseUnknown* Controller::Create() {
  if (!KRVDfuFacetServices::IsRefinementDevActive() || g_Destroying) return nullptr;
  if (!g_pController) {
    g_pController = KRVDfcCreate<Controller>();
    if (!KRVDfuCheckPointer(g_pController)) return nullptr;
  }
  g_pController->AddRef();
  return g_pController;
}

void Controller::Remove() {
  // The global is cleared before the release, so code run by the destructor finds no controller.
  // If others still hold references, the object outlives this call.
  if (Controller* controller = std::exchange(g_pController, nullptr)) controller->Release();
}

Controller::KRVDfuAnnotationSetDisplayController()
    : _pTooltipController(KRVDfcCreate<KRVDfuTooltipController>()),
      _pPLMListener(KRVDfcCreate<KRVDfuAnnotationSetDisplayPLMEventListener>(this)) {}

// The tooltip controller goes first, since its unhooking can call back into this class; the raised
// g_Destroying and the cleared global are in place by then. The subscriptions follow, then the PLM
// listener, and the lists last.
Controller::~KRVDfuAnnotationSetDisplayController() {
  ++g_Destroying;
  if (g_pController == this) g_pController = nullptr;
  if (_pTooltipController) std::exchange(_pTooltipController, nullptr)->Release();
  // A dying object no longer answers its weak references: its subscriptions are found by the
  // identifiers it kept.
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout())
    for (int id :
         {_EditorDeactivatedCB, _EditorActivatedCB, _UIActiveToBeChangedCB, _UIActiveChangedCB})
      if (id) layout->GetCallbackManager()->RemoveCallback(id);
  if (_pEditorSubscriber) std::exchange(_pEditorSubscriber, nullptr)->Release();
  if (KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame(); frame && _AccessChangedCB)
    frame->GetDispatcher().RemoveCallback(_AccessChangedCB);
  _AccessChangedCB = _EditorDeactivatedCB = _EditorActivatedCB = 0;
  _UIActiveToBeChangedCB = _UIActiveChangedCB = 0;
  if (_pPLMListener) {
    _pPLMListener->StopListening();
    std::exchange(_pPLMListener, nullptr)->Release();
  }
  _Workshops.RemoveAll();
  _NoTooltipWorkshops.RemoveAll();
  _TooltipBoxes.RemoveAll();
  --g_Destroying;
}

// Answers false while refinement is inactive, and true when there is no controller. Otherwise a
// workshop is excluded unless it is registered and absent from the no-tooltip list; the
// LayoutWorkshops are in both lists, so they are excluded.
bool Controller::IsExcludedWorkshop(const KRVString& name) {
  if (!KRVDfuFacetServices::IsRefinementDevActive()) return false;
  if (!g_pController) return true;
  return !Contains(g_pController->_Workshops, name) ||
         Contains(g_pController->_NoTooltipWorkshops, name);
}

// Registers a name once; repeating it succeeds without effect. The lists and subscriptions are
// those of g_pController, so the shared controller must exist first.
HRESULT Controller::AddWorkshop(const KRVString& name) {
  if (!KRVDfuCheckPointer(_pPLMListener)) return E_UNEXPECTED;
  if (!KRVDfuFacetServices::IsRefinementDevActive()) return S_OK;
  Controller* self = g_pController;
  if (!KRVDfuCheckPointer(self)) return E_UNEXPECTED;
  if (Contains(self->_Workshops, name)) return S_OK;
  self->_Workshops.Append(name);

  // Holds for the first name alone, as the lists are emptied nowhere but in the destructor. The
  // events are thus subscribed to once, however many workshops follow.
  if (self->_Workshops.Size() == 1) {
    if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
      if (!self->_pEditorSubscriber)
        self->_pEditorSubscriber = new KRVDfuSetDisplayEditorSubscriber(self);
      // Each address serves twice: it receives the identifier and travels as callback data for
      // OnEditorEvent. The order must match the indexes of EditorEvent.
      int* identifiers[] = {&self->_EditorDeactivatedCB, &self->_EditorActivatedCB,
                            &self->_UIActiveToBeChangedCB, &self->_UIActiveChangedCB};
      for (int i = 0; i < 4; ++i)
        *identifiers[i] = static_cast<int>(self->_pEditorSubscriber->AddCallback(
            layout->GetCallbackManager(), EditorEvent(i),
            KRVSubscriberMethodOf(&KRVDfuSetDisplayEditorSubscriber::OnEditorEvent),
            identifiers[i]));
    }
    self->SubscribeToAccessChanges();
  }

  // This one name brings in the LayoutWorkshops too. They go into both lists: their sets are
  // displayed, but tooltips stay off there.
  if (name == KRVString(PartWorkshop)) {
    for (const char* workshop : LayoutWorkshops) self->_Workshops.Append(KRVString(workshop));
    for (const char* workshop : LayoutWorkshops)
      self->_NoTooltipWorkshops.Append(KRVString(workshop));
  }
  return S_OK;
}

// Without a frame the identifier stays 0, and ProcessFrameEvent can try again at a later
// UIACTIVEOBJECT_CHANGED.
void Controller::SubscribeToAccessChanges() {
  KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame();
  if (!frame) return;
  _AccessChangedCB =
      frame->GetDispatcher().AddCallback(AccessChanged(), this, &Controller::OnFrameEvent);
}

bool Controller::IsKeptCallback(int id) const {
  // Zero marks a member without a subscription. It is ruled out first, or id 0 would match such a
  // member.
  return id != 0 &&
         (id == _AccessChangedCB || id == _EditorDeactivatedCB || id == _EditorActivatedCB ||
          id == _UIActiveToBeChangedCB || id == _UIActiveChangedCB);
}

void Controller::OnFrameEvent(KRVBaseUnknown* client, const char* name,
                              KRVNotification* notification, void*, int id) {
  auto* self = dynamic_cast<Controller*>(client);
  if (!KRVDfuCheckPointer(self)) return;
  self->ProcessFrameEvent(name, notification, id);
}

// Common end of the editor and access events. It drops those that decide nothing, finds the object
// whose sets are concerned, then settles tooltips, listening and display in that order.
void Controller::ProcessFrameEvent(const char* name, KRVNotification* notification, int id) {
  if (!KRVDfuCheckPointer(_pPLMListener)) return;
  if (!IsKeptCallback(id)) return;
  const std::string_view event(name ? name : "");
  const bool accessChanged = event == AccessChanged();
  const bool toBeChanged = event == KRVFrmEditor::UIACTIVEOBJECT_TOBECHANGED();
  const bool changed = event == KRVFrmEditor::UIACTIVEOBJECT_CHANGED();
  const bool editorEvent = event == KRVFrmEditor::EDITOR_DEACTIVATED() ||
                           event == KRVFrmEditor::EDITOR_ACTIVATED() || toBeChanged || changed;
  if (!KRVDfuCheckBool(accessChanged || editorEvent)) return;

  if (event == KRVFrmEditor::EDITOR_DEACTIVATED()) return;
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  if (!editor || event == KRVFrmEditor::EDITOR_ACTIVATED()) return;

  // The access-changed subscription is dropped while the UI-active object changes.
  if (toBeChanged && _AccessChangedCB)
    if (KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame()) {
      frame->GetDispatcher().RemoveCallbacks(this, AccessChanged());
      // Zero makes IsKeptCallback refuse further events of this subscription, and tells the
      // UIACTIVEOBJECT_CHANGED branch to subscribe again.
      _AccessChangedCB = 0;
    }

  KRVBaseUnknown_var plmObject;
  KRVDfuFacetServices::GetPLMObject(editor, plmObject);
  if (!plmObject) {
    // Only a DMU validation is worked on without a PLM object.
    auto path = KRVPathElement_var::Adopt(editor->GetUIActiveObject().Copy());
    if (path->GetSize() == 0) return;
    bool validation = false;
    // One validation owner anywhere on the path is enough. The PLM object is still null then, so
    // SwitchSets receives a null root.
    for (int index = 0; index < path->GetSize() && !validation; ++index)
      validation = IsDMUValidationOwner((*path)[index]);
    if (!validation) return;
  }

  KRVFrmContext* context = KRVFrmContext::GetContext();
  if (!KRVDfuCheckPointer(context)) return;

  auto* access = dynamic_cast<KRVAfrAccessChangedNotification*>(notification);
  // An access change that leaves both the workshop and the workbench as they were decides
  // nothing: the listener stays as the sets are.
  if (accessChanged && access && access->GetWorkbench() &&
      context->GetPreviousWorkshopName() == context->GetNextWorkshopName() &&
      context->GetPreviousWorkbenchName() == context->GetNextWorkbenchName())
    return;

  // Stopped ahead of the decision, so the early returns below leave the listener off; it starts
  // again only if display ends up true.
  _pPLMListener->StopListening();

  bool display = false;
  if (accessChanged) {
    if (!KRVDfuCheckPointer(access)) return;
    if (!access->GetWorkbench()) {
      _pTooltipController->Deactivate();
      return;
    }
    const KRVString& previousWorkshop = context->GetPreviousWorkshopName();
    const KRVString& nextWorkshop = context->GetNextWorkshopName();
    const KRVString& previousWorkbench = context->GetPreviousWorkbenchName();
    const KRVString& nextWorkbench = context->GetNextWorkbenchName();
    _pTooltipController->Deactivate();
    // a and b tell whether the previous and next workshops are registered, c and d the same for
    // the workbenches.
    const bool a = Contains(_Workshops, previousWorkshop);
    const bool b = Contains(_Workshops, nextWorkshop);
    const bool c = Contains(_Workshops, previousWorkbench);
    const bool d = Contains(_Workshops, nextWorkbench);
    if ((b || d) && !Contains(_NoTooltipWorkshops, nextWorkshop)) _pTooltipController->Activate();
    if (!a && !b && !c && !d) return;
    // Entering a registered workshop from unregistered surroundings gives b true with a and c
    // false, so the sets go on. Leaving it for unregistered ones gives a true with b and d false,
    // so they go off.
    display = (b || d) && !(a && c);
  } else {
    // Placed before the workshop test, so the access subscription comes back even when the current
    // workshop is not registered.
    if (changed && !_AccessChangedCB && KRVApplicationFrame::GetFrame()) SubscribeToAccessChanges();
    const KRVString& workshop = context->GetWorkshopName();
    const KRVString& workbench = context->GetWorkbenchName();
    if (!Contains(_Workshops, workshop) && !Contains(_Workshops, workbench)) return;
    if (changed) {
      display = true;
      if (!Contains(_NoTooltipWorkshops, workshop)) _pTooltipController->Activate();
    } else {
      // Tooltips and sets go off ahead of the change; the UIACTIVEOBJECT_CHANGED that follows can
      // turn them on again.
      _pTooltipController->Deactivate();
      display = false;
    }
  }

  if (display) _pPLMListener->StartListening();
  SwitchSets(plmObject.get(), display);
}

// The flag is set before the refresh, so that redrawing finds the new value. A set lacking an
// interface does not stop the others; one without KRVITPSVisuUpdate has its flag changed but is
// not refreshed.
void Controller::SwitchSets(KRVBaseUnknown* root, bool display) {
  KRVListValKRVBaseUnknown_var sets;
  KRVDfuFacetServices::ListDirectSets(root, sets, true);
  for (int position = sets.Size(); position >= 1; --position) {
    const KRVBaseUnknown_var& set = sets[position];
    KRVIMBXSetVisuForDisplay_var setDisplay(set);
    if (!KRVDfuCheckHandler(setDisplay)) continue;
    setDisplay->SetWorkbenchDisplay(display);
    KRVITPSVisuUpdate_var update(set);
    if (!KRVDfuCheckHandler(update)) continue;
    update->Refresh();
    update->Update(true);
  }
}

KRVVar<KRVVidFraDialogBox> Controller::FindTooltipBox(KRVViewer* viewer) {
  if (!KRVDfuCheckPointer(viewer)) return nullptr;
  KRVVizViewer* vizViewer = viewer->GetVizViewer();
  if (!KRVDfuCheckPointer(vizViewer)) return nullptr;
  // Dead entries are removed on the way, which is why the loop runs from the end: when position 2
  // of 3 goes, the entry that moves into its place has been looked at already.
  for (int position = _TooltipBoxes.Size(); position >= 1; --position) {
    KRVBaseUnknown_var entry = _TooltipBoxes[position].Lock();
    if (!entry) {
      _TooltipBoxes.RemovePosition(position);
      continue;
    }
    KRVVar<KRVVidFraDialogBox> box(entry);
    if (!KRVDfuCheckHandler(box)) continue;
    if (box->GetViewer() && box->GetViewer()->IsEqual(vizViewer)) return box;
  }
  return nullptr;
}

// Shows the provider's tooltip near the mouse pointer, reusing the viewer's box if there is one.
// With nothing to show it returns S_FALSE, and a box already on screen stays as it is.
HRESULT Controller::ShowTooltip(KRVViewer* viewer, KRV3DMTooltipProvider* provider) {
  if (!KRVDfuFacetServices::IsRefinementDevActive()) return S_OK;
  Controller* self = g_pController;
  if (!KRVDfuCheckPointer(self) || !KRVDfuCheckPointer(viewer) || !KRVDfuCheckPointer(provider))
    return E_UNEXPECTED;
  if (!provider->CheckTooltip()) return S_FALSE;

  if (KRVVar<KRVVidFraDialogBox> box = self->FindTooltipBox(viewer)) {
    auto* widget = dynamic_cast<KRVDfuTooltip*>(box->GetApplicativeWidget());
    if (!KRVDfuCheckPointer(widget)) return E_UNEXPECTED;
    widget->SetTooltipProvider(provider);
    box->SetFloatConstraint(NextToPointer(viewer->GetVizViewer()).get());
    box->SetVisibleFlag(true);
    return S_OK;
  }

  KRVVizViewer* vizViewer = viewer->GetVizViewer();
  if (!KRVDfuCheckPointer(vizViewer)) return E_UNEXPECTED;
  auto widget = KRVVar<KRVDfuTooltip>::Adopt(KRVDfcCreate<KRVDfuTooltip>());
  if (!KRVDfuCheckHandler(widget)) return E_UNEXPECTED;
  widget->SetTooltipProvider(provider);
  auto layout = KRVVar<KRVVidFraLayoutData>::Adopt(new KRVVidFraLayoutData);
  layout->SetFloatConstraint(NextToPointer(vizViewer).get());
  auto properties =
      KRVVar<KRVVidFraBoxProperties>::Adopt(new KRVVidFraBoxProperties("Tooltip", 0x1E0));
  properties->SetDialogType(0);
  properties->SetDialogLifeCycle(3);
  auto box = KRVVar<KRVVidFraDialogBox>::Adopt(
      KRVVidCreateDialog(widget.get(), properties.get(), layout.get(), vizViewer, 0));
  if (!KRVDfuCheckHandler(box)) return E_UNEXPECTED;
  box->SetVisibleFlag(true);
  // Kept weakly, so the list does not prolong the box's life; FindTooltipBox drops the entry once
  // the box is gone.
  self->_TooltipBoxes.Append(KRVBaseUnknown_WR(box.get()));
  return S_OK;
}

// The box is hidden, not destroyed, so the next ShowTooltip on this viewer can reuse it. A viewer
// without a box also counts as success.
HRESULT Controller::HideTooltip(KRVViewer* viewer) {
  if (!KRVDfuFacetServices::IsRefinementDevActive()) return S_OK;
  Controller* self = g_pController;
  if (!KRVDfuCheckPointer(self) || !KRVDfuCheckPointer(viewer)) return E_UNEXPECTED;
  if (KRVVar<KRVVidFraDialogBox> box = self->FindTooltipBox(viewer)) box->SetVisibleFlag(false);
  return S_OK;
}

HRESULT Controller::CloseTooltip(KRVViewer* viewer) {
  if (!KRVDfuFacetServices::IsRefinementDevActive()) return S_OK;
  Controller* self = g_pController;
  if (!KRVDfuCheckPointer(self) || !KRVDfuCheckPointer(viewer)) return E_UNEXPECTED;
  if (KRVVar<KRVVidFraDialogBox> box = self->FindTooltipBox(viewer)) {
    box->SetVisibleFlag(false);
    // The entry is left in _TooltipBoxes: once the box is destroyed its weak reference no longer
    // locks, and a later FindTooltipBox removes it.
    box->RequestDestruction();
  }
  return S_OK;
}
