/*
 * Answers mode queries from four process-wide flags and finds the stream of a set. The static
 * setters write the flags and the query methods read them back, so a change is seen at once by
 * every instance. Only the stream lookup depends on the object passed in and is journaled.
 */
#include "KRVStandInMBXPLMServices.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"

namespace {
bool g_LightMode = false;
bool g_FullHighlight = false;
bool g_BalloonsActivated = false;
bool g_LightFilterAllowed = false;
}  // namespace

const KRVMetaObject& KRVStandInMBXPLMServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInMBXPLMServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInMBXPLMServices::Create() {
  return new KRVStandInMBXPLMServices;
}

// Both flags are written on each call: SetFlags(true, false) turns light mode on and also turns
// full highlight off if it was on.
void KRVStandInMBXPLMServices::SetFlags(bool lightMode, bool fullHighlight) {
  g_LightMode = lightMode;
  g_FullHighlight = fullHighlight;
}

HRESULT KRVStandInMBXPLMServices::IsLightMode(bool& lightMode) {
  lightMode = g_LightMode;
  return S_OK;
}

HRESULT KRVStandInMBXPLMServices::IsLightFullHighlight(bool& fullHighlight) {
  fullHighlight = g_FullHighlight;
  return S_OK;
}

void KRVStandInMBXPLMServices::SetLightFilterAllowed(bool allowed) {
  g_LightFilterAllowed = allowed;
}

HRESULT KRVStandInMBXPLMServices::IsLightFilterAllowed(bool& allowed) {
  allowed = g_LightFilterAllowed;
  return S_OK;
}

void KRVStandInMBXPLMServices::SetBalloonsActivated(bool activated) {
  g_BalloonsActivated = activated;
}

HRESULT KRVStandInMBXPLMServices::AreBalloonsActivated(bool& activated) {
  activated = g_BalloonsActivated;
  return S_OK;
}

HRESULT KRVStandInMBXPLMServices::GetSetStream(KRVBaseUnknown* set, KRVBaseUnknown_var& stream) {
  KRVJournal::Record("GetSetStream", "MBX 62", KRVStandInAnswers::NameOf(set));
  // Cleared before the checks, so the caller never keeps an old stream after a failure.
  stream = nullptr;
  const KRVStandInObject* model = KRVStandInObject::From(set);
  if (!model) return E_INVALIDARG;
  if (model->Fails("GetSetStream")) return E_FAIL;
  stream = KRVBaseUnknown_var(model->First("Stream"));
  // A set without a stream is a valid case: S_FALSE with a null stream, distinct from E_FAIL for a
  // set told to fail.
  return stream ? S_OK : S_FALSE;
}
