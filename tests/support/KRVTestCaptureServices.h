#pragma once

#include <string>

#include "KRVJournal.h"
#include "KRVStandInScene.h"
#include "KRVTPSCaptureServicesAdapt.h"

// Capture services for tests: the adapter with every operation it leaves to an implementation
// journaled as a step ("CaptureStep", operation, arguments), so that a test sees the order of
// a display and what each step was given. A product-context request can be queued from inside
// the filter (flag 0), and the step can commit as a caller would.
class KRVTestCaptureServices final : public KRVTPSCaptureServicesAdapt {
 public:
  static KRVVar<KRVTestCaptureServices> Create() {
    return KRVVar<KRVTestCaptureServices>::Adopt(new KRVTestCaptureServices);
  }

  // An object the product-context step hides; null for none.
  KRVBaseUnknown_var _pContextObject;
  // Whether the product-context step calls CommitModification itself.
  bool _CommitInContext = false;
  // The path the filter's product-context step was given, as scene names.
  std::string _ContextPath;

  bool LightMode() const { return _lightMode; }
  // The view-activation outcome flags, in their order of declaration.
  std::string ViewFlags() const {
    return std::to_string(_optionOfSettingCtrl) + std::to_string(_activeViewChanged) +
           std::to_string(_previousViewUnset) + std::to_string(_captureViewUnset);
  }

  // KRVITPSCaptureServices
  HRESULT UpdateAfterUndo() override { return Step("UpdateAfterUndo"); }
  HRESULT ApplyCaptureViewMode(KRVIMBXCapture* capture, unsigned char store) override {
    return Step("ApplyCaptureViewMode", Name(capture) + "," + std::to_string(store));
  }
  HRESULT ApplyCaptureProductContext(KRVPathElement* capturePath, CaptureStatus& status,
                                     unsigned char) override {
    _ContextPath.clear();
    for (const KRVBaseUnknown_var& element : capturePath->Elements())
      _ContextPath += (_ContextPath.empty() ? "" : "/") + KRVStandInScene::NameOf(element);
    if (_pContextObject) AddShowNoShowRequest(_pContextObject, KRVNoShowAttr, 0);
    if (_CommitInContext) CommitModification();
    return Step("ApplyCaptureProductContext");
  }
  HRESULT SetCurrentCapture(KRVIMBXCapture* capture) override {
    return Step("SetCurrentCapture", Name(capture));
  }
  HRESULT GetCaptureContextOccurrence(KRVPathElement*, KRVIPLMNavRepReference_var&,
                                      KRVBaseUnknown_var&, CaptureStatus&) override {
    return Step("GetCaptureContextOccurrence");
  }
  HRESULT HidePartInstancesAndBodies(KRVPathElement*, CaptureStatus&) override {
    return Step("HidePartInstancesAndBodies");
  }
  HRESULT MirrorAnnotationSet(KRVIMBXCapture* capture, KRV3DViewpoint&) override {
    return Step("MirrorAnnotationSet", Name(capture));
  }
  HRESULT GetCaptureFavoriteContext(KRVBaseUnknown_var&, KRVBaseUnknown_var&,
                                    KRVBaseUnknown_var&) override {
    return Step("GetCaptureFavoriteContext");
  }

 private:
  KRVTestCaptureServices() = default;
  ~KRVTestCaptureServices() override = default;

  static std::string Name(KRVBaseUnknown* object) { return KRVStandInScene::NameOf(object); }
  static HRESULT Step(const std::string& operation, const std::string& arguments = "") {
    KRVJournal::Record("CaptureStep", operation, arguments);
    return S_OK;
  }
};
