/*
 * Ties the lifetime of the browser's shared managers to the commands open in an editor. The
 * constructor raises a use count kept in the editor's context, and the first command sets up the
 * update manager, filter lists and views manager; the destructor lowers the count and the last
 * command tears the managers down. The command's name selects plain or navigation add-in mode,
 * which changes the component used and the annotation refreshes. Copies share the editor reference
 * but stay out of the count.
 */
#include "KRVTPSCmdBrowser.h"

#include "KRVCleaner.h"
#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVFrmEditor.h"
#include "KRVFrmLayout.h"
#include "KRVIGraphicProperties.h"
#include "KRVIMBXNameServices.h"
#include "KRVSettingRepository.h"
#include "KRVTPSBrowserContext.h"
#include "KRVTPSFilter.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVTPSSessionServices.h"
#include "KRVTPSUpdateManager.h"
#include "KRVTPSViewsManager.h"

namespace {

using KRVTPSSessionServices::RefreshAnnotations;
using KRVTPSSessionServices::VisuSettings;
using KRVTPSSessionServices::WriteVisuSetting;

void DeleteManagers() {
  KRVTPSViewsManager::DeleteViewsManager();
  KRVTPSUpdateManager::RemoveUpdateManager();
}

}  // namespace

const KRVMetaObject& KRVTPSCmdBrowser::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVTPSCmdBrowser", KRVCommand::MetaObject());
  return meta;
}

KRVTPSCmdBrowser::KRVTPSCmdBrowser(KRVString name) : KRVCommand(name, SharedMode) {
  const bool navAddin = name == NavAddinName;
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  if (!editor) return;
  _EditorRef = editor;
  // Passing true yields a context that is used at once; the lookups passing false test for null.
  KRVTPSBrowserContext* context = KRVTPSBrowserContext::FindContext(editor, true);
  context->_Editor = editor;
  context->_PlainMode = !navAddin;
  ++context->_UseCount;

  KRVIMBXNameServices* raw = nullptr;
  const int number = navAddin ? KRVMBXTypeNamesComponent : KRVMBXFilterListComponent;
  if (SUCCEEDED(KRVMBXInstantiateComponentBase(number, &raw)) && raw) {
    // Adopt takes over the reference that instantiation returned, so no separate release is
    // needed.
    auto component = KRVVar<KRVIMBXNameServices>::Adopt(raw);
    // The count was raised above, so 1 means the first command. With two commands, the second sees
    // 2 and skips this setup; on destruction the count goes to 1, then 0, and only the latter
    // triggers the teardown.
    if (context->_UseCount == 1) {
      KRVTPSUpdateManager::CreateUpdateManager();
      WriteVisuSetting("globalvisu", 1);
      if (!KRVTPSFilter::LISTE_DE_FILTRES_COURANT)
        KRVTPSFilter::LISTE_DE_FILTRES_COURANT = new KRVRawCollPV;
      KRVRawCollPV* committed = nullptr;
      if (FAILED(component->GetFilterList(&committed)) || !committed)
        component->SetFilterList(new KRVRawCollPV);
      KRVTPSViewsManager::CreateViewsManager();
      if (navAddin) {
        RefreshAnnotations({1, 0});
        if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout()) {
          auto* event = new KRVTPSFilterModifEvent;
          layout->GetCallbackManager()->DispatchCallbacks(event, nullptr);
          // Deletion waits for the end of the transaction, so the event outlives the dispatch.
          KRVCleaner::DeleteOnTransactionEnd(event);
        }
      }
    }
  }
  context->Subscribe();
}

KRVTPSCmdBrowser::KRVTPSCmdBrowser(const KRVTPSCmdBrowser& other)
    : KRVCommand(other.GetName(), other.GetMode()), _EditorRef(other._EditorRef), _Copy(true) {}

// Takes over only the editor reference; the target keeps its own _Copy flag, and no use count
// changes.
KRVTPSCmdBrowser& KRVTPSCmdBrowser::operator=(const KRVTPSCmdBrowser& other) {
  _EditorRef = other._EditorRef;
  return *this;
}

KRVTPSCmdBrowser::~KRVTPSCmdBrowser() {
  if (_Copy) return;  // a copy takes no part in the count
  KRVFrmEditor* editor = GetEditor();
  KRVTPSBrowserContext* context =
      editor ? KRVTPSBrowserContext::FindContext(editor, false) : nullptr;
  if (!context) {
    DeleteManagers();
  } else if (--context->_UseCount == 0) {
    if (context->_PlainMode) {
      DeleteManagers();
    } else {
      WriteVisuSetting("globalvisu", 0);
      // Starts at 1, so the additional refresh below also happens when the repository is missing
      // or the setting leaves the value unchanged.
      int workbench = 1;
      if (KRVSettingRepository* repository = VisuSettings())
        repository->ReadSetting("BrowserWorkbench", workbench);
      KRVTPSViewsManager::DeleteViewsManager();
      // The refreshes are skipped when another editor is current. They run after the views manager
      // is deleted but before the update manager is removed.
      if (editor == KRVFrmEditor::GetCurrentEditor()) {
        RefreshAnnotations({0});
        if (workbench != 0) RefreshAnnotations({3});
      }
      KRVTPSUpdateManager::RemoveUpdateManager();
    }
  }
  _EditorRef.Reset();
}

KRVStatusChangeRC KRVTPSCmdBrowser::Cancel(KRVCommand*, KRVNotification*) {
  // Destruction is delayed because the command is still executing its own method.
  RequestDelayedDestruction();
  return KRVStatusChangeRCCompleted;
}

KRVFrmEditor* KRVTPSCmdBrowser::GetEditor() const {
  // Borrowed: whoever keeps the editor alive keeps it.
  return KRVFrmEditor_var(_EditorRef.Lock()).get();
}

unsigned char KRVTPSCmdBrowser::IsCallbackRemoved() const {
  KRVFrmEditor* editor = GetEditor();
  KRVTPSBrowserContext* context =
      editor ? KRVTPSBrowserContext::FindContext(editor, false) : nullptr;
  // A vanished editor or a missing context also counts as removed.
  return !context || !context->_pSubscriber ? 1 : 0;
}

void KRVTPSCmdBrowser::InitTPSGProperties() {
  KRVTPSUpdateManager* manager = KRVTPSUpdateManager::GetUpdateManager();
  if (!manager) return;
  KRVListValKRVBaseUnknown_var annotations;
  manager->GetTPSList(&annotations);
  for (const KRVBaseUnknown_var& annotation : annotations) {
    KRVIGraphicProperties_var properties(annotation.get());
    int state = 0;
    // Annotations whose state cannot be read, or is already 1, are left alone, which avoids
    // needless writes.
    if (properties && SUCCEEDED(properties->GetState(state)) && state != 1) properties->SetState(1);
  }
}
