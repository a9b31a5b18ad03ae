#pragma once

#include "KRVITPSSet.h"
#include "KRVPathElementAgent.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// What the five light-set display commands share (enable display, disable display, hide all,
// show, show all): each waits for one light set to be picked, or takes the first object of the
// current selection when it starts, finds the annotation set behind it and acts once. They emit
// no diagnostics and always end after one pick. None has a class descriptor of its own: the
// host sees them as state commands named after their class.
class KRV_DFC_API KRVTPSLightSetCommand : public KRVStateCommand {
 public:
  // Starts as the base does, then gives the first selected path, when there is one, to the
  // agent and makes it accept, so that the transition fires at once.
  KRVStatusChangeRC Activate(KRVCommand* fromClient, KRVNotification* notification) override;
  // One state, "pSelectionState", with the agent "LightSetAgent" on light sets and one
  // transition to the end.
  void BuildGraph() override;

  KRVTPSLightSetCommand(const KRVTPSLightSetCommand&) = delete;
  KRVTPSLightSetCommand& operator=(const KRVTPSLightSetCommand&) = delete;

 protected:
  // Takes over `services` (an acquired interface pointer, or null); reads the three light
  // flags of the PLM services once.
  KRVTPSLightSetCommand(const char* name, KRVBaseUnknown* services);
  // Hands the agent to the delayed destruction and releases the services.
  ~KRVTPSLightSetCommand() override;

  // The annotation UI services from the update manager, or null when there is no manager or
  // it gives none.
  static KRVBaseUnknown* ObtainUIServices();
  // The light display services (MBX component 71), or null.
  static KRVBaseUnknown* ObtainLightDisplay();

  // The command's own step, on the annotation set the pick resolved to (never null).
  virtual void Act(KRVITPSSet* set) = 0;

  // The step of enable and disable display: an annotation set (KRVIMBXSet) through the display
  // facet services when the refinement switch is on; else, with the UI services, its display
  // set and refreshed twice, then the update manager's lists rebuilt.
  void SwitchSetDisplay(KRVITPSSet* set, bool enable);

  // The services the constructor obtained, as the interface they were obtained for.
  template <class I>
  I* Services() const {
    return static_cast<I*>(_piServices);
  }

 private:
  // The transition's action: the light-mode gate, then the set behind the agent's element.
  bool ApplyToPick(void* data);
  // The set of the element: itself, an annotation's, a view's, a note's; null when none.
  static KRVITPSSet_var ResolveSet(KRVBaseUnknown* element);

  KRVPathElementAgent* _pSelAgent;
  KRVBaseUnknown* _piServices;
  bool _lightMode, _balloonsActivated, _lightFullHighlight;
};
