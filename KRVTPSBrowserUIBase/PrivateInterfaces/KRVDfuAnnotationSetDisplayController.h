#pragma once

#include "KRVBaseUnknown_WR.h"
#include "KRVI3DMAnnotSetDisplayCtrl.h"
#include "KRVListValKRVString.h"
#include "KRVTPSBrowserUIBase.h"

class KRVDfuAnnotationSetDisplayPLMEventListener;
class KRVDfuTooltipController;
class KRVEventSubscriber;
class KRVNotification;
class KRVVidFraDialogBox;

// In refinement mode, shows the annotation sets of the product the user works on only inside
// the workshops and workbenches registered with it: it switches the workbench-display switch of
// the sets under the current PLM object on when the user enters one and off when the user
// leaves, and, while inside, switches on the sets of set managers a PLM commit brings. It starts
// and stops the tooltip controller as the user moves between workshops, and owns the tooltip
// boxes: one floating box per viewer, showing a tooltip provider next to the pointer.
//
// One object for the process, created by the name "KRVDfuAnnotSetDisplayCtrl" (none outside
// refinement mode); every operation works on it, whatever object it is called on, and answers
// S_OK doing nothing outside refinement mode. Idle until the first name is registered, then
// watching the editor events of the current layout and the access changes of the frame.
class KRV_DFC_API KRVDfuAnnotationSetDisplayController final : public KRVI3DMAnnotSetDisplayCtrl {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* ClassName = "KRVDfuAnnotationSetDisplayController";
  // Registering it also registers the 2D layout workshops, excluded and without tooltips.
  static constexpr const char* PartWorkshop = "PrtWks";
  static constexpr const char* LayoutWorkshops[] = {"KRV2DLMainWks",      "KRV2DLBackWks",
                                                    "KRV2DLDetailWks",    "KRV2DLBrowseWks",
                                                    "KRV2DLBrowseBckWks", "KRV2DLBrowseDetWks"};
  // The pointer's distance to the tooltip box, in pixels on both axes.
  static constexpr int TooltipOffset = 10;

  // The host reaches the process's controller through Create; any other object of the class
  // works on that one too.
  KRVDfuAnnotationSetDisplayController();

  // The creation function of "KRVDfuAnnotSetDisplayCtrl": the controller with one more
  // reference, created on the first call; null outside refinement mode, while it is being
  // destroyed, or when it cannot be created (reported).
  static KRVBaseUnknown* Create();
  // Lets the process's controller go (the library's unload; the end of a host session).
  static void Remove();

  // For the selection check header: outside refinement mode false; otherwise true unless the
  // controller exists and `name` is registered and not a workshop without tooltips.
  static bool IsExcludedWorkshop(const KRVString& name);

  // Sets the workbench-display switch of the sets directly under `root` to `display`, the last
  // set first, each refreshed and updated; a set lacking an interface is reported.
  static void SwitchSets(KRVBaseUnknown* root, bool display);

  // KRVI3DMAnnotSetDisplayCtrl
  HRESULT AddWorkshop(const KRVString& name) override;
  // S_FALSE when the provider has nothing to show. The viewer's box is filled again and moved
  // to the pointer, or made ("Tooltip", style 0x1E0, dialog type 0, life cycle 3).
  HRESULT ShowTooltip(KRVViewer* viewer, KRV3DMTooltipProvider* provider) override;
  HRESULT HideTooltip(KRVViewer* viewer) override;
  HRESULT CloseTooltip(KRVViewer* viewer) override;

 protected:
  ~KRVDfuAnnotationSetDisplayController() override;

 private:
  // The one callback of the five subscriptions: the access changes of the frame's dispatcher,
  // and the editor events of the layout, which its subscriber forwards with their identifier.
  static void OnFrameEvent(KRVBaseUnknown* client, const char* name, KRVNotification* notification,
                           void* data, int id);
  void ProcessFrameEvent(const char* name, KRVNotification* notification, int id);
  friend class KRVDfuSetDisplayEditorSubscriber;
  void SubscribeToAccessChanges();
  bool IsKeptCallback(int id) const;
  // The viewer's box, the last made first; entries of boxes that no longer exist are dropped.
  KRVVar<KRVVidFraDialogBox> FindTooltipBox(KRVViewer* viewer);

  KRVListValKRVString _Workshops;
  KRVListValKRVString _NoTooltipWorkshops;
  KRVList1<KRVBaseUnknown_WR> _TooltipBoxes;
  KRVDfuTooltipController* _pTooltipController = nullptr;
  KRVDfuAnnotationSetDisplayPLMEventListener* _pPLMListener = nullptr;
  int _AccessChangedCB = 0;
  int _EditorDeactivatedCB = 0;
  int _EditorActivatedCB = 0;
  int _UIActiveToBeChangedCB = 0;
  int _UIActiveChangedCB = 0;
  // Subscribes to the editor events for this object (the layout's callback manager takes event
  // subscribers); owned.
  KRVEventSubscriber* _pEditorSubscriber = nullptr;
};
