#include "KRVHostAskCall.h"
#include "KRVHostAskRegistration.h"
#include "KRVTPSCommandCSO.h"

// What the annotation workbench asks of the selection controller when it starts (the controller
// made, then the short help of the current viewer hooked), and what the activate-and-display
// toolbox tells it when a view is activated.
namespace {

const std::vector<KRVHostAskRow> kRows = {
    {._Of = "KRVTPSCommandCSO",
     ._OfObject = false,
     ._Operation = "Init",
     ._Arguments = {},
     ._Doc = "makes the selection controller if there is none; answers nothing",
     ._Call =
         [](KRVHostAskCall&) {
           KRVTPSCommandCSO::Init();
           return S_OK;
         }},
    {._Of = "KRVTPSCommandCSO",
     ._OfObject = false,
     ._Operation = "AddShortHelpCD",
     ._Arguments = {},
     ._Doc = "hooks the short help of the current window's viewer (outside refinement mode a "
             "rest on an annotation shows its links and comments there, or a light annotation's "
             "tooltip after 800 ms); answers nothing",
     ._Call =
         [](KRVHostAskCall&) {
           KRVTPSCommandCSO* controller = KRVTPSCommandCSO::GetCommandCSO();
           if (!controller) return E_FAIL;
           controller->AddShortHelpCD();
           return S_OK;
         }},
    {._Of = "KRVTPSCommandCSO",
     ._OfObject = false,
     ._Operation = "ViewActivated",
     ._Arguments = {},
     ._Doc = "a view was activated: with the header \"KRVDfcActiveViewSectioningHdr\" and the "
             "switch \"CheckActiveViewSectioning_\" + workbench on, the window is sectioned by the "
             "part's active view unless a view or capture is selected; off, its sectioning is "
             "taken off; answers nothing but its status",
     ._Call = [](KRVHostAskCall&) { return KRVTPSCommandCSO::ViewActivated(); }},
};

const KRVHostAskRegistration g_Rows(kRows);

}  // namespace
