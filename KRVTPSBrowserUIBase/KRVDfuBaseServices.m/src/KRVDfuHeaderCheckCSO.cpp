/*
 * Keeps a preference check header in step with the editor's CSO: its change notifications lead to
 * KRVTPSCommandCSO::ProcessSelection when the current workshop concerns the header. Both
 * constructors go through Init, which subscribes to the CSO, reads the light mode and makes the
 * first check. The header holds a reference on the CSO until its destructor, which ends the
 * subscription as well.
 */
#include "KRVDfuHeaderCheckCSO.h"

#include <iterator>
#include <string>

#include "KRVCSO.h"
#include "KRVCSOChangeNotification.h"
#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVDfuAssert.h"
#include "KRVFrmContext.h"
#include "KRVIMBXPLMServices.h"
#include "KRVTPSCommandCSO.h"

namespace {

constexpr const char* kRepository = "KRVDfuCheckHeaderWkb";
constexpr const char* kSetting = "CheckCSO";
constexpr const char* kResourceFile = "KRVDfuHeaderCheckPreference";
// The product workshop's header also serves the validation and the unified workshops.
constexpr const char* kProductWorkshop = "PRDWorkshop";
constexpr const char* kProductFollowers[] = {"VALWorkshop", "UNIWorkshop"};

}  // namespace

const KRVMetaObject& KRVDfuHeaderCheckCSO::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVDfuHeaderCheckCSO", KRVDfuHeaderCheckPreference::MetaObject());
  return meta;
}

KRVDfuHeaderCheckCSO::KRVDfuHeaderCheckCSO(const KRVString& workshop, unsigned int style)
    : KRVDfuHeaderCheckPreference(HeaderName, kRepository, kSetting, 0, 1, style),
      _Workshop(workshop) {
  Init();
}

KRVDfuHeaderCheckCSO::KRVDfuHeaderCheckCSO(KRVCommandHeader* original)
    : KRVDfuHeaderCheckPreference(original) {
  Init();
}

KRVDfuHeaderCheckCSO::~KRVDfuHeaderCheckCSO() {
  if (_pCSO) {
    // The callbacks go before the reference, because the callback manager is reached through the
    // CSO.
    _pCSO->GetCallbackManager()->RemoveSubscriberCallbacks(this);
    _pCSO->Release();
    _pCSO = nullptr;
  }
}

KRVCommandHeader* KRVDfuHeaderCheckCSO::Clone() {
  return new KRVDfuHeaderCheckCSO(this);
}

const char* KRVDfuHeaderCheckCSO::GetFW() const {
  return KRVTPSBrowserUIBaseFramework;
}

const char* KRVDfuHeaderCheckCSO::GetResourceFile(int index) const {
  if (index == 0) return kResourceFile;
  // The header's own file takes index 0 and shifts the base class's files by one: index 1 asks the
  // base for its 0, index 2 for its 1.
  return KRVDfuHeaderCheckPreference::GetResourceFile(index - 1);
}

void KRVDfuHeaderCheckCSO::Init() {
  if (!KRVDfuCheckPointer(_Editor)) return;
  KRVCSO* pCSO = _Editor->GetCSO();
  if (!KRVDfuCheckPointer(pCSO)) return;
  // A CSO held from before is left first, so the header is subscribed to one CSO at a time.
  if (_pCSO) {
    _pCSO->GetCallbackManager()->RemoveSubscriberCallbacks(this);
    _pCSO->Release();
  }
  _pCSO = pCSO;
  _pCSO->AddRef();
  AddCallback(_pCSO->GetCallbackManager(), KRVCSOChangeNotification::MetaObject().ClassName(),
              KRVSubscriberMethodOf(&KRVDfuHeaderCheckCSO::CheckCSOCB));

  // The light mode first: the first check depends on it as every later one does.
  KRVIMBXPLMServices_var srFTAPLMServ;
  KRVMBXInstantiateComponentBase(KRVMBXPLMServicesComponent, srFTAPLMServ.GetAddress());
  if (KRVDfuCheckHandler(srFTAPLMServ)) {
    bool light = false;
    if (SUCCEEDED(srFTAPLMServ->IsLightMode(light))) _LightMode = light ? 1 : 0;
  }

  CheckCSO(_pCSO);
}

void KRVDfuHeaderCheckCSO::CheckCSOCB(KRVCallbackManager*, KRVNotification*, void*) {
  CheckCSO(_pCSO);
}

// Three conditions must hold: no transaction is running, the workshop is relevant, and, outside
// light mode, workbench and workshop are not both excluded. One excluded name alone does not stop
// the processing.
void KRVDfuHeaderCheckCSO::CheckCSO(KRVCSO*) {
  KRVFrmContext* pFrmContext = KRVFrmContext::GetContext();
  if (!KRVDfuCheckPointer(pFrmContext)) return;
  if (pFrmContext->GetTransaction() != 0) return;

  const KRVString& workbench = pFrmContext->GetWorkbenchName();
  const KRVString& workshop = pFrmContext->GetWorkshopName();
  // In light mode the header is relevant in any workshop. Otherwise its own workshop must be
  // current, or, for a product header, a follower. So a PRDWorkshop header acts in VALWorkshop,
  // but a VALWorkshop header does not act in PRDWorkshop.
  bool relevant = false;
  if (_Workshop == workshop) {
    relevant = true;
  } else if (_Workshop.Std() != kProductWorkshop) {
    relevant = _LightMode != 0;
  } else {
    relevant = _LightMode != 0;
    for (const char* follower : kProductFollowers)
      if (workshop.Std() == follower) relevant = true;
  }
  if (!relevant) return;

  // Outside light mode, a place where the annotation sets are not shown stays untouched.
  if (!_LightMode && KRVDfuAnnotationSetDisplayController::IsExcludedWorkshop(workbench) &&
      KRVDfuAnnotationSetDisplayController::IsExcludedWorkshop(workshop))
    return;
  KRVTPSCommandCSO::ProcessSelection();
}
