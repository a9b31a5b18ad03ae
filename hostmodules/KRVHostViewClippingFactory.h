#pragma once

#include "KRVEMBXViewClippingFactoryAdapt.h"
#include "KRVHostModules.h"

// The review module's clipping of a standard annotation view ("KRVTPSView"), the host's own
// extension derived from the library's view clipping: the section through the view's plane,
// capped, when the host has no capping operator, by the 3D representation that draws the view
// (none when the view is not represented). Component 45 maps a view to the object carrying its
// clipping factory; a standard view carries its own.
class KRV_HOSTMODULES_API KRVHostViewClippingFactory final
    : public KRVEMBXViewClippingFactoryAdapt {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVHostViewClippingFactory(KRVBaseUnknown* view);

  // KRVEMBXViewClippingFactoryAdapt
  // S_OK with the view's 3D representation, or with null when it has none.
  HRESULT GetCappingRep(KRVRep** rep) override;

 protected:
  ~KRVHostViewClippingFactory() override;
};
