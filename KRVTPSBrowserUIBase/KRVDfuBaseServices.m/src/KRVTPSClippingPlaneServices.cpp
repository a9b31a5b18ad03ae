/*
 * Offers a clipping plane component whose operations have no effect: Refresh and GetActivity
 * answer S_OK, and the other plane, display and capping operations answer E_FAIL. Callers can
 * therefore create it and query its interface, but must be ready for refusal. Two static
 * registrations make it reachable, one creating the component by name and one creating the tie
 * that exposes its interface.
 */
#include "KRVTPSClippingPlaneServices.h"

#include "KRVComponentRegistry.h"
#include "KRVDfcMetaClass.h"
#include "KRVExtensionDictionary.h"
#include "KRVITPSClippingPlaneServices.h"
#include "KRVSettingRepository.h"

namespace {
constexpr int kReadAccess = 1;

KRVBaseUnknown* CreateClippingPlaneServices() {
  return new (std::nothrow) KRVTPSClippingPlaneServices;
}

KRVBaseUnknown* CreateTIEKRVITPSClippingPlaneServicesKRVTPSClippingPlaneServices(
    KRVBaseUnknown* object) {
  // The implementation behind the object must be this class; a null object or a different
  // implementation gives no tie.
  auto* services = dynamic_cast<KRVTPSClippingPlaneServices*>(object ? object->GetImpl() : nullptr);
  if (!services) return nullptr;
  services->AddRef();  // the tie takes this reference over
  KRVBaseUnknown* tie =
      new (std::nothrow) KRVTIEKRVITPSClippingPlaneServices<KRVTPSClippingPlaneServices>(services);
  // Without a tie nobody would own the reference added above, so it is given back here.
  if (!tie) services->Release();
  return tie;
}

// Runs during static initialization and calls MetaObject, whose function-local static is built on
// first use and therefore exists by then.
const KRVExtensionRegistration g_Tie(
    KRVTPSClippingPlaneServices::MetaObject(), KRVITPSClippingPlaneServices::Iid().Name(),
    "CreateTIEKRVITPSClippingPlaneServicesKRVTPSClippingPlaneServices",
    &CreateTIEKRVITPSClippingPlaneServicesKRVTPSClippingPlaneServices);
const KRVComponentRegistration g_Component(KRVTPSClippingPlaneServices::ComponentName,
                                           &CreateClippingPlaneServices);
}  // namespace

const KRVMetaObject& KRVTPSClippingPlaneServices::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Component(ComponentName, KRVBaseUnknown::MetaObject());
  return meta;
}

// The settings repository is requested with kReadAccess, and activity starts at 1. SetActivity
// refuses changes, so it does not alter that value.
KRVTPSClippingPlaneServices::KRVTPSClippingPlaneServices()
    : _pRepository(KRVSettingRepository::GetRepository("KRVTPSBrowserRepositoryDummy", 0,
                                                       kReadAccess, nullptr)),
      _isActive(1) {}

KRVTPSClippingPlaneServices::~KRVTPSClippingPlaneServices() {
  _pRepository = nullptr;
  _pPlaneRep = nullptr;
}

HRESULT KRVTPSClippingPlaneServices::CreatePlane(KRVPathElement*) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::GetActivity(int&) {
  return S_OK;
}

HRESULT KRVTPSClippingPlaneServices::SetActivity(int) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::GetPlane(KRVMathPlane&) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::SetPlane(const KRVMathPlane&) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::GetPlaneRep(KRVRep**) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::ShowPlane(int) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::MovePlane(const KRVMathVector&) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::InvertPlane() {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::ApplyToViewer(KRVVizViewer*) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::Refresh() {
  return S_OK;
}

HRESULT KRVTPSClippingPlaneServices::GetCappingMode(int&) {
  return E_FAIL;
}

HRESULT KRVTPSClippingPlaneServices::SetCappingMode(int) {
  return E_FAIL;
}
