/*
 * Reacts to committed creations and changes in the PLM modeler by switching the annotation sets
 * they touch. The constructor sets the event filter, StartListening puts the listener on the
 * modeler's event register, and ProcessEventList then receives the batches and passes each set it
 * finds to the display controller class. The controller is locked anew for each batch, and a batch
 * that finds none is dropped. StopListening takes the listener off the register.
 */
#include "KRVDfuAnnotationSetDisplayPLMEventListener.h"

#include "KRVDfcMetaClass.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVDfuAssert.h"
#include "KRVExtensionDictionary.h"
#include "KRVITPSSetManager.h"
#include "KRVPLMModelerEvent.h"
#include "KRVPLMModelerEventProvider.h"

// The listener answers its interface itself: a direct entry under its own class.
extern "C" KRVBaseUnknown*
CreateBOAKRVIPLMModelerEventListenerKRVDfuAnnotationSetDisplayPLMEventListener(
    KRVBaseUnknown* object) {
  // No separate implementation object is made: the listener is returned with one more reference,
  // which belongs to the caller. A null object or one of another class gives null.
  auto* listener = dynamic_cast<KRVDfuAnnotationSetDisplayPLMEventListener*>(
      object ? object->GetImpl() : nullptr);
  if (!listener) return nullptr;
  listener->AddRef();
  return listener;
}

namespace {
const KRVExtensionRegistration g_Listener(
    KRVDfuAnnotationSetDisplayPLMEventListener::MetaObject(),
    KRVIPLMModelerEventListener::Iid().Name(),
    "CreateBOAKRVIPLMModelerEventListenerKRVDfuAnnotationSetDisplayPLMEventListener",
    &CreateBOAKRVIPLMModelerEventListenerKRVDfuAnnotationSetDisplayPLMEventListener);
}  // namespace

const KRVMetaObject& KRVDfuAnnotationSetDisplayPLMEventListener::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVDfuAnnotationSetDisplayPLMEventListener",
                                KRVPLMModelerEventListenerAdaptor::MetaObject());
  return meta;
}

KRVDfuAnnotationSetDisplayPLMEventListener::KRVDfuAnnotationSetDisplayPLMEventListener(
    KRVDfuAnnotationSetDisplayController* controller)
    : _Controller(controller) {
  if (!KRVDfuCheckPointer(controller)) return;
  using Filter = KRVPLMModelerEventFilter;
  auto filter =
      KRVVar<Filter>::Adopt(new Filter(nullptr, Filter::EntityComponent, Filter::ActionCreate));
  // The filter starts with creation alone, and modification is added to it. With the commit mode
  // below, batches arrive once the change is committed.
  filter->AddActionType(Filter::ActionModify);
  filter->SetCommitMode(Filter::CommitModeAfterCommit);
  SetEventFilter(filter.get());
}

KRVDfuAnnotationSetDisplayPLMEventListener::~KRVDfuAnnotationSetDisplayPLMEventListener() = default;

void KRVDfuAnnotationSetDisplayPLMEventListener::StartListening() {
  if (_Registered) return;
  KRVPLMModelerEventRegister* eventRegister = KRVPLMModelerEventProvider::GetEventRegister();
  if (!KRVDfuCheckPointer(eventRegister)) return;
  const HRESULT hr = eventRegister->RegisterListener(0, this);
  if (!KRVDfuCheckBool(SUCCEEDED(hr))) return;
  // Set only after a successful registration, so a failed start can be tried again.
  _Registered = true;
}

void KRVDfuAnnotationSetDisplayPLMEventListener::StopListening() {
  if (!_Registered) return;
  KRVPLMModelerEventRegister* eventRegister = KRVPLMModelerEventProvider::GetEventRegister();
  _Registered = false;
  if (!KRVDfuCheckPointer(eventRegister)) return;
  eventRegister->UnregisterListener(0, this);
}

HRESULT KRVDfuAnnotationSetDisplayPLMEventListener::ProcessEventList(KRVRawCollPV* events) {
  KRVBaseUnknown_var controller = _Controller.Lock();
  if (!controller || !events) return S_OK;
  for (void* entry : *events) {
    KRVVar<KRVPLMModelerEvent> event(static_cast<KRVBaseUnknown*>(entry));
    if (!KRVDfuCheckHandler(event)) continue;
    KRVListValKRVBaseUnknown_var objects;
    event->GetObjects(objects);
    // Objects that do not answer KRVITPSSetManager are passed over. SwitchSets is static: the
    // locked controller only tells that there is still a display to serve.
    for (const KRVBaseUnknown_var& object : objects)
      if (KRVITPSSetManager_var setManager(object); setManager)
        KRVDfuAnnotationSetDisplayController::SwitchSets(object.get(), true);
  }
  return S_OK;
}
