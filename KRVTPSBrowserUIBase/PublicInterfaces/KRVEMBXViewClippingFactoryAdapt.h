#pragma once

#include "KRVExtension.h"
#include "KRVIDriClippingFactory.h"
#include "KRVTPSBrowserUIBase.h"

class KRVRep;

// The review module's clipping of an annotation view: a section through the view's plane, in
// the coordinates of the displayed context, bounded by an extraction view's contour, capped by
// the host's capping operator when there is one, else by the capping representation the
// derived class gives. A module derives from it for its own kind of view.
class KRV_DFC_API KRVEMBXViewClippingFactoryAdapt : public KRVExtension<KRVIDriClippingFactory> {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVIDriClippingFactory
  // A new clipping on the root path of `context`; `withSection` is not used by views.
  // E_INVALIDARG without a context or an out pointer; E_FAIL when the object is no view, the
  // view gives no plane or the context no root path.
  HRESULT CreateClipping(KRVPathElement* context, unsigned char withSection,
                         KRVIDriClipping** clipping) override;

  // The representation that caps the cut when the host has no capping operator; `*rep` a new
  // reference or null.
  virtual HRESULT GetCappingRep(KRVRep** rep) = 0;

 protected:
  explicit KRVEMBXViewClippingFactoryAdapt(KRVBaseUnknown* extended);
  ~KRVEMBXViewClippingFactoryAdapt() override;
};
