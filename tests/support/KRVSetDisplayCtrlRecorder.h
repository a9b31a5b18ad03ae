/*
 * Replaces a registered component with a double that logs its calls for a test to compare. The
 * registration hands out controllers through Create, and these reach the living recorder through
 * the static pointer behind Current, since Create takes no argument that could carry it. Calls and
 * the last provider thus collect in the recorder, whichever controller received them.
 */
#pragma once

#include <string>
#include <vector>

#include "KRV3DMTooltipProvider.h"
#include "KRVComponentRegistry.h"
#include "KRVI3DMAnnotSetDisplayCtrl.h"
#include "KRVViewer.h"

// A recording double of the annotation set display controller: while a recorder lives, the
// component "KRVDfuAnnotSetDisplayCtrl" is an object that records each call as
// "<operation> <visualization viewer's name>" and keeps the last provider shown.
class KRVSetDisplayCtrlRecorder {
 public:
  KRVSetDisplayCtrlRecorder() : _Registration(KRVI3DMAnnotSetDisplayCtrl::ComponentName, &Create) {
    Current() = this;
  }
  // A controller that outlives the recorder then finds null and answers E_UNEXPECTED instead of
  // writing to a destroyed object.
  ~KRVSetDisplayCtrlRecorder() { Current() = nullptr; }
  KRVSetDisplayCtrlRecorder(const KRVSetDisplayCtrlRecorder&) = delete;
  KRVSetDisplayCtrlRecorder& operator=(const KRVSetDisplayCtrlRecorder&) = delete;

  std::vector<std::string> _Calls;
  KRVVar<KRV3DMTooltipProvider> _pShown;

 private:
  class Controller final : public KRVI3DMAnnotSetDisplayCtrl {
   public:
    static const KRVMetaObject& MetaObject() {
      static const KRVMetaObject meta = KRVMetaObject::Class(
          "KRVSetDisplayCtrlRecorder", KRVBaseUnknown::MetaObject(), "KRVLibraryTests");
      return meta;
    }
    const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

    // KRVI3DMAnnotSetDisplayCtrl
    HRESULT AddWorkshop(const KRVString& name) override {
      // This line carries the workshop's name, not a viewer's.
      return Record("AddWorkshop " + name.Std());
    }
    HRESULT ShowTooltip(KRVViewer* viewer, KRV3DMTooltipProvider* provider) override {
      // Hiding or closing leaves this provider in place, so a test can still inspect it
      // afterwards.
      if (Current()) Current()->_pShown = KRVVar<KRV3DMTooltipProvider>(provider);
      return Record("ShowTooltip " + NameOf(viewer));
    }
    HRESULT HideTooltip(KRVViewer* viewer) override {
      return Record("HideTooltip " + NameOf(viewer));
    }
    HRESULT CloseTooltip(KRVViewer* viewer) override {
      return Record("CloseTooltip " + NameOf(viewer));
    }

   private:
    static std::string NameOf(KRVViewer* viewer) {
      if (!viewer) return "null";
      // A null viewer gives "null" and one without a visualization viewer "-", as in "HideTooltip
      // -".
      return viewer->GetVizViewer() ? viewer->GetVizViewer()->GetName() : "-";
    }
    static HRESULT Record(std::string call) {
      if (!Current()) return E_UNEXPECTED;
      Current()->_Calls.push_back(std::move(call));
      return S_OK;
    }
  };

  // There is one slot for the process, so recorders must not overlap: a second would take over the
  // calls, and its end would leave the first without any.
  static KRVSetDisplayCtrlRecorder*& Current() {
    static KRVSetDisplayCtrlRecorder* current = nullptr;
    return current;
  }
  static KRVBaseUnknown* Create() { return new Controller; }

  KRVComponentRegistration _Registration;
};
