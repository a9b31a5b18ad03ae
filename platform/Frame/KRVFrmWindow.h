#pragma once

#include "KRVFrmEditor.h"
#include "KRVICamera.h"
#include "KRVViewer.h"

// A window of the frame's layout: the editor it shows and its viewer (the frame viewer over the
// visualization viewer it is built with; destroyed with the window). The review module
// applies a filter and a clipping to a window; the window keeps what is applied (null for none).
class KRV_PLATFORM_API KRVFrmWindow : public KRVInterface<KRVFrmWindow> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVFrmWindow"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVFrmWindow(const char* name, KRVVizViewer* viewer, KRVFrmEditor* editor);

  const std::string& GetName() const { return _Name; }
  // Borrowed; null when the window has none.
  KRVVizViewer* GetViewer() const { return _pViewer.get(); }
  // The window's frame viewer, whose visualization viewer is GetViewer(); borrowed, never null.
  KRVViewer* GetFrameViewer() const { return _pFrameViewer.get(); }
  KRVFrmEditor* GetEditor() const { return _pEditor.get(); }

  // Moves the window's 3D viewer to the camera's viewpoint ("ApplyCamera" in the journal, with
  // the camera's name); E_FAIL without a camera or a 3D viewer.
  HRESULT ApplyCamera(KRVICamera* camera);

  KRVBaseUnknown* GetAppliedClipping() const { return _pClipping.get(); }
  KRVBaseUnknown* GetAppliedFilter() const { return _pFilter.get(); }
  // The window holds a reference on what is applied; null removes it.
  void SetAppliedClipping(KRVBaseUnknown* clipping);
  void SetAppliedFilter(KRVBaseUnknown* filter);

 protected:
  ~KRVFrmWindow() override;

 private:
  std::string _Name;
  KRVVizViewer_var _pViewer;
  KRVViewer_var _pFrameViewer;
  KRVFrmEditor_var _pEditor;
  KRVBaseUnknown_var _pClipping;
  KRVBaseUnknown_var _pFilter;
};

using KRVFrmWindow_var = KRVVar<KRVFrmWindow>;
