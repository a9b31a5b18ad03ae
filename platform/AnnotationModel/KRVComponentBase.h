#pragma once

#include <functional>
#include <string>

#include "KRVRegistry.h"
#include "KRVVar.h"

// Numbered service components of the annotation application. Two families share one registry;
// a scene (or a test) fills it, and removing an entry makes the component missing.
enum class KRVComponentFamily { MBX, TPS };

// Numbers of the MBX family, by the role callers rely on.
enum KRVMBXComponent : int {
  KRVMBXServicesComponent = 0,  // value conversion, tolerance-zone queries, track history
  KRVMBXTTRSServicesComponent = 1,
  KRVMBXLinkedLightComponent = 12,
  KRVMBXCurrentObjectComponent = 23,
  KRVMBXCaptureHeldComponent = 40,
  KRVMBXLightTTRSServicesComponent = 56,
  KRVMBXFilterListComponent = 58,
  KRVMBXTypeNamesComponent = 59,
  KRVMBXPLMServicesComponent = 62,
  KRVMBXClashComponent = 66,
  KRVMBXLightTextsComponent = 68,
  KRVMBXViewAndLightSetDisplayComponent = 71,
  KRVMBXCaptureCameraComponent = 74,
};

// Numbers of the TPS family.
enum KRVTPSComponent : int {
  KRVTPSGlobalVisuComponent = 0,
  KRVTPSTTRSServicesComponent = 1,
  KRVTPSFeaturesBehindSurfaceComponent = 11,
  KRVTPSViewAxisComponent = 26,
  KRVTPSCaptureServicesComponent = 34,
  KRVTPSViewClippingOwnerComponent = 45,
  KRVTPSLightCaptureServicesComponent = 57,
  KRVTPSUIServicesComponent = 60,
};

// Creates a new component; returns an owned pointer or null.
using KRVComponentBaseCreator = KRVBaseUnknown* (*)();

// A numbered component: its family and its number.
struct KRVComponentNumber {
  KRVComponentFamily _Family;
  int _Number;
  bool operator==(const KRVComponentNumber&) const = default;
};
struct KRVComponentNumberHash {
  std::size_t operator()(const KRVComponentNumber& key) const {
    return std::hash<int>()(key._Number) * 2 + (key._Family == KRVComponentFamily::TPS ? 1 : 0);
  }
};
// "MBX 0", "TPS 34": how diagnostics and the journal name a numbered component.
KRV_PLATFORM_API std::string KRVRegistryKeyText(const KRVComponentNumber& key);

// The numbered components, on the registry every dictionary of the host shares: a module
// registers its components for as long as it is loaded (KRVComponentBaseRegistration), and a
// second entry for a number is refused with a diagnostic. A scene, or a test, that stands in
// its own component for a number replaces what is there with Set.
class KRV_PLATFORM_API KRVComponentBaseRegistry {
 public:
  using Registry = KRVRegistry<KRVComponentNumber, KRVComponentBaseCreator, KRVComponentNumberHash>;
  static Registry& Table();

  // Puts `creator` in place of whatever the number has (a stand-in of a scene or a test).
  static void Set(KRVComponentFamily family, int number, KRVComponentBaseCreator creator);
  // Removes the entry only when it is the one `creator` made.
  static void Remove(KRVComponentFamily family, int number, KRVComponentBaseCreator creator);
  static KRVComponentBaseCreator Find(KRVComponentFamily family, int number);
};

// Registers a numbered component for the lifetime of a static (or of a test's scope):
// "ComponentBaseRegistered", "ComponentBaseRemoved"; a number that is taken is refused with a
// diagnostic and keeps its entry.
class KRV_PLATFORM_API KRVComponentBaseRegistration
    : public KRVScopedRegistration<KRVComponentBaseRegistry::Registry, KRVComponentNumber,
                                   KRVComponentBaseCreator> {
 public:
  KRVComponentBaseRegistration(KRVComponentFamily family, int number,
                               KRVComponentBaseCreator creator)
      : KRVScopedRegistration(KRVComponentBaseRegistry::Table(), {family, number}, creator) {}
};

// Instantiate component `number` and answer its interface `iid` as a new reference; a failure
// status and no object when the number is not registered or the component lacks `iid`. Every
// call is journaled ("InstantiateComponent", "MBX 0", interface name).
KRV_PLATFORM_API HRESULT KRVMBXInstantiateComponentBase(int number, const KRVInterfaceId& iid,
                                                        void** out);
KRV_PLATFORM_API HRESULT KRVTPSInstantiateComponentBase(int number, const KRVInterfaceId& iid,
                                                        void** out);

template <class I>
HRESULT KRVMBXInstantiateComponentBase(int number, I** out) {
  return KRVMBXInstantiateComponentBase(number, KRVIid<I>, reinterpret_cast<void**>(out));
}
template <class I>
HRESULT KRVTPSInstantiateComponentBase(int number, I** out) {
  return KRVTPSInstantiateComponentBase(number, KRVIid<I>, reinterpret_cast<void**>(out));
}
