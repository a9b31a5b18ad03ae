#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVTPSCommandCSO.h"

// What the annotation workbench asks of the selection controller when it starts (the controller
// made, then the short help of the current viewer hooked), and what the activate-and-display
// toolbox tells it when a view is activated.
namespace {

constexpr const char* kOf = "KRVTPSCommandCSO";

const std::vector<KRVHostAskRow> kRows = {
    KRVHostAskRow::OfClass(kOf, "Init", {},
                           "makes the selection controller if there is none; answers nothing",
                           [](KRVHostAskCall&) {
                             KRVTPSCommandCSO::Init();
                             return S_OK;
                           }),
    KRVHostAskRow::OfClass(
        kOf, "AddShortHelpCD", {},
        "hooks the short help of the current window's viewer (outside refinement mode a "
        "rest on an annotation shows its links and comments there, or a light annotation's "
        "tooltip after 800 ms); answers nothing",
        [](KRVHostAskCall&) {
          KRVTPSCommandCSO* controller = KRVTPSCommandCSO::GetCommandCSO();
          if (!controller) return E_FAIL;
          controller->AddShortHelpCD();
          return S_OK;
        }),
    KRVHostAskRow::OfClass(
        kOf, "ViewActivated", {},
        "a view was activated: with the header \"KRVDfcActiveViewSectioningHdr\" and the "
        "switch \"CheckActiveViewSectioning_\" + workbench on, the window is sectioned by the "
        "part's active view unless a view or capture is selected; off, its sectioning is "
        "taken off; answers nothing but its status",
        [](KRVHostAskCall&) { return KRVTPSCommandCSO::ViewActivated(); }),
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
