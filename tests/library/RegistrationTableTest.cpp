/*
 * Compares what the library has entered in the host's command, extension and component
 * dictionaries with three tables of expected rows. The parameterized suites go from table to
 * dictionary: each row is looked up, an object is made where the row allows it, and its class,
 * descriptor and interfaces are checked. The completeness test goes the other way and needs a row
 * for each dictionary entry whose factory lies in the library's code. Probe classes register
 * themselves during static initialization and pass through the same checks, with the _Probe flag
 * marking that their code is in the test. The common fixture counts live host objects around each
 * test, so a reference kept by mistake fails it.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "KRV3DMTooltipItemComment.h"
#include "KRV3DMTooltipItemURL.h"
#include "KRV3DMTooltipProvider.h"
#include "KRVApplicationFrame.h"
#include "KRVCommandDictionary.h"
#include "KRVCommandHeader.h"
#include "KRVComponentRegistry.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAnnotationSetDisplayController.h"
#include "KRVDfuAnnotationSetDisplayPLMEventListener.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVIDfuAnnotationSketch.h"
#include "KRVStandInObject.h"
#include "KRVStateCommand.h"
#include "KRVTPSBarViewController.h"
#include "KRVTPSBarViewModel.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVTPSClippingPlaneServices.h"
#include "KRVTPSServicesBBase.h"
#include "KRVTie.h"

// What the library registers with the host. Each library table lists every entry registered
// so far; a class that is added to the library gets its row here, and the completeness test
// below fails until it has one. The probe rows are classes of this test, described by the
// library's descriptor builder, for the kinds of rows no built class has yet: two classes that
// extend nothing answering one interface, the header specialization, a component, an object
// created by name that is not a command.
namespace {

struct CommandEntry {
  const char* _Key;   // the dictionary key and class name
  const char* _Base;  // a host class it is a kind of
  bool _Command;      // a command (answers KRVCommand); otherwise another object created by name
  bool _Create;       // false for a singleton: its factory is found, never called here
  bool _Probe;
  // False for a command without a class descriptor of its own: the host sees a state command
  // named after its class.
  bool _OwnDescriptor = true;
};

// A row stands for one pair of class and interface, so a class that answers two interfaces has two
// rows, as KRV3DMTooltipItemURL does.
struct ExtensionEntry {
  const char* _Class;
  const char* _Interface;
  // Compared as a whole list with what the dictionary holds, so a change in the order fails just
  // as an added or dropped type does.
  std::vector<std::string> _ExtendedTypes;  // in the order they are attached; none: {}
  KRVClassKind _Kind;
  const char* _Creator;  // CreateBOA... or CreateTIE...
  // Makes an object of the class (an acquired pointer): needed for a class that extends
  // nothing and for a component extended under its own late type.
  KRVBaseUnknown* (*_MakeInstance)();
  bool _Probe;
};

// The registered name and the class may differ: KRVDfuAnnotSetDisplayCtrl creates a
// KRVDfuAnnotationSetDisplayController.
struct ComponentEntry {
  const char* _Name;
  const char* _Interface;
  const char* _Class;
  bool _Probe;
  // For the one object of the process: lets it go once checked.
  void (*_Remove)() = nullptr;
};

// --- Probe classes

class KRVIProbeItem : public KRVInterface<KRVIProbeItem> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIProbeItem"}; }
  virtual int Kind() = 0;
};

// The tie is the object that callers get for the interface; it passes each call on to the
// implementation, which itself does not derive from the interface.
template <class Impl>
class TIEKRVIProbeItem : public KRVTie<KRVIProbeItem, Impl> {
 public:
  using KRVTie<KRVIProbeItem, Impl>::KRVTie;
  int Kind() override { return this->Implementation().Kind(); }
};

// Two classes that extend nothing and answer the same interface through a tie, as the
// tooltip items do.
template <int N>
class ProbeItem : public KRVBaseUnknown {
 public:
  // The function-local static is built on the first call. The registrations below call this during
  // static initialization, so the descriptor exists whichever of them runs first, and its address
  // stays the same afterwards.
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::Ordinary(
        N == 1 ? "ProbeItemComment" : "ProbeItemURL", KRVBaseUnknown::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  int Kind() { return N; }
};
using ProbeItemComment = ProbeItem<1>;
using ProbeItemURL = ProbeItem<2>;

// The item is taken from the object with an unchecked cast, so this creator may be registered only
// for the class it is instantiated with.
template <class Item>
KRVBaseUnknown* CreateTIEKRVIProbeItem(KRVBaseUnknown* object) {
  auto* item = static_cast<Item*>(object->GetImpl());
  // This reference belongs to the tie, which lets it go when it is destroyed. Without the matching
  // release the live count in TearDown would not return to its start.
  item->AddRef();
  return new TIEKRVIProbeItem<Item>(item);
}

class KRVIProbeSpecialize : public KRVInterface<KRVIProbeSpecialize> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIProbeSpecialize"}; }
};

// Unlike the tie classes, this one implements its interface itself and is built on the object it
// extends.
class ProbeHeaderSpecialize : public KRVExtension<KRVIProbeSpecialize> {
 public:
  using KRVExtension<KRVIProbeSpecialize>::KRVExtension;
  static const KRVMetaObject& MetaObject() {
    // The builder is given no extended type. The row of this class expects
    // KRVTPSInheritedFromDrwHeader, the type that specialized command headers carry.
    static const KRVMetaObject meta =
        KRVDfcMetaClass::HeaderExtension("ProbeHeaderSpecialize", KRVBaseUnknown::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};

KRVBaseUnknown* CreateBOAKRVIProbeSpecializeProbeHeaderSpecialize(KRVBaseUnknown* object) {
  return new ProbeHeaderSpecialize(object);
}

// A component answering its interface through a tie keyed by its own late type.
class ProbeServices : public KRVBaseUnknown {
 public:
  // A component descriptor makes the class name the late type as well. The tie registered below is
  // therefore found under "ProbeServices", and an object made by name can answer KRVIProbeItem.
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVDfcMetaClass::Component("ProbeServices", KRVBaseUnknown::MetaObject());
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  int Kind() { return 3; }
};

KRVBaseUnknown* CreateProbeServices() {
  return new ProbeServices;
}

// A singleton created by name: creating it here would leave it behind.
int g_ManagerCreations = 0;
// Stands in for a singleton's factory: it counts its calls and creates nothing. Its row has
// _Create set to false, so the counter has to stay at 0.
KRVBaseUnknown* fctCreateProbeManager(void*) {
  ++g_ManagerCreations;
  return nullptr;
}

// These objects register the probes in their constructors, before any test runs. The creator names
// are repeated word for word in the table rows and compared there.
const KRVExtensionRegistration g_ProbeComment(ProbeItemComment::MetaObject(), "KRVIProbeItem",
                                              "CreateTIEKRVIProbeItemProbeItemComment",
                                              &CreateTIEKRVIProbeItem<ProbeItemComment>);
const KRVExtensionRegistration g_ProbeURL(ProbeItemURL::MetaObject(), "KRVIProbeItem",
                                          "CreateTIEKRVIProbeItemProbeItemURL",
                                          &CreateTIEKRVIProbeItem<ProbeItemURL>);
const KRVExtensionRegistration g_ProbeHeader(ProbeHeaderSpecialize::MetaObject(),
                                             "KRVIProbeSpecialize",
                                             "CreateBOAKRVIProbeSpecializeProbeHeaderSpecialize",
                                             &CreateBOAKRVIProbeSpecializeProbeHeaderSpecialize);
const KRVExtensionRegistration g_ProbeServicesTie(ProbeServices::MetaObject(), "KRVIProbeItem",
                                                  "CreateTIEKRVIProbeItemProbeServices",
                                                  &CreateTIEKRVIProbeItem<ProbeServices>);
// The component registration makes the object creatable by name, and the extension registration
// above gives it its interface. Both are needed for it to be instantiated with KRVIProbeItem.
const KRVComponentRegistration g_ProbeServices("ProbeServices", &CreateProbeServices);
const KRVCommandRegistration g_ProbeManager("ProbeManager", &fctCreateProbeManager);

// The new object's first reference goes to the caller, who takes it over with Adopt.
template <class T>
KRVBaseUnknown* Make() {
  return new T;
}

// The clipping-plane services, created by name as the host does.
KRVBaseUnknown* MakeClippingPlaneServices() {
  // Going through the registry, and not through the constructor, tests the registered creator at
  // the same time. The result is null when the name is not registered.
  KRVComponentCreator creator =
      KRVComponentRegistry::Find(KRVTPSClippingPlaneServices::ComponentName);
  return creator ? creator() : nullptr;
}

// Annotation services B, created by name as the host does.
KRVBaseUnknown* MakeServicesB() {
  KRVComponentCreator creator = KRVComponentRegistry::Find(KRVTPSServicesBBase::ComponentName);
  return creator ? creator() : nullptr;
}

KRVBaseUnknown* MakeSetDisplayController() {
  return new KRVDfuAnnotationSetDisplayController;
}
// The null argument is enough here, since the table test only asks the listener for its
// interfaces.
KRVBaseUnknown* MakeSetDisplayListener() {
  return new KRVDfuAnnotationSetDisplayPLMEventListener(nullptr);
}

KRVBaseUnknown* MakeCommentItem() {
  return new KRV3DMTooltipItemComment("Title", "Comment");
}
KRVBaseUnknown* MakeURLItem() {
  return new KRV3DMTooltipItemURL("Title", "https://example.org", "Comment", 1);
}
// The provider is given one note with the item provider facet, so it is built over a list that is
// not empty.
KRVBaseUnknown* MakeTooltipProvider() {
  KRVStandInObject_var note = KRVStandInObject::Create("Note", "KRVTPSText");
  note->AddFacet("KRVI3DMTooltipItemProvider");
  KRVListValKRVBaseUnknown_var providers;
  providers.Append(KRVBaseUnknown_var(note.get()));
  return new KRV3DMTooltipProvider(providers);
}

// --- The tables

const std::vector<CommandEntry> kCommands = {
    {._Key = "KRVDfuDisplayTooltipCmd",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVDfuEnableDisableDisplayCmd",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVDfuTooltipBlockSYPMetaClassBuilder",
     ._Base = "KRVBaseUnknown",
     ._Command = false,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVDfuTooltipItemSYPMetaClassBuilder",
     ._Base = "KRVBaseUnknown",
     ._Command = false,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVDfuTooltipSYPMetaClassBuilder",
     ._Base = "KRVBaseUnknown",
     ._Command = false,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVDfuHideShowAllAnnotationsCmd",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVDfuShowGeomAttachCmd",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVDfuShowRelatedAnnotationCmd",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVTPSCmdCaptureDisplay",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVTPSCmdDisplayAndSetCurrentCapture",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVTPSCmdLightViewDisplay",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVTPSCmdDeleteResultFeature",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVTPSCmdFilter",
     ._Base = "KRVTPSCmdBrowser",
     ._Command = true,
     ._Create = true,
     ._Probe = false},
    {._Key = "KRVTPSCmdEnableDisplay",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false,
     ._OwnDescriptor = false},
    {._Key = "KRVTPSCmdDisableDisplay",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false,
     ._OwnDescriptor = false},
    {._Key = "KRVTPSCmdHideAll",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false,
     ._OwnDescriptor = false},
    {._Key = "KRVTPSCmdShow",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false,
     ._OwnDescriptor = false},
    {._Key = "KRVTPSCmdShowAll",
     ._Base = "KRVStateCommand",
     ._Command = true,
     ._Create = true,
     ._Probe = false,
     ._OwnDescriptor = false},
    {._Key = "KRVTPSViewsManager",
     ._Base = "KRVEventSubscriber",
     ._Command = false,
     ._Create = true,
     ._Probe = false},
    {._Key = "ProbeManager",
     ._Base = "KRVBaseUnknown",
     ._Command = false,
     ._Create = false,
     ._Probe = true},
};

// Rows with no extended types are looked up under their own class name and need _MakeInstance.
// Rows that extend other types are tested on host objects of those types and leave it null.
// Components are both: they extend their own late type and also give a way to make the object.
const std::vector<ExtensionEntry> kExtensions = {
    {._Class = "KRVEHeaderSpecializeTPS",
     ._Interface = "KRVIHeaderSpecialize",
     ._ExtendedTypes = {"KRVTPSInheritedFromDrwHeader"},
     ._Kind = KRVClassKind::HeaderExtension,
     ._Creator = "CreateBOAKRVIHeaderSpecializeKRVEHeaderSpecializeTPS",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVEKRVTPSLightSet3DMViewsOfComponent",
     ._Interface = "KRVI3DMViewsOfComponent",
     ._ExtendedTypes = {"KRVTPSLightSet", "KRVTPSSet"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightSet3DMViewsOfComponent",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVEKRVTPSLightView3DMViewsOfComponent",
     ._Interface = "KRVI3DMViewsOfComponent",
     ._ExtendedTypes = {"KRVTPSLightView", "KRVTPSView"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightView3DMViewsOfComponent",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVETPSLightViewDisplayArea",
     ._Interface = "KRVIDlrDisplayArea",
     ._ExtendedTypes = {"KRVTPSLightView"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVIDlrDisplayAreaKRVETPSLightViewDisplayArea",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRV3DMTooltipItemComment",
     ._Interface = "KRVI3DMTooltipItem",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemComment",
     ._MakeInstance = &MakeCommentItem,
     ._Probe = false},
    {._Class = "KRV3DMTooltipItemURL",
     ._Interface = "KRVI3DMTooltipItem",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemURL",
     ._MakeInstance = &MakeURLItem,
     ._Probe = false},
    {._Class = "KRV3DMTooltipItemURL",
     ._Interface = "KRVI3DMTooltipItemLink",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVI3DMTooltipItemLinkKRV3DMTooltipItemURL",
     ._MakeInstance = &MakeURLItem,
     ._Probe = false},
    {._Class = "KRV3DMTooltipProvider",
     ._Interface = "KRVIHuxTooltip",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVIHuxTooltipKRV3DMTooltipProvider",
     ._MakeInstance = &MakeTooltipProvider,
     ._Probe = false},
    {._Class = "KRVETPSLightToolipItemProvider",
     ._Interface = "KRVI3DMTooltipItemProvider",
     ._ExtendedTypes = {"KRVTPSLightTPS", "KRVTPSLightCapture", "KRVTPSLightAttribute",
                        "KRVTPSLightView", "KRVTPSLightCG"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVI3DMTooltipItemProviderKRVETPSLightToolipItemProvider",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVTPSBarViewController",
     ._Interface = "KRVIBarViewController",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVIBarViewControllerKRVTPSBarViewController",
     ._MakeInstance = &Make<KRVTPSBarViewController>,
     ._Probe = false},
    {._Class = "KRVTPSBarViewModel",
     ._Interface = "KRVIBarViewModel",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVIBarViewModelKRVTPSBarViewModel",
     ._MakeInstance = &Make<KRVTPSBarViewModel>,
     ._Probe = false},
    {._Class = "KRVTPSLightVIDAvailability",
     ._Interface = "KRVITPSLightVIDAvailability",
     ._ExtendedTypes = {"KRVTPSLightTPS", "KRVTPSLightCG", "KRVTPSLightCapture", "KRVTPSLightView",
                        "KRVTPSLightSet", "KRVTPSSubNode"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVITPSLightVIDAvailabilityKRVTPSLightVIDAvailability",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVEMBXCaptureClippingFactory",
     ._Interface = "KRVIDriClippingFactory",
     ._ExtendedTypes = {"KRVTPSLightCapture", "KRVTPSCapture"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVIDriClippingFactoryKRVEMBXCaptureClippingFactory",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVETPSLightViewClippingFactory",
     ._Interface = "KRVIDriClippingFactory",
     ._ExtendedTypes = {"KRVTPSLightView"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVIDriClippingFactoryKRVETPSLightViewClippingFactory",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVETPSLightCaptureFilterFactory",
     ._Interface = "KRVIDriFilterFactory",
     ._ExtendedTypes = {"KRVTPSLightCapture"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVIDriFilterFactoryKRVETPSLightCaptureFilterFactory",
     ._MakeInstance = nullptr,
     ._Probe = false},
    {._Class = "KRVTPSClippingPlaneServices",
     ._Interface = "KRVITPSClippingPlaneServices",
     ._ExtendedTypes = {"KRVTPSClippingPlaneServices"},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVITPSClippingPlaneServicesKRVTPSClippingPlaneServices",
     ._MakeInstance = &MakeClippingPlaneServices,
     ._Probe = false},
    {._Class = "KRVTPSServicesBBase",
     ._Interface = "KRVIMBXServicesB",
     ._ExtendedTypes = {"KRVTPSServicesBBase"},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVIMBXServicesBKRVTPSServicesBBase",
     ._MakeInstance = &MakeServicesB,
     ._Probe = false},
    {._Class = "KRVDfuAnnotationSetDisplayController",
     ._Interface = "KRVI3DMAnnotSetDisplayCtrl",
     ._ExtendedTypes = {"KRVDfuAnnotationSetDisplayController"},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateBOAKRVI3DMAnnotSetDisplayCtrlKRVDfuAnnotationSetDisplayController",
     ._MakeInstance = &MakeSetDisplayController,
     ._Probe = false},
    {._Class = "KRVDfuAnnotationSetDisplayPLMEventListener",
     ._Interface = "KRVIPLMModelerEventListener",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateBOAKRVIPLMModelerEventListenerKRVDfuAnnotationSetDisplayPLMEventListener",
     ._MakeInstance = &MakeSetDisplayListener,
     ._Probe = false},
    {._Class = "ProbeItemComment",
     ._Interface = "KRVIProbeItem",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVIProbeItemProbeItemComment",
     ._MakeInstance = &Make<ProbeItemComment>,
     ._Probe = true},
    {._Class = "ProbeItemURL",
     ._Interface = "KRVIProbeItem",
     ._ExtendedTypes = {},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVIProbeItemProbeItemURL",
     ._MakeInstance = &Make<ProbeItemURL>,
     ._Probe = true},
    {._Class = "ProbeHeaderSpecialize",
     ._Interface = "KRVIProbeSpecialize",
     ._ExtendedTypes = {"KRVTPSInheritedFromDrwHeader"},
     ._Kind = KRVClassKind::HeaderExtension,
     ._Creator = "CreateBOAKRVIProbeSpecializeProbeHeaderSpecialize",
     ._MakeInstance = nullptr,
     ._Probe = true},
    {._Class = "ProbeServices",
     ._Interface = "KRVIProbeItem",
     ._ExtendedTypes = {"ProbeServices"},
     ._Kind = KRVClassKind::Ordinary,
     ._Creator = "CreateTIEKRVIProbeItemProbeServices",
     ._MakeInstance = &CreateProbeServices,
     ._Probe = true},
};

// The names here are the ones the host instantiates by. The display controller is the only row
// with a _Remove function, because its object outlives the release of the test's reference.
const std::vector<ComponentEntry> kComponents = {
    {._Name = "KRVTPSCaptureServicesBase",
     ._Interface = "KRVITPSCaptureServices",
     ._Class = "KRVTPSCaptureServicesBase",
     ._Probe = false},
    {._Name = "KRVDfuAnnotSetDisplayCtrl",
     ._Interface = "KRVI3DMAnnotSetDisplayCtrl",
     ._Class = "KRVDfuAnnotationSetDisplayController",
     ._Probe = false,
     ._Remove = &KRVDfuAnnotationSetDisplayController::Remove},
    {._Name = "KRVTPSClippingPlaneServices",
     ._Interface = "KRVITPSClippingPlaneServices",
     ._Class = "KRVTPSClippingPlaneServices",
     ._Probe = false},
    {._Name = "KRVTPSServicesBBase",
     ._Interface = "KRVIMBXServicesB",
     ._Class = "KRVTPSServicesBBase",
     ._Probe = false},
    {._Name = "ProbeServices",
     ._Interface = "KRVIProbeItem",
     ._Class = "ProbeServices",
     ._Probe = true},
};

// A name no row uses. Asking for it shows that an object refuses what it does not implement and
// does not simply answer everything.
constexpr KRVInterfaceId kNotImplemented{"KRVINotImplementedByTheLibrary"};

// True when `function` is code of the library (not of the host or of this test).
bool InLibrary(const void* function) {
  // dladdr tells which loaded module holds an address, so the origin of a factory is known without
  // calling it.
  Dl_info info{};
  if (!dladdr(function, &info) || !info.dli_fname) return false;
  // A part of the file name is enough, so the directory and any suffix do not matter. If the
  // library is renamed this text must follow, or its entries would all count as foreign and the
  // completeness test would skip them.
  return std::string_view(info.dli_fname).find("libKRVDfcBase") != std::string_view::npos;
}

// This looks at the framework in the descriptor and not at where the code lies. The probes are
// described by the library's builder, so they pass here although InLibrary is false for their
// factories.
bool IsLibraryClass(const KRVBaseUnknown& object) {
  return std::string(object.GetMetaObject().Framework()) == KRVTPSBrowserUIBaseFramework;
}

// A host object of late type `type`: a command header for the headers' type, a model object
// otherwise.
KRVBaseUnknown_var MakeHost(const std::string& type) {
  if (type == KRVDfcMetaClass::SpecializedHeaderType) {
    auto header = KRVCommandHeader_var::Adopt(new KRVCommandHeader("ProbeHdr", "Lib", "Cmd"));
    // The extension lookup goes by late type, so the header is found as a specialized one only
    // after this call.
    header->SetLateType(type.c_str());
    return KRVBaseUnknown_var(header);
  }
  return KRVBaseUnknown_var(KRVStandInObject::Create("Probe", type));
}

// The class whose object answers `iid` for `object`, or "" when none does.
std::string AnsweringClass(KRVBaseUnknown* object, const char* iid) {
  // The pointer starts out non-null on purpose. A refused query has to set it to null, and the
  // check below would notice if it were left as it was.
  void* answer = &answer;
  if (FAILED(object->QueryInterface(KRVInterfaceId{iid}, &answer)) || !answer) {
    EXPECT_EQ(answer, nullptr);
    return "";
  }
  // The name is copied into a string before the release, because the release may destroy the
  // object that answered.
  std::string name = static_cast<KRVBaseUnknown*>(answer)->IsA();
  KRVReleaseInterface(answer);
  return name;
}

// Every host type a row names, and types no row names: where rows must not answer. A row's
// own class name is left out: a model object of that late type would be an impostor.
std::set<std::string> EveryProbedType() {
  std::set<std::string> types = {"KRVTPSSubNode", "KRVTPSLightTPS", "KRVStandInProbe", "KRVnull"};
  for (const ExtensionEntry& e : kExtensions)
    types.insert(e._ExtendedTypes.begin(), e._ExtendedTypes.end());
  // The names are erased in a second loop, after all the insertions. In a single loop a later row
  // could bring back a class name that an earlier one had removed, as components list themselves
  // among their extended types.
  for (const ExtensionEntry& e : kExtensions) types.erase(e._Class);
  return types;
}

void PrintTo(const CommandEntry& e, std::ostream* os) {
  *os << e._Key;
}
void PrintTo(const ExtensionEntry& e, std::ostream* os) {
  *os << e._Class << "/" << e._Interface;
}
void PrintTo(const ComponentEntry& e, std::ostream* os) {
  *os << e._Name;
}

// The count is taken at the start of each test and compared at its end, so objects that were alive
// before do not matter.
class RegistrationTest : public ::testing::Test {
 protected:
  // The main window is made on first use and kept: every test starts without it, and what a
  // command handed to the frame (a dialog) goes at the end.
  void SetUp() override {
    // The reset comes before the count. Otherwise a main window left from earlier would be in the
    // baseline and gone at the end, and the two numbers would differ.
    KRVApplicationFrame::Reset();
    _Baseline = KRVLiveObjectCount();
  }
  void TearDown() override {
    // Objects waiting for delayed destruction still count as alive, so they are destroyed before
    // the comparison.
    KRVFrmDelayedDestruction::Run();
    KRVApplicationFrame::Reset();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  long _Baseline = KRVLiveObjectCount();
};

class CommandTableTest : public RegistrationTest,
                         public ::testing::WithParamInterface<CommandEntry> {};

// Goes from the key to the factory, from the factory to its exported symbol and then to the object
// it makes. Rows that may not be created stop after the lookup.
TEST_P(CommandTableTest, ResolvesByNameToTheExportedFactoryOfItsClass) {
  const CommandEntry& e = GetParam();
  KRVCommandFactory factory = KRVCommandDictionary::Find(e._Key);
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(InLibrary(reinterpret_cast<void*>(factory)), !e._Probe);
  if (!e._Probe) {
    std::string symbol = KRVCommandDictionary::FactoryName(e._Key);
    // The exported symbol has to be the very function in the dictionary. Probe factories are left
    // out, since they lie in an unnamed namespace and are not exported.
    EXPECT_EQ(reinterpret_cast<void*>(factory), dlsym(RTLD_DEFAULT, symbol.c_str()));
  }
  if (!e._Create) return;

  int argument = 0;
  // The factory has to make an object with a null argument and with a real pointer alike. The
  // integer serves only as a valid address.
  for (void* arg : {static_cast<void*>(nullptr), static_cast<void*>(&argument)}) {
    // Adopt takes over the reference that the factory returns without adding one, so the object
    // goes at the end of each pass.
    auto object = KRVBaseUnknown_var::Adopt(factory(arg));
    ASSERT_TRUE(object);
    if (!e._OwnDescriptor) {
      // Such a command shares the descriptor of KRVStateCommand, which the equal addresses show.
      // Its key is therefore found in the command name and not in the class name, and the checks
      // below do not apply to it.
      EXPECT_EQ(&object->GetMetaObject(), &KRVStateCommand::MetaObject());
      EXPECT_TRUE(object->IsAKindOf("KRVStateCommand"));
      KRVVar<KRVCommand> command(object);
      ASSERT_TRUE(command);
      EXPECT_EQ(command->GetName(), e._Key);
      continue;
    }
    EXPECT_STREQ(object->IsA(), e._Key);
    EXPECT_TRUE(object->IsAKindOf(e._Key));
    EXPECT_TRUE(object->IsAKindOf(e._Base));
    EXPECT_TRUE(object->ClassId() == KRVInterfaceId{e._Key});
    const KRVMetaObject& meta = object->GetMetaObject();
    EXPECT_EQ(&meta, &object->GetMetaObject());  // one cached descriptor
    EXPECT_EQ(meta.Kind(), KRVClassKind::Ordinary);
    // KRVnull is the late type of a class that extends nothing.
    EXPECT_STREQ(meta.LateType(), "KRVnull");
    EXPECT_TRUE(IsLibraryClass(*object));
    // Checks both directions: a command has to answer KRVCommand, and an object that is not a
    // command must not.
    EXPECT_EQ(static_cast<bool>(KRVVar<KRVCommand>(object)), e._Command);

    // Nothing the library does not implement, and none of the interfaces of the classes that
    // extend nothing: those answer for objects of their own class only.
    EXPECT_EQ(AnsweringClass(object.get(), kNotImplemented.Name().data()), "");
    for (const ExtensionEntry& x : kExtensions) {
      if (!x._ExtendedTypes.empty()) continue;
      EXPECT_EQ(AnsweringClass(object.get(), x._Interface), "") << x._Interface;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Library, CommandTableTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param._Key); });

TEST_F(RegistrationTest, ASingletonRowIsCheckedWithoutCreatingIt) {
  EXPECT_EQ(g_ManagerCreations, 0);
}

class ExtensionTableTest : public RegistrationTest,
                           public ::testing::WithParamInterface<ExtensionEntry> {};

// Checks the dictionary entries first and the behaviour of real objects after that, both where the
// class should answer and where it should not.
TEST_P(ExtensionTableTest, AnswersItsInterfaceWhereTheTableSaysAndNowhereElse) {
  const ExtensionEntry& e = GetParam();
  const bool extendsNothing = e._ExtendedTypes.empty();
  // A class that extends nothing is entered under its own class name.
  const std::vector<std::string> keys =
      extendsNothing ? std::vector<std::string>{e._Class} : e._ExtendedTypes;

  // All the entries are gone through, because a lookup by key returns a single entry and would not
  // show one too many. A class attached twice to the same type makes this list longer than the
  // expected one.
  std::vector<std::string> attached;
  for (const KRVExtensionDictionary::Entry& entry : KRVExtensionDictionary::Entries())
    if (entry._Interface == e._Interface &&
        entry._pImplementation->ClassName() == std::string_view(e._Class))
      attached.push_back(entry._LateType);
  EXPECT_EQ(attached, keys);

  for (const std::string& key : keys) {
    const KRVExtensionDictionary::Entry* entry = KRVExtensionDictionary::Find(key, e._Interface);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(entry->_CreatorName, e._Creator);
    EXPECT_EQ(entry->_pImplementation->Kind(), e._Kind);
    EXPECT_STREQ(entry->_pImplementation->Framework(), KRVTPSBrowserUIBaseFramework);
    EXPECT_EQ(InLibrary(reinterpret_cast<void*>(entry->_Creator)), !e._Probe);
    // A class that extends nothing has KRVnull as its late type in the descriptor, although the
    // dictionary files it under its class name. The two must not be confused when a row is added.
    EXPECT_EQ(entry->_pImplementation->LateTypes(),
              extendsNothing ? std::vector<std::string>{"KRVnull"} : e._ExtendedTypes);
  }

  if (e._MakeInstance) {
    // An object of the class itself: one that extends nothing, or a component extended under
    // its own late type.
    auto instance = KRVBaseUnknown_var::Adopt(e._MakeInstance());
    // The answer has to report the name of the class in the row, also when a tie stands in
    // between.
    EXPECT_EQ(AnsweringClass(instance.get(), e._Interface), e._Class);
    EXPECT_EQ(AnsweringClass(instance.get(), kNotImplemented.Name().data()), "");
  } else {
    ASSERT_FALSE(extendsNothing) << "a class that extends nothing needs an instance";
    for (const std::string& type : e._ExtendedTypes) {
      // The host is a plain object that has only its late type in common with the real one, so the
      // answer can come only from the extension dictionary.
      KRVBaseUnknown_var host = MakeHost(type);
      EXPECT_EQ(AnsweringClass(host.get(), e._Interface), e._Class) << type;
      EXPECT_EQ(AnsweringClass(host.get(), kNotImplemented.Name().data()), "") << type;
    }
  }
  // Nowhere else: no object of another type gets this class's answer.
  for (const std::string& type : EveryProbedType()) {
    if (std::find(keys.begin(), keys.end(), type) != keys.end()) continue;
    // The comparison is with the class name and not with an empty answer, because another class
    // may serve the same interface for that type. KRVIDriClippingFactory is answered by one class
    // for captures and by another for KRVTPSLightView.
    EXPECT_NE(AnsweringClass(MakeHost(type).get(), e._Interface), e._Class) << type;
  }
  if (e._ExtendedTypes == std::vector<std::string>{KRVDfcMetaClass::SpecializedHeaderType}) {
    // An ordinary header is not specialized.
    auto header = KRVCommandHeader_var::Adopt(new KRVCommandHeader("PlainHdr", "Lib", "Cmd"));
    EXPECT_EQ(AnsweringClass(header.get(), e._Interface), "");
  }
}

// The class name alone would not be unique, since KRV3DMTooltipItemURL has two rows, so the
// interface is added to the test name.
INSTANTIATE_TEST_SUITE_P(Library, ExtensionTableTest, ::testing::ValuesIn(kExtensions),
                         [](const auto& info) {
                           return std::string(info.param._Class) + "_" + info.param._Interface;
                         });

class ComponentTableTest : public RegistrationTest,
                           public ::testing::WithParamInterface<ComponentEntry> {};

// Each component is instantiated twice: once with the interface of its row, which must succeed,
// and once with one it does not have, which must fail and leave nothing behind.
TEST_P(ComponentTableTest, InstantiatesByNameOnlyWithTheInterfacesItImplements) {
  const ComponentEntry& e = GetParam();
  EXPECT_EQ(InLibrary(reinterpret_cast<void*>(KRVComponentRegistry::Find(e._Name))), !e._Probe);
  void* component = nullptr;
  ASSERT_EQ(KRVInstantiateComponent(e._Name, KRVInterfaceId{e._Interface}, &component), S_OK);
  ASSERT_NE(component, nullptr);
  auto* object = static_cast<KRVBaseUnknown*>(component);
  EXPECT_STREQ(object->IsA(), e._Class);
  // A component's late type is its own class name.
  EXPECT_STREQ(object->GetLateType(), e._Class);
  EXPECT_TRUE(IsLibraryClass(*object));
  KRVReleaseInterface(component);

  // Starts out non-null, so the check below shows that the refused call really set it to null.
  void* none = &component;
  EXPECT_EQ(KRVInstantiateComponent(e._Name, kNotImplemented, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  // Comes last, since the refused call above may create the one object of the process again. Left
  // alive, it would raise the live count in TearDown.
  if (e._Remove) e._Remove();
}

INSTANTIATE_TEST_SUITE_P(Library, ComponentTableTest, ::testing::ValuesIn(kComponents),
                         [](const auto& info) { return std::string(info.param._Name); });

// Every entry the library put into the host's dictionaries has its row above; told by where
// the factory's code lies, so nothing is created for it.
TEST_F(RegistrationTest, EveryLibraryEntryIsInTheTables) {
  for (const auto& [name, factory] : KRVCommandDictionary::Table().Entries()) {
    // Entries of the host and of the probes are passed over, so only the library's own need a row.
    if (!InLibrary(reinterpret_cast<void*>(factory))) continue;
    EXPECT_TRUE(std::any_of(kCommands.begin(), kCommands.end(), [&](const CommandEntry& e) {
      return name == e._Key;
    })) << name;
  }
  for (const KRVExtensionDictionary::Entry& entry : KRVExtensionDictionary::Entries()) {
    if (!InLibrary(reinterpret_cast<void*>(entry._Creator))) continue;
    EXPECT_TRUE(std::any_of(kExtensions.begin(), kExtensions.end(),
                            [&](const ExtensionEntry& e) {
                              // The class and the interface both have to match. A class that gains
                              // a second interface therefore needs a second row, even though its
                              // name is already in the table.
                              return entry._pImplementation->ClassName() ==
                                         std::string_view(e._Class) &&
                                     entry._Interface == e._Interface;
                            }))
        << entry._pImplementation->ClassName() << " " << entry._Interface;
  }
  // Only the registered name is compared here; the class behind it is checked by the component
  // table test.
  for (const auto& [name, creator] : KRVComponentRegistry::Table().Entries()) {
    if (!InLibrary(reinterpret_cast<void*>(creator))) continue;
    EXPECT_TRUE(std::any_of(kComponents.begin(), kComponents.end(), [&](const ComponentEntry& e) {
      return name == e._Name;
    })) << name;
  }
}

// The annotation sketch interface is the library's: its identifier is exported data that other
// modules find by name, and its descriptor names the framework.
TEST_F(RegistrationTest, TheSketchInterfaceIsExportedWithItsIdentifier) {
  const void* exported = dlsym(RTLD_DEFAULT, "IID_KRVIDfuAnnotationSketch");
  ASSERT_NE(exported, nullptr);
  // Equal addresses mean that a module looking the symbol up by name and code that refers to it
  // directly use the same object, not two copies with equal contents.
  EXPECT_EQ(exported, static_cast<const void*>(&IID_KRVIDfuAnnotationSketch));
  EXPECT_TRUE(IID_KRVIDfuAnnotationSketch == KRVInterfaceId{"KRVIDfuAnnotationSketch"});
  const KRVMetaObject& meta = KRVIDfuAnnotationSketch::MetaObject();
  EXPECT_EQ(meta.ClassName(), std::string_view("KRVIDfuAnnotationSketch"));
  EXPECT_STREQ(meta.Framework(), KRVTPSBrowserUIBaseFramework);
}

}  // namespace
