/*
 * Keeps a shared list of cameras with the annotations and other elements tied to each, and applies
 * a camera when the view filter changes. The lists are built from the update manager's sets at
 * construction and rebuilt by ModifProduct. Three parallel collections hold the data, and
 * GetTPSAssociated relies on equal positions to go from a camera to its elements. A filter event
 * leads to UpdateCameraFilter, which looks up a camera by name and applies it to the current
 * window.
 */
#include "KRVTPSViewsManager.h"

#include "KRVCommandDictionary.h"
#include "KRVComponentRegistry.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuModelList.h"
#include "KRVFrmLayout.h"
#include "KRVICamera.h"
#include "KRVITPSV4CaptureServices.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVTPSUpdateManager.h"

namespace {
constexpr const char* kClassName = "KRVTPSViewsManager";

const KRVCommandRegistration g_Registration(kClassName, &fctCreateKRVTPSViewsManager);

// The collection stores untyped pointers, so the cast is needed for each list's destructor to run
// and drop its element references.
void DeleteLists(KRVRawCollPV& lists) {
  for (void* list : lists) delete static_cast<KRVListValKRVBaseUnknown_var*>(list);
  lists.RemoveAll();
}

void ReleaseCameras(KRVRawCollPV& cameras) {
  for (void* camera : cameras)
    if (camera) static_cast<KRVICamera*>(camera)->Release();
  cameras.RemoveAll();
}
}  // namespace

KRVTPSViewsManager* KRVTPSViewsManager::_pViewsManager = nullptr;

extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVTPSViewsManager(void*) {
  return KRVDfcCreate<KRVTPSViewsManager>();
}

const KRVMetaObject& KRVTPSViewsManager::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary(kClassName, KRVEventSubscriber::MetaObject());
  return meta;
}

void KRVTPSViewsManager::CreateViewsManager() {
  if (!_pViewsManager) _pViewsManager = KRVDfcCreate<KRVTPSViewsManager>();
}

void KRVTPSViewsManager::DeleteViewsManager() {
  if (!_pViewsManager) return;
  KRVTPSViewsManager* manager = _pViewsManager;
  // The shared pointer is cleared before the release, so code reached from the destructor gets
  // null from GetViewsManager rather than an object being destroyed.
  _pViewsManager = nullptr;
  manager->Release();
}

KRVTPSViewsManager* KRVTPSViewsManager::GetViewsManager() {
  return _pViewsManager;
}

void KRVTPSViewsManager::ModifProduct() {
  if (!_pViewsManager) return;
  // Building only appends, so the old content must go first or every camera would appear twice.
  _pViewsManager->DeleteFDTCameraList();
  _pViewsManager->BuildFDTCameraList();
}

KRVTPSViewsManager::KRVTPSViewsManager() {
  BuildFDTCameraList();
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
    _FilterModifCB =
        AddCallback(layout->GetCallbackManager(), KRVTPSFilterModifEvent::MetaObject().ClassName(),
                    KRVSubscriberMethodOf(&KRVTPSViewsManager::UpdateCameraFilter));
    // The layout is remembered because the destructor must unsubscribe from this one, which may no
    // longer be the current layout by then.
    _pFilterLayout = KRVBaseUnknown_var(layout);
  }
}

KRVTPSViewsManager::~KRVTPSViewsManager() {
  DeleteFDTCameraList();
  if (_FilterModifCB)
    if (KRVVar<KRVFrmLayout> layout{_pFilterLayout.get()})
      RemoveCallback(layout->GetCallbackManager(), _FilterModifCB);
}

void KRVTPSViewsManager::BuildFDTCameraList() {
  KRVTPSUpdateManager* updateManager = KRVTPSUpdateManager::GetUpdateManager();
  if (!updateManager) return;
  KRVListValKRVBaseUnknown_var sets;
  updateManager->GetTolSetList(&sets);
  if (sets.IsEmpty()) return;
  KRVITPSV4CaptureServices* raw = nullptr;
  if (FAILED(KRVInstantiateComponent("KRVTPSV4CaptureServices", &raw))) return;
  auto services = KRVITPSV4CaptureServices_var::Adopt(raw);
  if (!services) return;
  for (const KRVBaseUnknown_var& set : sets) {
    KRVBaseUnknown* impl = KRVDfuModelList::Identity(set.get());
    if (!impl) continue;
    KRVRawCollPV cameras, annotations, others;
    if (FAILED(services->GetCameras(impl, 1, &cameras, &annotations, &others))) continue;
    // The three lists are kept together or not at all, so that a position means one camera.
    if (cameras.Size() != annotations.Size() || cameras.Size() != others.Size()) {
      // The skipped set's cameras and lists are owned here and never reach the members, so they
      // must be freed now.
      ReleaseCameras(cameras);
      DeleteLists(annotations);
      DeleteLists(others);
      continue;
    }
    // Appending all three together keeps positions aligned across sets. If the first set gives 2
    // cameras and the second gives 3, the second set's first camera is at position 3 in each
    // collection.
    _Cameras.Append(cameras);
    _TPSLists.Append(annotations);
    _OtherLists.Append(others);
  }
}

void KRVTPSViewsManager::DeleteFDTCameraList() {
  ReleaseCameras(_Cameras);
  DeleteLists(_TPSLists);
  DeleteLists(_OtherLists);
}

KRVListValKRVBaseUnknown_var KRVTPSViewsManager::GetViewsList() {
  KRVListValKRVBaseUnknown_var list;
  // Null cameras and those without an implementation are left out, so a position in this list may
  // differ from the one in _Cameras.
  for (void* camera : _Cameras)
    if (KRVBaseUnknown* impl = camera ? static_cast<KRVICamera*>(camera)->GetImpl() : nullptr)
      list.Append(KRVBaseUnknown_var(impl));
  return list;
}

// Returns a copy of the annotation list of the first camera that matches, or an empty list if none
// does. The other elements are appended to the caller's list, whose existing content is kept; pass
// null to skip them.
KRVListValKRVBaseUnknown_var KRVTPSViewsManager::GetTPSAssociated(
    KRVVar<KRVICamera> camera, KRVListValKRVBaseUnknown_var* others) {
  KRVListValKRVBaseUnknown_var result;
  // Both sides are compared as implementation objects, since interface pointers to one object can
  // differ.
  KRVBaseUnknown* wanted = KRVDfuModelList::Identity(camera.get());
  if (!wanted) return result;
  // Positions in these collections start at 1, so the loop includes Size().
  for (int i = 1; i <= _Cameras.Size(); ++i) {
    auto* candidate = static_cast<KRVICamera*>(_Cameras[i]);
    if (!candidate || candidate->GetImpl() != wanted) continue;
    if (i <= _TPSLists.Size())
      if (auto* annotations = static_cast<KRVListValKRVBaseUnknown_var*>(_TPSLists[i]))
        result = *annotations;
    if (others && i <= _OtherLists.Size())
      if (auto* other = static_cast<KRVListValKRVBaseUnknown_var*>(_OtherLists[i]))
        others->Append(*other);
    break;
  }
  return result;
}

void KRVTPSViewsManager::UpdateCameraFilter(KRVCallbackManager*, KRVNotification*, void*) {
  KRVRawCollPV* chain = KRVTPSFilter::LISTE_DE_FILTRES_COURANT;
  if (!chain) return;
  KRVTPSFilter* last = nullptr;
  // The scan runs to the end so that the last view filter wins: with view filters A then B in the
  // chain, B is the one used.
  for (void* entry : *chain)
    if (auto* filter = static_cast<KRVTPSFilter*>(entry); filter && filter->_Choice == ChoiceView)
      last = filter;
  if (!last) return;
  for (void* entry : _Cameras) {
    auto* camera = static_cast<KRVICamera*>(entry);
    KRVUnicodeString name;
    if (!camera || FAILED(camera->GetName(name)) || name != last->_Detail) continue;
    KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
    KRVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    if (window && window->GetViewer()) window->ApplyCamera(camera);
    // The search ends at the first camera with the right name, even when there was no viewer to
    // apply it to.
    return;
  }
}
