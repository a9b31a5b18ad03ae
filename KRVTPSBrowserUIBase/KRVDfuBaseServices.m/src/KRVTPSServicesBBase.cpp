/*
 * Makes the services of KRVTPSServicesBAdapt available as a component and through the
 * KRVIMBXServicesB interface. One registration creates the component by name; the other wraps an
 * existing instance in a tie for that interface. Both are static objects, so they register when
 * the module's statics are initialised.
 */
#include "KRVTPSServicesBBase.h"

#include <new>

#include "KRVComponentRegistry.h"
#include "KRVDfcMetaClass.h"
#include "KRVExtensionDictionary.h"
#include "KRVIMBXServicesB.h"

namespace {

KRVBaseUnknown* CreateServicesB() {
  // A failed allocation gives null instead of throwing.
  return new (std::nothrow) KRVTPSServicesBBase;
}

KRVBaseUnknown* CreateTIEKRVIMBXServicesBKRVTPSServicesBBase(KRVBaseUnknown* object) {
  // Null for a missing object or one of another class, and then no tie is made.
  auto* services = dynamic_cast<KRVTPSServicesBBase*>(object ? object->GetImpl() : nullptr);
  if (!services) return nullptr;
  services->AddRef();  // the tie takes this reference over
  KRVBaseUnknown* tie = new (std::nothrow) KRVTIEKRVIMBXServicesB<KRVTPSServicesBBase>(services);
  // With no tie to take the reference over, it is given back here.
  if (!tie) services->Release();
  return tie;
}

const KRVExtensionRegistration g_Tie(KRVTPSServicesBBase::MetaObject(),
                                     KRVIMBXServicesB::Iid().Name(),
                                     "CreateTIEKRVIMBXServicesBKRVTPSServicesBBase",
                                     &CreateTIEKRVIMBXServicesBKRVTPSServicesBBase);
const KRVComponentRegistration g_Component(KRVTPSServicesBBase::ComponentName, &CreateServicesB);

}  // namespace

const KRVMetaObject& KRVTPSServicesBBase::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Component(ComponentName, KRVTPSServicesBAdapt::MetaObject());
  return meta;
}
