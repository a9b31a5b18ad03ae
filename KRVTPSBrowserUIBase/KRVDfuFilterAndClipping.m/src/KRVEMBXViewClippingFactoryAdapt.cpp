/*
 * Builds the clipping of a view from a cutting plane, an optional contour and a section type. An
 * extraction view supplies its own plane, points and direction, while another view supplies only
 * its plane. The plane is then moved into the context of the given path and capping is set up,
 * through the capping operator if it can be created and otherwise through a representation.
 */
#include "KRVEMBXViewClippingFactoryAdapt.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "KRVDbrClipping.h"
#include "KRVDbrFilterAndClippingController.h"
#include "KRVDbrPathElementToolbox.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVIDriCappingOperator.h"
#include "KRVIPLMNavOccurrence.h"
#include "KRVIPrtPart.h"
#include "KRVITPSExtractionView.h"
#include "KRVITPSView.h"
#include "KRVRep.h"

namespace {

constexpr int kCappingSetting = 1;

// The section type of a view: 1 for an extraction view and for views of types 1 and 2.
int SectionTypeOf(KRVITPSView* view, bool extraction) {
  // An extraction view is not asked for its type. For the others, a type that cannot be read gives
  // 0, like any type besides 1 and 2.
  if (extraction) return 1;
  int type = 0;
  if (FAILED(view->GetViewType(type))) return 0;
  return type == 1 || type == 2 ? 1 : 0;
}

// The path capping works in: a copy of `context` without a leading document, cut after its
// product occurrence or, failing that, after its part; empty when it has neither.
KRVPathElement_var CappingContext(KRVPathElement* context) {
  std::vector<KRVBaseUnknown_var> elements = context->Elements();
  if (!elements.empty() && elements.front() && elements.front()->IsAKindOf("KRVDocument"))
    elements.erase(elements.begin());
  auto copy = KRVPathElement_var::Adopt(new KRVPathElement(std::move(elements)));
  // The occurrence is looked for first, and the part only if there is none. The sub-path found is
  // adopted, so it is released with the returned handle.
  KRVPathElement* cut = copy->GetSubPath(KRVIPLMNavOccurrence::Iid().Name());
  if (!cut) cut = copy->GetSubPath(KRVIPrtPart::Iid().Name());
  // An empty path is returned instead of null, so the caller can pass on the result without a
  // test.
  if (!KRVDfuCheckPointer(cut)) return KRVPathElement_var::Adopt(new KRVPathElement);
  return KRVPathElement_var::Adopt(cut);
}

}  // namespace

const KRVMetaObject& KRVEMBXViewClippingFactoryAdapt::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVEMBXViewClippingFactoryAdapt", KRVBaseUnknown::MetaObject());
  return meta;
}

KRVEMBXViewClippingFactoryAdapt::KRVEMBXViewClippingFactoryAdapt(KRVBaseUnknown* extended)
    : KRVExtension(extended) {}

KRVEMBXViewClippingFactoryAdapt::~KRVEMBXViewClippingFactoryAdapt() = default;

// Both pointers are required. The result is set to null before anything else can fail, so an error
// after the argument check leaves no stale pointer with the caller. The section flag is ignored.
HRESULT KRVEMBXViewClippingFactoryAdapt::CreateClipping(KRVPathElement* iContext, unsigned char,
                                                        KRVIDriClipping** oClipping) {
  if (!KRVDfuCheckPointer(iContext) || !KRVDfuCheckPointer(oClipping)) return E_INVALIDARG;
  *oClipping = nullptr;
  KRVITPSView_var qiView(GetExtendedObject());
  if (!KRVDfuCheckPointer(qiView.get())) return E_FAIL;
  KRVITPSExtractionView_var extraction(GetExtendedObject());
  const int sectionType = SectionTypeOf(qiView.get(), static_cast<bool>(extraction));

  KRVMathPlane plane;
  // Stays empty for a view that is not an extraction view.
  std::vector<KRVMathPoint2D> contour;
  if (extraction) {
    bool reverse = false;
    extraction->GetReverseFlag(reverse);
    KRVList1<KRVMathPoint*> points;
    // Must come before the points are projected, since the contour is expressed in the coordinates
    // of this plane.
    extraction->GetPlane(plane);
    extraction->GetPoints(points);
    for (KRVMathPoint* raw : points) {
      // Each point taken from the list is owned here and freed at the end of its turn, including
      // when the loop moves on early.
      std::unique_ptr<KRVMathPoint> point(raw);
      if (!KRVDfuCheckPointer(point.get())) continue;
      contour.push_back(plane.Project(*point));
    }
    // With three or more points the order carries the direction, so a, b, c becomes c, b, a. With
    // fewer, negating one of the two plane directions turns the normal round.
    if (reverse) {
      // Too few points to turn round: the plane is flipped instead.
      if (contour.size() < 3)
        plane =
            KRVMathPlane(plane.GetOrigin(), -plane.GetFirstDirection(), plane.GetSecondDirection());
      else
        std::reverse(contour.begin(), contour.end());
    }
  } else {
    KRVMathPlane* pViewPlane = nullptr;
    // Reset on failure so that the owning pointer below never deletes an undefined address. The
    // plane is then copied, since the owned one is freed at the end of this branch.
    if (FAILED(qiView->GetPlane(&pViewPlane))) pViewPlane = nullptr;
    std::unique_ptr<KRVMathPlane> owned(pViewPlane);
    if (!KRVDfuCheckPointer(pViewPlane)) return E_FAIL;
    plane = *pViewPlane;
  }

  KRVMathTransformation toContext;
  KRVDbrPathElementToolbox::GetMechPartToContextTransfo(iContext, toContext);
  KRVPathElement_var srRootPath =
      KRVPathElement_var::Adopt(KRVDbrFilterAndClippingController::GetRootPath(iContext));
  if (!KRVDfuCheckPointer(srRootPath.get())) return E_FAIL;

  auto clipping = KRVVar<KRVDbrClipping>::Adopt(new KRVDbrClipping(srRootPath.get()));
  // Only the plane is transformed: the contour is two-dimensional in the plane's coordinates and
  // moves with it.
  clipping->SetCuttingDefinition(toContext * plane, contour, sectionType);
  KRVIDriCappingOperator_var cappingOperator(KRVCreateGenericObject("KRVDbcCappingOperator"));
  if (cappingOperator) {
    // On a copy: the caller's context stays whole.
    KRVPathElement_var cappingContext = CappingContext(iContext);
    clipping->SetCappingParameters(KRVDriCappingParameters(kCappingSetting, cappingContext.get()));
  } else {
    KRVRep* raw = nullptr;
    // Fallback when the operator cannot be created. The representation is adopted, so the local
    // handle gives up its reference on leaving the branch.
    GetCappingRep(&raw);
    KRVVar<KRVRep> rep = KRVVar<KRVRep>::Adopt(raw);
    clipping->SetCappingRep(rep.get());
  }
  // The caller receives the interface through the query, and its result is returned as is. The
  // local handle drops its own reference on return.
  return clipping->QueryInterface(KRVIDriClipping::Iid(), reinterpret_cast<void**>(oClipping));
}
