/*
 * Reports three display modes held in process-wide flags that SetModes writes together and the
 * query methods copy out, with S_OK each time.
 */
#include "KRVStandInPLMServices.h"

namespace {
bool g_Light = false;
bool g_Balloons = false;
bool g_FullHighlight = false;
}  // namespace

const KRVMetaObject& KRVStandInPLMServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInPLMServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInPLMServices::Create() {
  return new KRVStandInPLMServices;
}

// All three modes are replaced at once, so a caller that wants to change one must pass the current
// values of the other two.
void KRVStandInPLMServices::SetModes(bool light, bool balloons, bool fullHighlight) {
  g_Light = light;
  g_Balloons = balloons;
  g_FullHighlight = fullHighlight;
}

HRESULT KRVStandInPLMServices::IsLightMode(bool& light) {
  light = g_Light;
  return S_OK;
}

HRESULT KRVStandInPLMServices::AreBalloonsActivated(bool& activated) {
  activated = g_Balloons;
  return S_OK;
}

HRESULT KRVStandInPLMServices::IsLightFullHighlight(bool& full) {
  full = g_FullHighlight;
  return S_OK;
}
