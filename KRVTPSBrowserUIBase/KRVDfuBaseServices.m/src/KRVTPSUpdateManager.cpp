/*
 * Keeps lists of the sets, annotations and views that the UI services report, and shows or hides
 * annotations according to the current filter chain. One shared instance subscribes to model,
 * viewer and filter events. A filter event runs UpdateVisuAfterFilter, while a KRVModify rebuilds
 * the lists and reapplies the filters only when the number of sets has changed. Both paths work on
 * what BuildListes last collected. Show values follow one convention: 0 is shown, 1 is hidden, and
 * 2 counts as shown. Hiding comes before showing, so an object reached both ways ends up shown.
 */
#include "KRVTPSUpdateManager.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuModelList.h"
#include "KRVDocument.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIMBXNameServices.h"
#include "KRVIMBXSet.h"
#include "KRVIModelEvents.h"
#include "KRVITPSDatumTarget.h"
#include "KRVITPSDimVisu.h"
#include "KRVITPSGroupMembers.h"
#include "KRVITPSNonDisplayed.h"
#include "KRVITPSSetManager.h"
#include "KRVITPSUIServices.h"
#include "KRVITPSView.h"
#include "KRVITPSVisuElements.h"
#include "KRVITPSVisuUpdate.h"
#include "KRVIVisProperties.h"
#include "KRVModify.h"
#include "KRVModifyShowAttribut.h"
#include "KRVNotificationDispatcher.h"
#include "KRVTPSCheckProject.h"
#include "KRVTPSErrorSpy.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterChain.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVTPSSessionServices.h"
#include "KRVTPSTolUpdate.h"
#include "KRVTPSViewsManager.h"

KRVTPSUpdateManager* KRVTPSUpdateManager::_Cmd = nullptr;

namespace {

// The visual properties of the objects an application touches, obtained once per object while
// the application runs: it reads and writes each annotation's show attribute several times. An
// open-addressed table on the implementation object, sized for the annotations at the start,
// so that a lookup allocates nothing.
class KRVVisPropertiesCache {
 public:
  // The constructor saves the cache that was current and the destructor puts it back, so caches
  // may nest but must be destroyed in reverse order of creation.
  explicit KRVVisPropertiesCache(size_t expected) : _pPrevious(_pCurrent) {
    // The size stays a power of two because the probing masks the hash instead of dividing. With
    // 20 expected objects it goes 16, 32, 64 and stops, since 64 is not below 40.
    size_t size = 16;
    while (size < expected * 2) size *= 2;
    _Slots.resize(size);
    _pCurrent = this;
  }
  ~KRVVisPropertiesCache() { _pCurrent = _pPrevious; }
  KRVVisPropertiesCache(const KRVVisPropertiesCache&) = delete;
  KRVVisPropertiesCache& operator=(const KRVVisPropertiesCache&) = delete;

  // The object's visual properties (null when it has none): borrowed from the running
  // application's cache when there is one, else obtained into `holder`.
  static KRVIVisProperties* Of(KRVBaseUnknown* object, KRVIVisProperties_var& holder) {
    // Without a running cache the returned pointer belongs to `holder`, so the caller must keep
    // `holder` alive for as long as it uses the result.
    if (!_pCurrent || !object) {
      holder = KRVIVisProperties_var(object);
      return holder.get();
    }
    return _pCurrent->Find(object);
  }

 private:
  struct Slot {
    KRVBaseUnknown* _pKey = nullptr;
    KRVIVisProperties_var _pProperties;
  };

  // Linear probing from the hashed slot. An object without visual properties also takes a slot,
  // with a null handle, so the interface is asked for once and not at each lookup.
  KRVIVisProperties* Find(KRVBaseUnknown* object) {
    // The key is the implementation object, so different interface pointers to one object share a
    // slot.
    KRVBaseUnknown* key = object->GetImpl();
    // At most half the slots are ever used, which guarantees the free slot that ends the loop
    // below. With 16 slots, a lookup made when 8 are taken doubles the table first, since 18
    // exceeds 16.
    if ((_Count + 1) * 2 > _Slots.size()) Grow();
    const size_t mask = _Slots.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      Slot& slot = _Slots[i];
      if (slot._pKey == key) return slot._pProperties.get();
      if (slot._pKey) continue;
      slot._pKey = key;
      slot._pProperties = KRVIVisProperties_var(object);
      ++_Count;
      return slot._pProperties.get();
    }
  }
  static size_t Hash(const KRVBaseUnknown* key) {
    auto bits = reinterpret_cast<std::uintptr_t>(key);
    // The low bits of the product depend only on the low bits of its input, and aligned addresses
    // hardly differ there. Folding higher bits down first spreads neighbouring objects over the
    // table.
    bits ^= bits >> 17;
    return static_cast<size_t>(bits * 0x9E3779B97F4A7C15ull);
  }
  void Grow() {
    std::vector<Slot> old = std::move(_Slots);
    // Doubling keeps the size a power of two. Positions depend on the mask, so each used slot is
    // placed again. The keys are already distinct, so a free slot is all that is looked for, and
    // _Count does not change.
    _Slots = std::vector<Slot>(old.size() * 2);
    const size_t mask = _Slots.size() - 1;
    for (Slot& slot : old) {
      if (!slot._pKey) continue;
      size_t i = Hash(slot._pKey) & mask;
      while (_Slots[i]._pKey) i = (i + 1) & mask;
      _Slots[i] = std::move(slot);
    }
  }

  std::vector<Slot> _Slots;
  size_t _Count = 0;
  KRVVisPropertiesCache* _pPrevious;
  // The innermost live cache, shared by all callers of Of; null outside an application of the
  // filters.
  static inline KRVVisPropertiesCache* _pCurrent = nullptr;
};

// The show attribute through the visual properties; false when the object has none.
bool ReadShow(KRVBaseUnknown* object, int& show) {
  // Declared before the pointer that may borrow from it, and alive until the function returns.
  KRVIVisProperties_var holder;
  KRVIVisProperties* properties = KRVVisPropertiesCache::Of(object, holder);
  KRVVisPropertiesValues values;
  return properties &&
         SUCCEEDED(
             properties->GetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0)) &&
         SUCCEEDED(values.GetShow(show));
}

// Takes 0 to show and 1 to hide. It writes without comparing with the present value, and returns
// false when the object has no visual properties or refuses the change.
bool WriteShow(KRVBaseUnknown* object, int show) {
  KRVIVisProperties_var holder;
  KRVIVisProperties* properties = KRVVisPropertiesCache::Of(object, holder);
  if (!properties) return false;
  KRVVisPropertiesValues values;
  values.SetShowAttr(show);
  return SUCCEEDED(properties->SetProperty(values, KRVVisPropertyShow, KRVVisGeometryWhole, 0, 0));
}

// Whether some annotation of `all` is missing from `kept` (by implementation object).
bool SomethingFilteredOut(const KRVListValKRVBaseUnknown_var& all,
                          const KRVListValKRVBaseUnknown_var& kept) {
  // Indexing `kept` once makes the check linear in the two lists. Order and repeats do not matter.
  // An empty `kept` gives true as soon as `all` has an entry, and an empty `all` gives false.
  KRVDfuModelList::IdentitySet index(static_cast<size_t>(kept.Size()));
  // A null entry has no identity to index, so it is tracked apart: a null in `all` counts as kept
  // if `kept` holds one too.
  bool keptNull = false;
  for (const KRVBaseUnknown_var& entry : kept) {
    if (KRVBaseUnknown* identity = KRVDfuModelList::Identity(entry.get()))
      index.Insert(identity);
    else
      keptNull = true;
  }
  for (const KRVBaseUnknown_var& entry : all) {
    KRVBaseUnknown* identity = KRVDfuModelList::Identity(entry.get());
    if (identity ? !index.Contains(identity) : !keptNull) return true;
  }
  return false;
}

// Tells listeners about a show value that has already been written; it changes nothing itself. A
// nonzero `show` is announced as KRVNoShowAttr and 0 as KRVShowAttr. Objects without model events
// are passed over.
void SendShowChange(KRVBaseUnknown* object, int show) {
  KRVIModelEvents_var events(object);
  if (!events) return;
  KRVModifyShowAttribut event(KRVDfuModelList::ToBase(object).get(),
                              show ? KRVNoShowAttr : KRVShowAttr, 0, 0);
  events->Dispatch(event);
}

}  // namespace

const KRVMetaObject& KRVTPSUpdateManager::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSUpdateManager", KRVEventSubscriber::MetaObject());
  return meta;
}

// Creates the instance on first use and returns the same one afterwards. _Cmd is set only when the
// constructor has returned, so GetUpdateManager still gives null while it runs.
KRVTPSUpdateManager* KRVTPSUpdateManager::CreateUpdateManager() {
  if (!_Cmd) _Cmd = new KRVTPSUpdateManager;
  return _Cmd;
}

KRVTPSUpdateManager* KRVTPSUpdateManager::GetUpdateManager() {
  return _Cmd;
}

// However often CreateUpdateManager was called, one call here gives up the instance. _Cmd is
// cleared before the release so that code running during destruction cannot get hold of the dying
// manager.
void KRVTPSUpdateManager::RemoveUpdateManager() {
  if (!_Cmd) return;
  KRVTPSUpdateManager* manager = _Cmd;
  _Cmd = nullptr;
  manager->Release();
}

// A component that cannot be instantiated is left null and the manager still comes up, with less
// to do: without _piUIServ, for instance, the lists stay empty. BuildListes has to follow the
// creation of _piUIServ because it reads the sets through it.
KRVTPSUpdateManager::KRVTPSUpdateManager() {
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXCurrentObjectComponent, KRVBaseUnknown::Iid(),
                                            reinterpret_cast<void**>(&_piSetServices))))
    _piSetServices = nullptr;
  if (FAILED(KRVTPSInstantiateComponentBase(KRVTPSUIServicesComponent, &_piUIServ)))
    _piUIServ = nullptr;
  KRVTPSErrorSpy::AddRefErrorSpy();
  BuildListes();

  // The model events of the set manager that the editor works in.
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  if (editor && _piSetServices) {
    const KRVPathElement& active = editor->GetUIActiveObject();
    // The path is walked from its last element back to its root, so the set manager closest to the
    // active object is chosen. The search stops there even if that element has no publisher.
    for (int i = active.GetSize() - 1; i >= 0; --i) {
      KRVBaseUnknown* element = active[i];
      if (!KRVITPSSetManager_var(element)) continue;
      KRVIModelEvents_var events(element);
      KRVNotificationPublisher* publisher = events ? events->GetPublisher() : nullptr;
      if (publisher) {
        _ModelEventsCB = publisher->AddCallback(KRVNotificationDispatcher::GetConnexion(element),
                                                this, &KRVTPSUpdateManager::Update);
        // The element is held together with its publisher so that the destructor can remove the
        // callback from the place where it was added, whatever is active by then.
        _pModelEventsOwner = KRVBaseUnknown_var(element);
        _pModelEventsPublisher = publisher;
      }
      break;
    }
  }

  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  // Without a current window neither the viewer nor the filter event is subscribed to. The layout
  // is remembered because the current one may differ when the manager is destroyed.
  if (layout && layout->GetCurrentWindow()) {
    SubscribeToViewer(layout->GetCurrentWindow()->GetViewer());
    _FilterModifCB =
        AddCallback(layout->GetCallbackManager(), KRVTPSFilterModifEvent::MetaObject().ClassName(),
                    KRVSubscriberMethodOf(&KRVTPSUpdateManager::UpdateSurFilter));
    _pFilterLayout = KRVBaseUnknown_var(layout);
  }
}

KRVTPSUpdateManager::~KRVTPSUpdateManager() {
  KRVTPSErrorSpy::ReleaseErrorSpy();
  // Each subscription is removed where it was made.
  if (_pModelEventsPublisher && _ModelEventsCB)
    _pModelEventsPublisher->RemoveCallback(_ModelEventsCB);
  UnsubscribeFromViewer();
  if (_FilterModifCB)
    if (KRVVar<KRVFrmLayout> layout{_pFilterLayout.get()})
      RemoveCallback(layout->GetCallbackManager(), _FilterModifCB);
  if (_piSetServices) _piSetServices->Release();
  if (_piUIServ) _piUIServ->Release();
}

// Does not drop an earlier subscription, so UnsubscribeFromViewer must run first when the viewer
// changes. A null viewer leaves the manager following none. Viewer updates arrive in the same
// Update as model events, and OnModification sorts them out by class name.
void KRVTPSUpdateManager::SubscribeToViewer(KRVVizViewer* viewer) {
  if (!viewer) return;
  _pViewer = KRVVar<KRVVizViewer>(viewer);
  _ViewerUpdateCB = viewer->GetPublisher().AddCallback(KRVVizViewer::VIEWER_UPDATE, this,
                                                       &KRVTPSUpdateManager::Update);
  _ViewerDestroyedCB = viewer->GetPublisher().AddCallback(KRVVizViewer::VIEWER_DESTROYED, this,
                                                          &KRVTPSUpdateManager::DeleteViewer);
}

// May be called repeatedly: once the viewer handle is cleared, a further call removes nothing.
void KRVTPSUpdateManager::UnsubscribeFromViewer() {
  if (_pViewer) {
    _pViewer->GetPublisher().RemoveCallback(_ViewerUpdateCB);
    _pViewer->GetPublisher().RemoveCallback(_ViewerDestroyedCB);
  }
  _pViewer = nullptr;
  _ViewerUpdateCB = _ViewerDestroyedCB = 0;
}

// Rebuilds the lists only; no filter is applied again. It returns S_OK even when BuildListes
// declined to run.
HRESULT KRVTPSUpdateManager::ForceUpdate() {
  BuildListes();
  return S_OK;
}

HRESULT KRVTPSUpdateManager::GetTPSList(KRVListValKRVBaseUnknown_var* list) {
  if (list) *list = _TPSList;
  return S_OK;
}

HRESULT KRVTPSUpdateManager::GetTolSetList(KRVListValKRVBaseUnknown_var* list) {
  if (list) *list = _TolSetList;
  return S_OK;
}

// Fails when the caller gives no place for the result or when the UI component could not be
// created at construction.
HRESULT KRVTPSUpdateManager::GetUIServ(KRVITPSUIServices** services) {
  if (!services || !_piUIServ) return E_FAIL;
  return _piUIServ->QueryInterface(KRVITPSUIServices::Iid(), reinterpret_cast<void**>(services));
}

// Does nothing while views are being refreshed: a refresh may raise a modification that leads back
// here, and clearing _ViewList would break the loop in UpdateVisuOfRelatedViews that is walking
// it. The lists are otherwise emptied and filled set by set, so annotations keep the order of
// their sets.
HRESULT KRVTPSUpdateManager::BuildListes() {
  if (!_piUIServ || _RefreshingViews) return S_OK;
  KRVITPSList* rawSets = nullptr;
  if (FAILED(_piUIServ->ListSets(&rawSets, 0))) rawSets = nullptr;
  auto sets = KRVVar<KRVITPSList>::Adopt(rawSets);
  _TolSetList.RemoveAll();
  _TPSList.RemoveAll();
  _ViewList.RemoveAll();
  KRVDfuModelList::ForEach(sets.get(), [this](unsigned int, const KRVBaseUnknown_var& item) {
    KRVIMBXSet_var set(item.get());
    if (!set) return true;
    _TolSetList.Append(KRVDfuModelList::ToBase(set.get()));
    KRVITPSList* annotations = nullptr;
    if (FAILED(set->GetAnnotations(&annotations))) annotations = nullptr;
    KRVDfuModelList::ForEach(KRVVar<KRVITPSList>::Adopt(annotations).get(),
                             [this](unsigned int, const KRVBaseUnknown_var& annotation) {
                               // Objects displayed through another keep out of the list.
                               if (annotation && !KRVITPSNonDisplayed_var(annotation.get()) &&
                                   !KRVITPSDimVisu_var(annotation.get()))
                                 _TPSList.Append(KRVDfuModelList::ToBase(annotation.get()));
                               return true;
                             });
    KRVITPSList* views = nullptr;
    if (FAILED(set->GetViews(&views))) views = nullptr;
    KRVDfuModelList::ForEach(KRVVar<KRVITPSList>::Adopt(views).get(),
                             [this](unsigned int, const KRVBaseUnknown_var& view) {
                               // Views are taken whatever their type; the methods that use
                               // _ViewList pick out the ones they can handle.
                               if (view) _ViewList.Append(KRVDfuModelList::ToBase(view.get()));
                               return true;
                             });
    return true;
  });
  Warnings();
  return S_OK;
}

void KRVTPSUpdateManager::Warnings() {
  // No warning is collected in this design: the lists of reported texts start empty each time.
}

// The route through the object's own visualization interface. ShowNoShow receives 0 to show and 1
// to hide, the same values as the direct route writes. An object without that interface is left
// alone and counts as success.
HRESULT KRVTPSUpdateManager::SetShowNoShow(KRVBaseUnknown_var object, KRVShowAttribut attribute) {
  if (!object) return E_FAIL;
  KRVITPSVisuUpdate_var visu(object.get());
  return visu ? visu->ShowNoShow(attribute != KRVShowAttr) : S_OK;
}

// On the direct route the attribute is written only if it could be read and is not already 0, so 1
// and 2 both become 0 while a shown object is not touched.
void KRVTPSUpdateManager::ShowOne(KRVBaseUnknown* object, unsigned char useShowNoShow) {
  if (useShowNoShow) {
    SetShowNoShow(KRVBaseUnknown_var(object), KRVShowAttr);
    return;
  }
  int show = 0;
  if (ReadShow(object, show) && show != 0) WriteShow(object, 0);
}

void KRVTPSUpdateManager::Show(KRVBaseUnknown* annotation, unsigned char useShowNoShow) {
  ShowOne(annotation, useShowNoShow);
  // A datum target is drawn with an object of its own, shown with it.
  if (KRVITPSDatumTarget_var target(annotation); target) {
    KRVBaseUnknown_var related;
    if (SUCCEEDED(target->GetRelatedObject(related.GetAddress())) && related) {
      if (useShowNoShow)
        SetShowNoShow(related, KRVShowAttr);
      else
        WriteShow(related.get(), 0);
    }
  }
}

// Switches the elements the object is displayed with, not the object itself, which callers handle
// through Show or Hide. An object without such elements gives S_OK.
HRESULT KRVTPSUpdateManager::HideShowDimVisu(KRVBaseUnknown_var object, KRVShowAttribut attribute,
                                             unsigned char useShowNoShow) {
  if (!object) return E_FAIL;
  KRVITPSVisuElements_var visu(object.get());
  if (!visu) return S_OK;
  KRVITPSList* raw = nullptr;
  if (FAILED(visu->GetVisuElements(&raw))) raw = nullptr;
  KRVDfuModelList::ForEach(KRVVar<KRVITPSList>::Adopt(raw).get(),
                           [&](unsigned int, const KRVBaseUnknown_var& element) {
                             if (!element) return true;
                             if (useShowNoShow)
                               SetShowNoShow(element, attribute);
                             else
                               WriteShow(element.get(), attribute == KRVShowAttr ? 0 : 1);
                             return true;
                           });
  return S_OK;
}

void KRVTPSUpdateManager::Hide(KRVBaseUnknown* annotation, unsigned char useShowNoShow) {
  if (useShowNoShow)
    SetShowNoShow(KRVBaseUnknown_var(annotation), KRVNoShowAttr);
  else
    WriteShow(annotation, 1);
}

// Shows the members of the object's group and never hides any. Members may be annotations that the
// filter rejected, so this has to come after the hiding pass or they would vanish again. Item
// counts from 0, unlike the annotation lists, which count from 1.
HRESULT KRVTPSUpdateManager::SetOrderGroup(KRVBaseUnknown_var object, unsigned char useShowNoShow) {
  if (!object) return E_FAIL;
  KRVITPSGroupMembers_var grouped(object.get());
  if (!grouped) return S_OK;
  KRVIUnknownList* rawMembers = nullptr;
  if (FAILED(grouped->GetGroupMembers(&rawMembers, 0))) rawMembers = nullptr;
  auto members = KRVIUnknownList_var::Adopt(rawMembers);
  unsigned int count = 0;
  if (!members || FAILED(members->Count(count))) return S_OK;
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown_var member;
    if (SUCCEEDED(members->Item(i, member.GetAddress())) && member)
      ShowOne(member.get(), useShowNoShow);
  }
  return S_OK;
}

// With no filter in the chain, no show attribute is changed and only the refreshes at the end take
// place. The project setting selects the route: the objects' own ShowNoShow, or direct writes of
// the show attribute followed by change events sent from here.
HRESULT KRVTPSUpdateManager::UpdateVisuAfterFilter() {
  const unsigned char useShowNoShow = KRVTPSCheckProject("TPC_Dev_ShowNoShow", 15) ? 1 : 0;
  const std::vector<KRVTPSFilter*> chain = KRVTPSFilterChain::Current();
  if (!chain.empty()) {
    // Lives until the end of this block, so the reads, hides and shows below share one lookup per
    // object.
    KRVVisPropertiesCache cache(static_cast<size_t>(_TPSList.Size()));
    const KRVListValKRVBaseUnknown_var& all = _TPSList;
    // The values before any change, needed to announce only real changes. They must be read before
    // the hiding pass. An unreadable annotation keeps 0 here and again in `now`, so it raises no
    // event.
    std::vector<int> before;
    if (!useShowNoShow) {
      before.resize(static_cast<size_t>(all.Size()), 0);
      for (int i = 1; i <= all.Size(); ++i)
        ReadShow(all[i].get(), before[static_cast<size_t>(i - 1)]);
    }
    const KRVListValKRVBaseUnknown_var kept =
        KRVTPSFilterChain::Evaluate(chain, all, KRVTPSFilterChain::Duplicates::AfterEachFilter);
    // The last filter says whether groups come back with what is kept.
    const int group = chain.back()->_Group;
    // With A, B and C shown and only B kept, all three are hidden and B is shown again. The values
    // go from 0, 0, 0 to 1, 0, 1, so only A and C get an event. When nothing was filtered out, the
    // hiding pass is skipped.
    if (SomethingFilteredOut(all, kept))
      for (const KRVBaseUnknown_var& annotation : all) {
        Hide(annotation.get(), useShowNoShow);
        HideShowDimVisu(annotation, KRVNoShowAttr, useShowNoShow);
      }
    for (int i = kept.Size(); i >= 1; --i) {
      HideShowDimVisu(kept[i], KRVShowAttr, useShowNoShow);
      // A group filter also brings back the members of each kept annotation's group.
      if (group) SetOrderGroup(kept[i], useShowNoShow);
      Show(kept[i].get(), useShowNoShow);
    }
    for (const KRVBaseUnknown_var& view : _ViewList) {
      // The two routes treat these views differently: the first shows them outright, the second
      // keeps a hidden view hidden and only normalizes its value.
      if (!view || !view->IsAKindOf("KRV_4_1")) continue;
      if (useShowNoShow) {
        SetShowNoShow(view, KRVShowAttr);
        continue;
      }
      int show = 1;
      ReadShow(view.get(), show);
      // So 0 and 2 are written back as 0, and 1 stays 1. The event follows even if the value is
      // unchanged.
      show = show == 1 ? 1 : 0;  // 2 counts as shown
      WriteShow(view.get(), show);
      SendShowChange(view.get(), show);
    }
    if (!useShowNoShow)
      for (int i = 1; i <= all.Size(); ++i) {
        int now = 0;
        ReadShow(all[i].get(), now);
        // Compared by raw value, so an annotation going from 2 to 0 is announced as shown although
        // it counted as shown before.
        if (now != before[static_cast<size_t>(i - 1)])
          SendShowChange(all[i].get(), now == 1 ? 1 : 0);
      }
  }
  KRVTPSSessionServices::RefreshAnnotations({4});
  UpdateVisuOfRelatedViews();
  return S_OK;
}

// The shorter application used after a model change: it leaves display elements, groups and views
// alone and sends no show events itself.
HRESULT KRVTPSUpdateManager::ActionVisuTPS() {
  const unsigned char useShowNoShow = KRVTPSCheckProject("TPC_Dev_ShowNoShow", 300) ? 1 : 0;
  // Starts from every annotation and lets each filter narrow the result of the one before. With no
  // filter everything is kept, so nothing is hidden and all annotations are shown, unlike in
  // UpdateVisuAfterFilter.
  KRVListValKRVBaseUnknown_var kept = _TPSList;
  KRVListValKRVBaseUnknown_var views;
  // After a model change every filter refines, whatever its mode.
  for (KRVTPSFilter* filter : KRVTPSFilterChain::Current())
    kept = filter->FilterTPSList(std::move(kept), &views);
  if (SomethingFilteredOut(_TPSList, kept))
    for (const KRVBaseUnknown_var& annotation : _TPSList) Hide(annotation.get(), useShowNoShow);
  for (int i = kept.Size(); i >= 1; --i) Show(kept[i].get(), useShowNoShow);
  return S_OK;
}

// An empty list is a success, but a list in which no view could be refreshed gives E_FAIL.
HRESULT KRVTPSUpdateManager::UpdateVisuOfRelatedViews() {
  if (_ViewList.IsEmpty()) return S_OK;
  bool refreshed = false;
  for (const KRVBaseUnknown_var& view : _ViewList) {
    // Raised around the refresh so that BuildListes leaves _ViewList alone if the refresh triggers
    // a modification event.
    _RefreshingViews = true;
    KRVITPSVisuUpdate_var visu(view.get());
    if (KRVITPSView_var(view.get()) && visu) {
      visu->Refresh();
      refreshed = true;
    }
    _RefreshingViews = false;
  }
  return refreshed ? S_OK : E_FAIL;
}

// Saves one value per annotation, in list order, for UpdateVisuAfterCancel. Any earlier save is
// dropped first, so a call on an empty list fails and leaves nothing to restore.
HRESULT KRVTPSUpdateManager::GetDataForCancel() {
  _SavedShow.clear();
  _HasSaved = false;
  if (_TPSList.IsEmpty()) return E_FAIL;
  _SavedShow.reserve(static_cast<size_t>(_TPSList.Size()));
  for (const KRVBaseUnknown_var& annotation : _TPSList) {
    int show = 0;
    // -1 marks an annotation whose attribute could not be read. It keeps the positions aligned and
    // tells the restore not to write.
    _SavedShow.push_back(ReadShow(annotation.get(), show) ? show : -1);
  }
  _HasSaved = true;
  return S_OK;
}

// Values are matched by position alone, so the list must still have the order it had in
// GetDataForCancel. The saved values are kept and can be applied again.
HRESULT KRVTPSUpdateManager::UpdateVisuAfterCancel() {
  if (_TPSList.IsEmpty() || !_HasSaved) return S_OK;
  // Position by position, never beyond what was saved nor beyond the current list.
  const size_t count = std::min(_SavedShow.size(), static_cast<size_t>(_TPSList.Size()));
  // With 0, -1, 1 saved and two annotations left, the first gets 0, the second is refreshed
  // without a write, and the third value is ignored.
  for (size_t i = 0; i < count; ++i) {
    KRVBaseUnknown* annotation = _TPSList[static_cast<int>(i) + 1].get();
    if (_SavedShow[i] >= 0) WriteShow(annotation, _SavedShow[i]);
    if (KRVITPSVisuUpdate_var visu(annotation); visu) {
      visu->Refresh();
      visu->Update(false);
    }
  }
  return S_OK;
}

// Static entry point for publisher callbacks: `client` is the manager that was passed to
// AddCallback, which makes the cast valid.
void KRVTPSUpdateManager::Update(KRVBaseUnknown* client, const char*, KRVNotification* notification,
                                 void*, int) {
  if (client && notification)
    static_cast<KRVTPSUpdateManager*>(client)->OnModification(notification);
}

void KRVTPSUpdateManager::OnModification(KRVNotification* notification) {
  // The class name must match exactly, so viewer updates and events of derived classes are dropped
  // here.
  if (std::string_view(notification->GetMetaObject().ClassName()) != KRVModify::ClassName()) return;
  // Taken before the rebuild for comparison. Going from 2 sets to 3 reapplies the filters and
  // notifies the layout; a change inside a set only renews the lists. ActionVisuTPS needs the
  // rebuilt annotations, so BuildListes comes first.
  const int sets = _TolSetList.Size();
  BuildListes();
  if (_TolSetList.Size() == sets) return;
  // The whole group follows a change of the number of sets.
  ActionVisuTPS();
  KRVTPSSessionServices::RefreshAnnotations({1});
  KRVTPSViewsManager::ModifProduct();
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
    auto event = KRVVar<KRVTPSTolUpdate>::Adopt(new KRVTPSTolUpdate);
    layout->GetCallbackManager()->DispatchCallbacks(event.get(), this);
  }
}

void KRVTPSUpdateManager::DeleteViewer(KRVBaseUnknown* client, const char*, KRVNotification*, void*,
                                       int) {
  if (client) static_cast<KRVTPSUpdateManager*>(client)->OnViewerDestroyed();
}

void KRVTPSUpdateManager::OnViewerDestroyed() {
  // Held in a local because UnsubscribeFromViewer clears _pViewer, while the search below still
  // has to recognize and exclude this viewer.
  KRVVar<KRVVizViewer> destroyed = _pViewer;
  UnsubscribeFromViewer();
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  if (!layout) return;
  // The earliest graphic window of the current editor, other than the one going away.
  KRVVizViewer* next = nullptr;
  const auto& windows = layout->GetWindows();
  // Walking backwards and overwriting `next` leaves the match nearest the front. With windows 0, 1
  // and 2 and the viewer of 1 destroyed, `next` is first that of 2 and finally that of 0. If none
  // matches it stays null and no viewer is followed.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    KRVFrmWindow* window = it->get();
    if (window && window->IsAKindOf("KRVFrmNavigGraphicWindow") && window->GetEditor() == editor &&
        window->GetViewer() && window->GetViewer() != destroyed.get())
      next = window->GetViewer();
  }
  SubscribeToViewer(next);
}

void KRVTPSUpdateManager::UpdateSurFilter(KRVCallbackManager*, KRVNotification*, void*) {
  UpdateVisuAfterFilter();
}

// Deletes the filters of both chains and reports it with a message; the visibility of annotations
// is not restored here.
HRESULT KRVTPSUpdateManager::DestructionFilters() {
  KRVIMBXNameServices_var names;
  KRVRawCollPV* chains[] = {KRVTPSFilter::LISTE_DE_FILTRES_COURANT,
                            KRVTPSFilterChain::Committed(names)};
  // A filter held by both chains is deleted once.
  std::unordered_set<void*> deleted;
  for (KRVRawCollPV* chain : chains) {
    if (!chain) continue;
    // The pointers are copied and the chain is emptied before any deletion, so the chain never
    // holds a deleted filter. In the second chain, a pointer already deleted is only compared, not
    // followed.
    const KRVRawCollPV filters = *chain;
    chain->RemoveAll();
    for (void* filter : filters)
      if (filter && deleted.insert(filter).second) delete static_cast<KRVTPSFilter*>(filter);
  }
  ShowWarningKey("RemoveFilter.Text");
  return S_OK;
}

// Looks through both chains without changing them and returns 1 at the first filter whose choice
// is ChoiceFeat or ChoiceView.
int KRVTPSUpdateManager::FilterToDeleteExistence() {
  KRVIMBXNameServices_var names;
  for (KRVRawCollPV* chain :
       {KRVTPSFilter::LISTE_DE_FILTRES_COURANT, KRVTPSFilterChain::Committed(names)}) {
    if (!chain) continue;
    for (void* entry : *chain) {
      const auto* filter = static_cast<const KRVTPSFilter*>(entry);
      if (filter && (filter->_Choice == ChoiceFeat || filter->_Choice == ChoiceView)) return 1;
    }
  }
  return 0;
}

// A null document, or one without an identifier, gives an empty name.
KRVUnicodeString KRVTPSUpdateManager::GetDocName(const KRVDocument* document) {
  KRVUnicodeString name;
  if (const KRVDocId* id = document ? document->GetDocId() : nullptr) id->GetDocName(name);
  return name;
}
