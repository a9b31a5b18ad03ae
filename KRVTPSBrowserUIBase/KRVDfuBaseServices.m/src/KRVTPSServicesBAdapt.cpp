/*
 * Switches the global display of annotations on and off, and looks up names and icons for
 * annotation types. ActivateVisu and DeActivateVisu work as a pair on shared state: the globalvisu
 * setting, the update manager, the current filter list and the static internal list. The three
 * GetNLS methods end in GetNLSRessource, which builds a catalog key from the object's type id. The
 * remaining methods cut model links and collect the products that hold no annotation sets.
 */
#include "KRVTPSServicesBAdapt.h"

#include <cstdio>

#include "KRVApplicationFrame.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuModelList.h"
#include "KRVIGraphicProperties.h"
#include "KRVIMBXSet.h"
#include "KRVIModelEvents.h"
#include "KRVIModelFather.h"
#include "KRVINavigateObject.h"
#include "KRVITPS.h"
#include "KRVITPSGlobalVisu.h"
#include "KRVITPSLight.h"
#include "KRVITPSSetManager.h"
#include "KRVITPSTextSource.h"
#include "KRVITPSTypeIds.h"
#include "KRVMsgCatalog.h"
#include "KRVRscCatalog.h"
#include "KRVTPSFilter.h"
#include "KRVTPSSessionServices.h"
#include "KRVTPSUpdateManager.h"
#include "KRVWideString.h"

// Owned by this class and shared by its instances; null until ActivateVisu or SetInternalList
// fills it, and again after DeActivateVisu.
KRVRawCollPV* KRVTPSServicesBAdapt::_LISTEDEFILTRES = nullptr;

namespace {

using KRVTPSSessionServices::GlobalVisu;

// The object's fathers in the model drop it; a copy of the list is walked, within its length,
// up to its first null entry, so a father that changes the list meanwhile changes nothing here.
void CutLinks(KRVBaseUnknown* object) {
  KRVIModelFather_var father(object);
  KRVListValKRVBaseUnknown_var fathers;
  if (!father || FAILED(father->GetFathers(fathers))) return;
  const KRVListValKRVBaseUnknown_var copy = fathers;
  for (int i = 1; i <= copy.Size() && copy[i]; ++i)
    if (KRVIModelEvents_var events(copy[i].get()); events) events->DropChild(object);
}

}  // namespace

const KRVMetaObject& KRVTPSServicesBAdapt::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSServicesBAdapt", KRVBaseUnknown::MetaObject());
  return meta;
}

// Answers 1 whether or not a global visu was there to be changed.
int KRVTPSServicesBAdapt::ApplyDesignModeIfSetting() {
  PrepareVisu();
  if (KRVITPSGlobalVisu_var visu = GlobalVisu()) {
    visu->SetDesignMode(0);
    visu->Refresh(1, -1);
    visu->Refresh(0, -1);
  }
  return 1;
}

void KRVTPSServicesBAdapt::DeconnectAllVisuLinks(KRVIMBXSet* set) {
  if (!set) return;
  // The set's own links are cut first, so this happens even if its annotations can't be listed or
  // there is no global visu.
  CutLinks(KRVDfuModelList::ToBase(set).get());
  KRVITPSList* raw = nullptr;
  const HRESULT listed = set->GetAnnotations(&raw);
  // Adopt takes over the reference GetAnnotations handed out, so the list is let go on each return
  // below.
  auto annotations = KRVVar<KRVITPSList>::Adopt(SUCCEEDED(listed) ? raw : nullptr);
  if (!annotations) return;
  if (!GlobalVisu()) return;
  KRVDfuModelList::ForEach(annotations.get(), [](unsigned int, const KRVBaseUnknown_var& item) {
    if (!item) return true;
    CutLinks(item.get());
    KRVITPS_var annotation(item.get());
    KRVITPSList* ttrsRaw = nullptr;
    if (!annotation) return true;
    const HRESULT hr = annotation->GetTTRSList(&ttrsRaw);
    auto ttrs = KRVVar<KRVITPSList>::Adopt(SUCCEEDED(hr) ? ttrsRaw : nullptr);
    unsigned int count = 0;
    if (ttrs && SUCCEEDED(ttrs->Count(count)) && count > 0) {
      KRVBaseUnknown_var first;
      // Only the first entry of the annotation's list is cut loose: with entries A, B and C, just
      // A's fathers are told to drop it.
      if (SUCCEEDED(ttrs->Item(0, first.GetAddress())) && first) CutLinks(first.get());
    }
    return true;
  });
}

KRVDocument* KRVTPSServicesBAdapt::GetProductDocument() {
  return nullptr;
}

unsigned char KRVTPSServicesBAdapt::ActivateVisu() {
  PrepareVisu();
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::CreateUpdateManager();
  // Without an update manager nothing is switched on.
  if (!manager) return 0;
  KRVTPSSessionServices::WriteVisuSetting("globalvisu", 1);
  KRVListValKRVBaseUnknown_var sets;
  manager->GetTolSetList(&sets);
  // With no set there is nothing to display, so the manager obtained above is removed again. The
  // setting written before this check stays at 1.
  if (sets.Size() == 0) {
    KRVTPSUpdateManager::RemoveUpdateManager();
    return 0;
  }
  // Both lists are created only when absent, so a second activation keeps the filters already in
  // them.
  if (!KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
    KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
  if (!_LISTEDEFILTRES) _LISTEDEFILTRES = new KRVRawCollPV;
  if (KRVITPSGlobalVisu_var visu = GlobalVisu()) {
    visu->Refresh(0, -1);
    visu->SetDisplayState(1, -1);
    visu->Refresh(1, -1);
  }
  return 1;
}

void KRVTPSServicesBAdapt::DeActivateVisu() {
  KRVTPSSessionServices::WriteVisuSetting("globalvisu", 0);
  KRVITPSGlobalVisu_var visu = GlobalVisu();
  // Without a global visu only the setting changes; the filters, the internal list and the update
  // manager stay.
  if (!visu) return;
  visu->Refresh(0, -1);
  KRVTPSFilter::DeleteAllFilters();
  delete _LISTEDEFILTRES;
  // GetInternalList hands this pointer out and ActivateVisu tests it, so it must not keep the
  // deleted address.
  _LISTEDEFILTRES = nullptr;
  // The annotations are read from the update manager, so this loop has to run before
  // RemoveUpdateManager below.
  if (KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager()) {
    KRVListValKRVBaseUnknown_var annotations;
    manager->GetTPSList(&annotations);
    for (const KRVBaseUnknown_var& annotation : annotations)
      if (KRVIGraphicProperties_var properties(annotation.get()); properties)
        properties->SetState(1);
  }
  visu->Refresh(3, -1);
  KRVTPSUpdateManager::RemoveUpdateManager();
  if (KRVApplicationFrame* frame = KRVApplicationFrame::GetFrame()) frame->SetBusyCursor();
  visu->SetDisplayState(0, -1);
  visu->Refresh(1, -1);
}

// Collects the products with no annotation set below them, walking the tree by recursion. Say root
// R has products A, which holds a set, and B, which is empty. B is visited first, is appended and
// returns E_FAIL; A returns S_OK and is not appended; R then counts as holding annotations and is
// left out too. The list ends as B alone.
HRESULT KRVTPSServicesBAdapt::GetProductToDesignMode(KRVINavigateObject* node,
                                                     KRVListValKRVBaseUnknown_var** products) {
  if (!node || !products) return E_FAIL;
  HRESULT result = E_FAIL;
  // A null list is created here for the caller to delete, and the outermost call then returns S_OK
  // whatever it finds. Nested calls get an existing list, so their S_OK means that annotations
  // were found below.
  if (!*products) {
    *products = new KRVListValKRVBaseUnknown_var;
    result = S_OK;
  }
  bool holdsAnnotations = false;
  KRVListValKRVBaseUnknown_var children;
  node->GetChildren(children);
  // Walked from the last child to the first, so later siblings come earlier in the list.
  for (int i = children.Size(); i >= 1; --i) {
    KRVBaseUnknown* child = children[i].get();
    if (!child) continue;
    KRVINavigateObject_var navigate(child);
    if (KRVITPSSetManager_var(child) && navigate) {
      // A product holding annotations somewhere below holds them too.
      if (SUCCEEDED(GetProductToDesignMode(navigate.get(), products))) {
        holdsAnnotations = true;
        result = S_OK;
      }
    } else if (KRVIMBXSet_var(child)) {
      holdsAnnotations = true;
      result = S_OK;
    }
  }
  if (holdsAnnotations) return result;
  if (*products) (*products)->Append(KRVDfuModelList::ToBase(node));
  return result;
}

// Lends the list without giving it away; the pointer goes stale once DeActivateVisu or
// SetInternalList deletes the list.
KRVRawCollPV* KRVTPSServicesBAdapt::GetInternalList() {
  return _LISTEDEFILTRES;
}

HRESULT KRVTPSServicesBAdapt::SetInternalList(KRVRawCollPV* list) {
  // Deleting the list held and then holding it would hold a deleted list.
  if (list == _LISTEDEFILTRES) return S_OK;
  if (_LISTEDEFILTRES) {
    _LISTEDEFILTRES->RemoveAll();
    delete _LISTEDEFILTRES;
  }
  // The class owns the new list from here on and will delete it, so it must come from new and the
  // caller must not delete it. Null is accepted and just empties the slot.
  _LISTEDEFILTRES = list;
  return S_OK;
}

HRESULT KRVTPSServicesBAdapt::GetNLSType(const KRVBaseUnknown* object, KRVUnicodeString& name) {
  if (!object) return E_FAIL;
  // The object's own text wins over the catalog; a failed, null or empty text falls through to the
  // lookup by type id.
  KRVITPSTextSource_var source(const_cast<KRVBaseUnknown*>(object));
  if (source) {
    wchar_t* text = nullptr;
    if (SUCCEEDED(source->GetText(&text)) && text) {
      KRVUnicodeString own = KRVUnicodeFromWide(text);
      // Freed only after its content has been converted into own.
      KRVFreeWideString(text);
      if (!own.IsNull() && !own.Std().empty()) {
        name = own;
        return S_OK;
      }
    }
  }
  return GetNLSRessource(object, name, NLSType);
}

HRESULT KRVTPSServicesBAdapt::GetNLSSuperType(const KRVBaseUnknown* object,
                                              KRVUnicodeString& name) {
  return GetNLSRessource(object, name, NLSSuperType);
}

HRESULT KRVTPSServicesBAdapt::GetNLSIcon(const KRVBaseUnknown* object, KRVUnicodeString& name) {
  return GetNLSRessource(object, name, NLSIcon);
}

HRESULT KRVTPSServicesBAdapt::GetNLSRessource(const KRVBaseUnknown* object, KRVUnicodeString& name,
                                              NLSResType kind) {
  if (!object) return E_FAIL;
  auto* unknown = const_cast<KRVBaseUnknown*>(object);
  KRVITPSTypeIds_var ids(unknown);
  if (!ids) return E_FAIL;
  GUID id;
  KRVUnicodeString idText;
  // Only the super type has an id of its own; type name and icon share the type id and differ in
  // the catalog they are read from.
  const HRESULT hr = kind == NLSSuperType ? ids->GetSuperTypeId(id) : ids->GetTypeId(id);
  if (SUCCEEDED(hr)) GetStringFromIID(id, idText);
  const KRVString catalog(KRVITPSLight_var(unknown) ? "KRVTPSLightBase" : "KRVTPS");
  const KRVString key("KRVTPS." + idText.Std());
  if (kind == NLSIcon) return KRVRscCatalog::BuildResource(catalog, key, name);
  name = KRVMsgCatalog::BuildMessage(catalog, key);
  // An empty message counts as not found. By then name has been overwritten, so callers must not
  // rely on its old value after a failure.
  return !name.IsNull() && !name.Std().empty() ? S_OK : E_FAIL;
}

HRESULT KRVTPSServicesBAdapt::GetStringFromIID(const GUID& id, KRVUnicodeString& text) {
  // Room for 32 hexadecimal digits and the closing null: 8 + 4 + 4 from the first three fields and
  // 16 from Data4. There are no braces or dashes, and the digits are lower case, as the catalog
  // key is built from this text. Fields of 0x12AB, 0x3 and 0x4F give 000012ab0003004f.
  char buffer[33];
  std::snprintf(buffer, sizeof buffer, "%.8x%.4x%.4x", static_cast<unsigned int>(id.Data1),
                static_cast<unsigned int>(id.Data2), static_cast<unsigned int>(id.Data3));
  // Each byte writes two digits and a null that the next one overwrites. The first starts at 16,
  // over the null left above; the last starts at 30 and puts its null at 32, the end of the
  // buffer.
  for (int i = 0; i < 8; ++i)
    std::snprintf(buffer + 16 + 2 * i, 3, "%.2x", static_cast<unsigned int>(id.Data4[i]));
  text = KRVUnicodeString(buffer);
  return S_OK;
}
