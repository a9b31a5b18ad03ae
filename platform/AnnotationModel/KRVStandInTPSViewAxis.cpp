#include "KRVStandInTPSViewAxis.h"

namespace {
KRVMathTransformation g_Transformation;
}  // namespace

const KRVMetaObject& KRVStandInTPSViewAxis::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInTPSViewAxis", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInTPSViewAxis::Create() {
  return new KRVStandInTPSViewAxis;
}

void KRVStandInTPSViewAxis::SetTransformation(const KRVMathTransformation& transformation) {
  g_Transformation = transformation;
}

HRESULT KRVStandInTPSViewAxis::GetTransformation(KRVMathTransformation& transformation) {
  transformation = g_Transformation;
  return S_OK;
}
