/*
 * Walks a path from leaf to root, multiplying each element's placement into the caller's
 * transformation.
 */
#include "KRVDbrPathElementToolbox.h"

#include "KRVIPLMNavEntityPosition.h"

HRESULT KRVDbrPathElementToolbox::GetMechPartToContextTransfo(
    KRVPathElement* path, KRVMathTransformation& transformation) {
  if (!path) return E_INVALIDARG;
  for (int i = path->GetSize() - 1; i >= 0; --i) {
    KRVMathTransformation placement;
    KRVIPLMNavEntityPosition_var entity((*path)[i]);
    if (entity && FAILED(entity->GetPosition(placement))) placement = KRVMathTransformation();
    // Multiplies on the left: a path {A, B} gives A * B * the incoming value, which is not reset
    // first.
    transformation = placement * transformation;
  }
  return S_OK;
}
