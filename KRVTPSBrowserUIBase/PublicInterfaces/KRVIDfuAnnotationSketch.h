#pragma once

#include "KRVTPSBrowserUIBase.h"
#include "KRVVar.h"

// An annotation sketch: a drawing laid in the plane of an annotation view, shown and hidden with
// the view's capture.
class KRV_DFC_API KRVIDfuAnnotationSketch : public KRVInterface<KRVIDfuAnnotationSketch> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDfuAnnotationSketch"}; }
  static const KRVMetaObject& MetaObject();

  // The view the sketch lies in: S_OK and a new reference, S_FALSE and null when none.
  virtual HRESULT GetView(KRVBaseUnknown** view) = 0;
  // Shows (1) or hides (0) the sketch.
  virtual HRESULT Show(unsigned char show) = 0;
  virtual HRESULT IsShown(unsigned char& shown) = 0;
};

// The identifier the host looks the interface up by.
KRV_DFC_API extern const KRVInterfaceId IID_KRVIDfuAnnotationSketch;

using KRVIDfuAnnotationSketch_var = KRVVar<KRVIDfuAnnotationSketch>;
