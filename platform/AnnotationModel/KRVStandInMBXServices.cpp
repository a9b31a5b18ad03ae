#include "KRVStandInMBXServices.h"

#include <sstream>

#include "KRVJournal.h"

namespace {
double g_LengthFactor = 1.0;
double g_AngleFactor = 1.0;
}  // namespace

const KRVMetaObject& KRVStandInMBXServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInMBXServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInMBXServices::Create() {
  return new KRVStandInMBXServices;
}

void KRVStandInMBXServices::SetConversionFactors(double length, double angle) {
  g_LengthFactor = length;
  g_AngleFactor = angle;
}

HRESULT KRVStandInMBXServices::ConvertToleranceValues(double& length, double& angle) {
  std::ostringstream args;
  args << length << "," << angle;
  KRVJournal::Record("ConvertToleranceValues", "MBX 0", args.str());
  length *= g_LengthFactor;
  angle *= g_AngleFactor;
  return S_OK;
}
