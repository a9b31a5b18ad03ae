#pragma once

#include <vector>

#include "KRVNotificationPublisher.h"
#include "KRVRepShortHelp.h"
#include "KRVVar.h"

class KRVViewer;

// A viewer of the visualization: what the user sees in a window. It knows where the pointer is,
// counts the redraws asked of it and publishes its events: VIEWER_UPDATE_MANIPULATOR (a
// KRVManipulatorNotification: which manipulator, what kind of event) and VIEWER_DESTROYED (the
// viewer that owns it goes away). It has a short help (KRVRepShortHelp), made when a state is
// first set, and publishes KRVRepShortHelp::SHORTHELP_PREACTIVATED before it shows.
class KRV_PLATFORM_API KRVVizViewer : public KRVInterface<KRVVizViewer> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVVizViewer"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* VIEWER_UPDATE_MANIPULATOR = "VIEWER_UPDATE_MANIPULATOR";
  static constexpr const char* VIEWER_DESTROYED = "VIEWER_DESTROYED";
  // What the viewer shows was updated.
  static constexpr const char* VIEWER_UPDATE = "VIEWER_UPDATE";

  explicit KRVVizViewer(const char* name = "Viewer") : _Name(name ? name : ""), _Publisher(_Name) {}
  const std::string& GetName() const { return _Name; }

  // The pointer position in the viewer, in pixels, x then y.
  void GetMousePosition(int& x, int& y) const {
    x = _MouseX;
    y = _MouseY;
  }
  // Redraws what the viewer shows.
  void Draw();
  int DrawCount() const { return _Draws; }

  // The temporary representations the viewer shows besides the model, each held once, in
  // the order added. Journal: "AddRep" and "RemoveRep" (viewer, representation's class);
  // removing one the viewer does not show changes nothing and answers false.
  void AddRep(KRVBaseUnknown* rep);
  bool RemoveRep(KRVBaseUnknown* rep);
  const std::vector<KRVBaseUnknown_var>& GetReps() const { return _Reps; }

  KRVNotificationPublisher& GetPublisher() { return _Publisher; }
  // The frame viewer this visualization viewer belongs to, or null; borrowed.
  KRVViewer* GetOwningViewer() const { return _pOwner; }

  // The short help with the state `state` (made on first use); borrowed.
  KRVRepShortHelp* SetShortHelpState(int state);
  // The short help, or null when no state was ever set; borrowed.
  KRVRepShortHelp* GetShortHelp() const { return _pShortHelp.get(); }
  // What the windowing system knows the viewer's drawing area by: stable for the viewer's life.
  void* GetDisplayHandle() { return this; }

  // Stand-in control: the pointer rests in the viewer and the short help is about to show:
  // what it showed is cleared and SHORTHELP_PREACTIVATED is sent ("PreactivateShortHelp",
  // viewer). Nothing without a short help.
  void PreactivateShortHelp();
  // Stand-in control: the user moves the pointer.
  void SetMousePosition(int x, int y) {
    _MouseX = x;
    _MouseY = y;
  }
  // Stand-in control: a manipulator event (kind: KRVManipulatorEventKind) on `manipulator`.
  void UpdateManipulator(KRVBaseUnknown* manipulator, int kind);

 private:
  friend class KRVViewer;

  std::string _Name;
  int _MouseX = 0, _MouseY = 0;
  int _Draws = 0;
  std::vector<KRVBaseUnknown_var> _Reps;
  KRVNotificationPublisher _Publisher;
  KRVViewer* _pOwner = nullptr;
  KRVRepShortHelp_var _pShortHelp;
};

using KRVVizViewer_var = KRVVar<KRVVizViewer>;
