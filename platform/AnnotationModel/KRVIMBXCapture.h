#pragma once

#include "KRVITPSList.h"
#include "KRVITPSSet.h"
#include "KRVListValKRVBaseUnknown_var.h"

// A capture: its annotations, views, sub-captures and constructed geometries; its camera,
// active view, view mode and clipping flag; its set; whether it is current ("Current").
class KRVIMBXCapture : public KRVInterface<KRVIMBXCapture> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXCapture"}; }
  // Each list operation answers a new list, or E_FAIL when the capture does not give it.
  virtual HRESULT GetAnnotations(KRVITPSList** annotations) = 0;
  virtual HRESULT GetViews(KRVITPSList** views) = 0;
  virtual HRESULT GetSubCaptures(KRVITPSList** captures) = 0;
  virtual HRESULT GetGeometries(KRVITPSList** geometries) = 0;
  // S_FALSE and null when the capture has no camera / no active view.
  virtual HRESULT GetCamera(KRVBaseUnknown** camera) = 0;
  virtual HRESULT GetActiveView(KRVBaseUnknown** view) = 0;
  virtual HRESULT GetViewMode(int& mode) = 0;
  virtual HRESULT GetClipping(bool& clipping) = 0;
  virtual HRESULT GetSet(KRVITPSSet** set) = 0;
  // Makes the capture one of the current captures of its set, or not.
  virtual HRESULT SetCurrent(bool current) = 0;
  // Its annotation sketches (a new list).
  virtual HRESULT GetAnnotationSketches(KRVITPSList** sketches) = 0;
  // Whether it records a view mode, and records one.
  virtual HRESULT HasViewMode(bool& recorded) = 0;
  virtual HRESULT SetViewMode(int mode) = 0;
  // 1 when it records an active view, else 0.
  virtual HRESULT HasActiveView(int& recorded) = 0;
  // Its product context: the context mode (2: only the linked objects are hidden), the linked
  // objects of mode 2 (appended), whether representations take part, whether it stores a
  // favorite context, whether it has external links.
  virtual HRESULT GetContextMode(int& mode) = 0;
  virtual HRESULT GetLinkedObjects(KRVListValKRVBaseUnknown_var& objects) = 0;
  virtual HRESULT GetRepresentationContextFlag(bool& flag) = 0;
  virtual HRESULT HasFavoriteContext(bool& favorite) = 0;
  virtual HRESULT GetExternalLinksFlag(bool& flag) = 0;
  // Whether it has an associated view (the view it was captured from, apart from its active
  // view), and that view (S_FALSE and null when none).
  virtual HRESULT HasAssociatedView(bool& associated) = 0;
  virtual HRESULT GetAssociatedView(KRVBaseUnknown** view) = 0;
};

using KRVIMBXCapture_var = KRVVar<KRVIMBXCapture>;
