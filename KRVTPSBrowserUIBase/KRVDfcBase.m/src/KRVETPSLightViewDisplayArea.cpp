// The area of its plane that a light view covers: the area stored with the view, or, when none
// is stored, the area computed from the view (an extraction view: from its associated views and
// its contour).
#include <algorithm>
#include <cmath>
#include <memory>

#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuModelList.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVIDlrDisplayArea.h"
#include "KRVITPSExtractionView.h"
#include "KRVITPSLightView.h"
#include "KRVITPSView.h"

namespace {

constexpr const char* kClassName = "KRVETPSLightViewDisplayArea";
// Minimum x, minimum y, maximum x, maximum y: the same order in which GetDisplayArea fills its
// rectangle.
constexpr double kPreset[4] = {-10.0, -10.0, 10.0, 10.0};
// Corners closer than this leave the preset rectangle.
constexpr double kMinimumDiagonal = 0.001;

// The bounding box of 2D points.
struct Box {
  KRVMathPoint2D _Minimum, _Maximum;
  // While this is true the two corners hold no meaningful box; the first point sets both, so the
  // box does not stretch to some starting value such as the origin.
  bool _Empty = true;

  void Add(const KRVMathPoint2D& p) {
    if (_Empty) {
      _Minimum = _Maximum = p;
      _Empty = false;
      return;
    }
    // Each coordinate is compared separately: adding (1, 5) and then (4, 2) gives a minimum of (1,
    // 2) and a maximum of (4, 5), neither of which is an added point.
    _Minimum = {std::min(_Minimum._X, p._X), std::min(_Minimum._Y, p._Y)};
    _Maximum = {std::max(_Maximum._X, p._X), std::max(_Maximum._Y, p._Y)};
  }
};

class KRVETPSLightViewDisplayArea final : public KRVExtension<KRVIDlrDisplayArea> {
 public:
  using KRVExtension::KRVExtension;

  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta = KRVDfcMetaClass::TypeExtension(
        kClassName, KRVBaseUnknown::MetaObject(), {"KRVTPSLightView"});
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVIDlrDisplayArea
  HRESULT GetDisplayArea(KRVPathElement* path, unsigned char option, double rectangle[4]) override;

 private:
  HRESULT ExtractionArea(KRVITPSExtractionView* extraction, KRVMathPoint2D& minimum,
                         KRVMathPoint2D& maximum) const;
};

// The path and the option have no effect on the result. The rectangle must have room for four
// values.
HRESULT KRVETPSLightViewDisplayArea::GetDisplayArea(KRVPathElement*, unsigned char,
                                                    double rectangle[4]) {
  // Written before anything can fail, so the caller finds a usable rectangle even after
  // E_UNEXPECTED.
  std::copy(std::begin(kPreset), std::end(kPreset), rectangle);
  KRVITPSLightView_var lightView(GetExtendedObject());
  if (!KRVDfuCheckHandler(lightView)) return E_UNEXPECTED;
  KRVMathPoint2D minimum, maximum;
  double width = 0.0, height = 0.0;
  HRESULT hr = lightView->GetStoredDisplayArea(minimum, width, height);
  if (!KRVDfuCheckBool(SUCCEEDED(hr))) return E_UNEXPECTED;
  // S_FALSE passes the success test above and means that no area is stored, so it has to be told
  // apart from S_OK here.
  if (hr == S_FALSE) {
    KRVITPSView_var view(GetExtendedObject());
    if (!KRVDfuCheckHandler(view)) return E_UNEXPECTED;
    if (KRVITPSExtractionView_var extraction(GetExtendedObject()); extraction) {
      if (FAILED(ExtractionArea(extraction.get(), minimum, maximum))) return E_UNEXPECTED;
    } else {
      // Unlike a failed ExtractionArea, a failure here does not end the method; the diagonal test
      // below still decides what is written.
      KRVDfuCheckBool(SUCCEEDED(view->GetAreaCorners(minimum, maximum)));
    }
  } else {
    // The stored form is a corner with a size: corner (2, 3), width 5 and height 4 give the
    // opposite corner (7, 7).
    maximum = {minimum._X + width, minimum._Y + height};
  }
  // A diagonal is used so that an area thin in one direction still counts: 5 by 0 replaces the
  // preset, while two equal corners leave it.
  if (std::hypot(maximum._X - minimum._X, maximum._Y - minimum._Y) > kMinimumDiagonal) {
    rectangle[0] = minimum._X;
    rectangle[1] = minimum._Y;
    rectangle[2] = maximum._X;
    rectangle[3] = maximum._Y;
  }
  return S_OK;
}

// Builds one box in one reference plane from the associated views' corners and the contour points.
// The outputs are written only on success.
HRESULT KRVETPSLightViewDisplayArea::ExtractionArea(KRVITPSExtractionView* extraction,
                                                    KRVMathPoint2D& minimum,
                                                    KRVMathPoint2D& maximum) const {
  Box box;
  std::unique_ptr<KRVMathPlane> reference;
  KRVITPSList* rawAssociated = nullptr;
  extraction->GetAssociatedViews(&rawAssociated);
  auto associated = KRVVar<KRVITPSList>::Adopt(rawAssociated);
  // Corners of the associated views, evaluated in their planes, seen in the reference plane
  // (the first associated view's).
  KRVDfuModelList::ForEach(associated.get(), [&](unsigned int, const KRVBaseUnknown_var& item) {
    KRVITPSView_var view(item.get());
    if (!KRVDfuCheckHandler(view)) return true;
    KRVMathPoint2D corners[2];
    KRVMathPlane* rawPlane = nullptr;
    const bool cornersRead = SUCCEEDED(view->GetAreaCorners(corners[0], corners[1]));
    view->GetPlane(&rawPlane);
    // The plane is owned from here on, so it is freed even when the checks below skip the view.
    std::unique_ptr<KRVMathPlane> plane(rawPlane);
    if (!KRVDfuCheckBool(cornersRead) || !KRVDfuCheckPointer(rawPlane)) return true;
    // The first view that passes the checks supplies the reference plane. It is copied because its
    // plane is destroyed when this callback returns, while later views still project into it.
    if (!reference) reference = std::make_unique<KRVMathPlane>(*plane);
    // Corners are 2D coordinates of their own plane, so they are turned into space points first
    // and then projected; adding them directly would mix coordinate systems.
    for (const KRVMathPoint2D& corner : corners)
      box.Add(reference->Project(plane->Evaluate(corner._X, corner._Y)));
    return true;
  });

  KRVList1<KRVMathPoint*> points;
  KRVMathPlane contourPlane;
  extraction->GetPoints(points);
  extraction->GetPlane(contourPlane);
  std::vector<std::unique_ptr<KRVMathPoint>> owned;
  // Ownership is taken before the count is tested, so the points are freed on the failure path
  // too.
  for (KRVMathPoint* point : points) owned.emplace_back(point);
  // Two points are required even when associated views have already filled the box; the fallback
  // below reads the first two entries.
  if (!KRVDfuCheckBool(points.Size() >= 2)) return E_UNEXPECTED;
  // Without a usable associated view, the contour defines the plane: points (1, 2, 0) and (4, 2,
  // 0) give origin (1, 2, 0) and direction (3, 0, 0). A null first point is replaced by a default
  // point, and a null second one by the x direction.
  if (!reference) {
    const KRVMathPoint origin = owned[0] ? *owned[0] : KRVMathPoint();
    const KRVMathVector direction = owned[1] ? *owned[1] - origin : KRVMathVector(1.0, 0.0, 0.0);
    reference = std::make_unique<KRVMathPlane>();
    reference->Set(origin, direction, contourPlane.GetNormal());
  }
  // Null points counted towards the minimum of two above, but they add nothing to the box.
  for (const std::unique_ptr<KRVMathPoint>& point : owned)
    if (KRVDfuCheckPointer(point.get())) box.Add(reference->Project(*point));
  minimum = box._Minimum;
  maximum = box._Maximum;
  return S_OK;
}

KRVBaseUnknown* CreateBOAKRVIDlrDisplayAreaKRVETPSLightViewDisplayArea(KRVBaseUnknown* object) {
  return KRVDfcCreate<KRVETPSLightViewDisplayArea>(object);
}

const KRVExtensionRegistration g_Registration(
    KRVETPSLightViewDisplayArea::MetaObject(), KRVIDlrDisplayArea::Iid().Name(),
    "CreateBOAKRVIDlrDisplayAreaKRVETPSLightViewDisplayArea",
    &CreateBOAKRVIDlrDisplayAreaKRVETPSLightViewDisplayArea);

}  // namespace
