#pragma once

#include "KRVBaseUnknown_WR.h"
#include "KRVMathPlane.h"
#include "KRVPathElement.h"
#include "KRVTPSBrowserUIBase.h"

class KRVRep;
class KRVSettingRepository;
class KRVVizViewer;

// The clipping-plane services of the annotation application, created by name
// ("KRVTPSClippingPlaneServices") and seen through KRVITPSClippingPlaneServices by a tie. This
// library does no clipping here: only the activity query (GetActivity) and the refresh
// answer S_OK; every other operation answers E_FAIL. No operation touches its arguments.
class KRVTPSClippingPlaneServices : public KRVBaseUnknown {
 public:
  static constexpr const char* ComponentName = "KRVTPSClippingPlaneServices";
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSClippingPlaneServices();

  // KRVITPSClippingPlaneServices
  HRESULT CreatePlane(KRVPathElement* context);
  HRESULT GetActivity(int& active);
  HRESULT SetActivity(int active);
  HRESULT GetPlane(KRVMathPlane& plane);
  HRESULT SetPlane(const KRVMathPlane& plane);
  HRESULT GetPlaneRep(KRVRep** rep);
  HRESULT ShowPlane(int show);
  HRESULT MovePlane(const KRVMathVector& offset);
  HRESULT InvertPlane();
  HRESULT ApplyToViewer(KRVVizViewer* viewer);
  HRESULT Refresh();
  HRESULT GetCappingMode(int& mode);
  HRESULT SetCappingMode(int mode);

 protected:
  ~KRVTPSClippingPlaneServices() override;

 private:
  KRVBaseUnknown_WR _pPlaneRep;        // never filled by this class
  KRVSettingRepository* _pRepository;  // the host's; not released
  int _isActive;
};
