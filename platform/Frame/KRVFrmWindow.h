#pragma once

#include "KRVFrmEditor.h"
#include "KRVVizViewer.h"

// A window of the frame's layout: the editor it shows and its viewer. The review module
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
  KRVFrmEditor* GetEditor() const { return _pEditor.get(); }

  KRVBaseUnknown* GetAppliedClipping() const { return _pClipping.get(); }
  KRVBaseUnknown* GetAppliedFilter() const { return _pFilter.get(); }
  // The window holds a reference on what is applied; null removes it.
  void SetAppliedClipping(KRVBaseUnknown* clipping);
  void SetAppliedFilter(KRVBaseUnknown* filter);

 private:
  std::string _Name;
  KRVVizViewer_var _pViewer;
  KRVFrmEditor_var _pEditor;
  KRVBaseUnknown_var _pClipping;
  KRVBaseUnknown_var _pFilter;
};

using KRVFrmWindow_var = KRVVar<KRVFrmWindow>;
