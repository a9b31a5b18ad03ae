/*
 * Each component row makes a fresh component through Instantiate, calls it through its interface
 * or its adapter, and writes what comes back into the ask by name. The HRESULT returned is the
 * status of the ask: calls that report one pass it on, the others end with S_OK. The browser row
 * calls a static function and needs no component. The table is a static, and the registration
 * defined after it makes its rows reachable by key.
 */
#include <optional>

#include "KRVComponentRegistry.h"
#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVIMBXServicesB.h"
#include "KRVIMBXSet.h"
#include "KRVINavigateObject.h"
#include "KRVTPSCmdBrowser.h"
#include "KRVTPSServicesBAdapt.h"

// What the annotation application asks its services B (the component "KRVTPSServicesBBase",
// instantiated for each call as the application does), and the graphic reset of the browser
// commands.
namespace {

using Type = KRVHostAskRow::Argument::Type;

// Names the component to instantiate and also begins the row keys, as in
// "KRVTPSServicesBBase::PrepareVisu".
constexpr const char* kComponent = "KRVTPSServicesBBase";

// The component's implementation: its interface for what the interface offers, the exported
// adapter for the rest.
struct Services {
  KRVIMBXServicesB_var _pInterface;
  // Points into the implementation behind _pInterface and holds no reference of its own, so it is
  // valid only while _pInterface is held.
  KRVTPSServicesBAdapt* _pAdapt = nullptr;
};

// The component as the application instantiates it; none, answered E_NOINTERFACE, without
// its adapter.
std::optional<Services> Instantiate(HRESULT& status) {
  // Starts engaged with both pointers null; an empty optional on return is what OfComponent takes
  // as "no component".
  std::optional<Services> services(std::in_place);
  KRVIMBXServicesB* raw = nullptr;
  // After a failure the out pointer is not relied on, so nothing is adopted below.
  if (FAILED(KRVInstantiateComponent(kComponent, &raw))) raw = nullptr;
  // Takes over the reference the instantiation gave, so no separate release of raw is needed.
  services->_pInterface = KRVIMBXServicesB_var::Adopt(raw);
  if (services->_pInterface)
    services->_pAdapt = dynamic_cast<KRVTPSServicesBAdapt*>(services->_pInterface->GetImpl());
  // Reached both when the instantiation failed and when the implementation is not the adapter;
  // either way the ask answers E_NOINTERFACE, not the status of the instantiation.
  if (!services->_pAdapt) {
    status = E_NOINTERFACE;
    // Also lets go of the interface when only the adapter was missing.
    services.reset();
  }
  return services;
}

using NLS = HRESULT (KRVIMBXServicesB::*)(const KRVBaseUnknown*, KRVUnicodeString&);

// The operation is a template argument, not a member, because OfComponent makes a new Call{} for
// each ask and would lose any stored state.
template <NLS Operation>
struct NameOf {
  HRESULT operator()(Services& s, KRVHostAskCall& ask) const {
    KRVUnicodeString name;
    const HRESULT hr = (s._pInterface.get()->*Operation)(ask.Object("object"), name);
    // A failed call answers null, which keeps it apart from a name that is merely empty.
    ask.Answer("name", SUCCEEDED(hr) ? nlohmann::json(name.Std()) : nlohmann::json(nullptr));
    return hr;
  }
};

// The lambdas must capture nothing: OfComponent uses only their type and default-constructs it
// inside a plain function pointer.
const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "ApplyDesignModeIfSetting", {},
        "prepares the visualization, leaves design mode and refreshes the annotations; answers "
        "result",
        [](Services& s, KRVHostAskCall& ask) {
          // The value returned goes into the answer only; it does not change the status of the
          // ask.
          ask.Answer("result", s._pInterface->ApplyDesignModeIfSetting());
          return S_OK;
        }),
    KRVHostAskRow::OfComponent<Instantiate>(kComponent, "GetExtendedServices", {},
                                            "the implementation's own services; answers services",
                                            [](Services& s, KRVHostAskCall& ask) {
                                              ask.Answer("services",
                                                         s._pInterface->GetExtendedServices());
                                              return S_OK;
                                            }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "DeconnectAllVisuLinks", {{"set", Type::Object, "the annotation set"}},
        "cuts the visualization links of the set, its annotations and their first TTRS",
        [](Services& s, KRVHostAskCall& ask) {
          // Queries the object for its set interface; an object without it gives a null set, which
          // is passed on as it is.
          KRVIMBXSet_var set(ask.Object("set"));
          s._pAdapt->DeconnectAllVisuLinks(set.get());
          return S_OK;
        }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "GetProductDocument", {}, "the document the services know; answers document",
        [](Services& s, KRVHostAskCall& ask) {
          // Only the presence of a document is told, as a fixed text or null.
          ask.Answer("document", s._pAdapt->GetProductDocument() != nullptr
                                     ? nlohmann::json("a document")
                                     : nlohmann::json(nullptr));
          return S_OK;
        }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "ActivateVisu", {},
        "switches the global annotation display on; answers activated (0 without a set or an "
        "update manager)",
        [](Services& s, KRVHostAskCall& ask) {
          // The cast makes the answer a JSON number.
          ask.Answer("activated", static_cast<int>(s._pAdapt->ActivateVisu()));
          return S_OK;
        }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "DeActivateVisu", {},
        "switches the global annotation display off; every filter goes",
        [](Services& s, KRVHostAskCall&) {
          s._pAdapt->DeActivateVisu();
          return S_OK;
        }),
    KRVHostAskRow::OfComponent<Instantiate>(kComponent, "PrepareVisu", {},
                                            "prepares the visualization",
                                            [](Services& s, KRVHostAskCall&) {
                                              s._pAdapt->PrepareVisu();
                                              return S_OK;
                                            }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "GetProductToDesignMode", {{"node", Type::Object, "the product to start from"}},
        "the products from the node down that hold no annotation set below them; answers "
        "products",
        [](Services& s, KRVHostAskCall& ask) {
          KRVINavigateObject_var node(ask.Object("node"));
          // Stays null if the call hands out no list; a list that is handed out belongs to this
          // row.
          KRVListValKRVBaseUnknown_var* products = nullptr;
          const HRESULT hr = s._pAdapt->GetProductToDesignMode(node.get(), &products);
          // No list is answered as an empty array, so only the status tells a failure from an
          // empty result. The delete has to come after this, since the list is read here.
          ask.Answer("products", products ? *products : KRVListValKRVBaseUnknown_var());
          delete products;
          return hr;
        }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "GetInternalList", {},
        "the internal filter list; answers size (null without a list)",
        [](Services& s, KRVHostAskCall& ask) {
          KRVRawCollPV* list = s._pInterface->GetInternalList();
          // An empty list answers 0, no list answers null.
          ask.Answer("size", list ? nlohmann::json(list->Size()) : nlohmann::json(nullptr));
          return S_OK;
        }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "SetInternalList",
        {{"list", Type::Bool, "true: a new empty list; false: none", false}},
        "holds a new empty list, or none; the list held before is deleted",
        [](Services& s, KRVHostAskCall& ask) {
          // An argument left out reads as false, so asking without "list" removes the list just as
          // false does. The services take ownership of the new one.
          return s._pInterface->SetInternalList(ask.Bool("list") ? new KRVRawCollPV : nullptr);
        }),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "GetNLSType", {{"object", Type::Object, "the annotation"}},
        "the display name of its type; answers name", NameOf<&KRVIMBXServicesB::GetNLSType>{}),
    KRVHostAskRow::OfComponent<Instantiate>(kComponent, "GetNLSSuperType",
                                            {{"object", Type::Object, "the annotation"}},
                                            "the display name of its supertype; answers name",
                                            NameOf<&KRVIMBXServicesB::GetNLSSuperType>{}),
    KRVHostAskRow::OfComponent<Instantiate>(
        kComponent, "GetNLSIcon", {{"object", Type::Object, "the annotation"}},
        "the icon of its type; answers name", NameOf<&KRVIMBXServicesB::GetNLSIcon>{}),
    KRVHostAskRow::OfClass(
        "KRVTPSCmdBrowser", "InitTPSGProperties", {},
        "every annotation of the update manager whose graphic state is not 1 gets 1",
        [](KRVHostAskCall&) {
          KRVTPSCmdBrowser::InitTPSGProperties();
          return S_OK;
        }),
};

// Has to follow kRows: statics of one file are initialized in order and destroyed in reverse, so
// the rows exist when they are entered and still exist when they are removed. The registry keeps
// pointers into the vector, which therefore must not change after this.
const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
