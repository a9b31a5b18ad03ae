/*
 * Offers two independent operations on element paths: one joins the start of a given path to the
 * lower part of an object's own path, with the annotation set as the joint, the other accumulates
 * placements along a path.
 */
#include "KRVDfuPathElementToolbox.h"

#include "KRVDfuAssert.h"
#include "KRVIBuildPath.h"
#include "KRVIPLMNavEntityPosition.h"
#include "KRVITPSSet.h"

HRESULT KRVDfuPathElementToolbox::ExtractPathElementByPass(KRVBaseUnknown* object,
                                                           KRVPathElement* path,
                                                           KRVPathElement** result) {
  if (!KRVDfuCheckPointer(object) || !KRVDfuCheckPointer(path) || !KRVDfuCheckPointer(result))
    return E_UNEXPECTED;
  *result = nullptr;
  // Built into a handle and handed over only when complete: a failure leaves no partial path.
  KRVPathElement_var through =
      KRVPathElement_var::Adopt(path->GetSubPath(KRVITPSSet::Iid().Name()));
  if (!KRVDfuCheckHandler(through)) return E_UNEXPECTED;
  KRVIBuildPath_var builder(object);
  if (!KRVDfuCheckHandler(builder)) return E_UNEXPECTED;
  KRVPathElement* rawBuilt = nullptr;
  if (FAILED(builder->BuildPath(path, &rawBuilt))) rawBuilt = nullptr;
  KRVPathElement_var built = KRVPathElement_var::Adopt(rawBuilt);
  if (!KRVDfuCheckHandler(built)) return E_UNEXPECTED;

  // The annotation set nearest the object in its own path, then what lies below it.
  int set = -1;
  // Scanned from the end, so the lowest set wins: with built = [P, S1, S2, V, A], set becomes 2
  // and only V and A are appended.
  for (int i = built->GetSize() - 1; i >= 0 && set < 0; --i)
    if (KRVITPSSet_var((*built)[i])) set = i;
  if (!KRVDfuCheckBool(set >= 0)) return E_UNEXPECTED;
  for (int i = set + 1; i < built->GetSize(); ++i) through->AddChildElement((*built)[i]);
  *result = through.Detach();
  return S_OK;
}

HRESULT KRVDfuPathElementToolbox::GetMechPartToContextTransfo(
    KRVPathElement* path, KRVMathTransformation& transformation) {
  if (!KRVDfuCheckPointer(path)) return E_UNEXPECTED;
  // Goes from leaf to root and multiplies on the left: for [P0, P1] the result is P0 * P1 *
  // transformation. The incoming value takes part, so the caller must initialize it.
  for (int i = path->GetSize() - 1; i >= 0; --i) {
    KRVIPLMNavEntityPosition_var entity((*path)[i]);
    KRVMathTransformation placement;
    // A failed call may have changed placement, so it is reset to the default that an element
    // without the interface also contributes.
    if (entity && FAILED(entity->GetPosition(placement))) placement = KRVMathTransformation();
    transformation = placement * transformation;
  }
  return S_OK;
}
