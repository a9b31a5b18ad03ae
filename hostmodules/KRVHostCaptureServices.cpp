/*
 * Fills in the operations the adapter leaves to ordinary captures, most of them with fixed results
 * because such captures have nothing to show, hide or mirror. The real work is in
 * SetCurrentCapture, which goes from the capture to its set and then through the set's captures,
 * so that one of them ends up current. The registration at the end gives the component registry
 * the creator function, not an instance.
 */
#include "KRVHostCaptureServices.h"

#include "KRVComponentBase.h"
#include "KRVIMBXSet.h"
#include "KRVITPSSet.h"

const KRVMetaObject& KRVHostCaptureServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVHostCaptureServices", KRVTPSCaptureServicesAdapt::MetaObject(), "KRVHostModules");
  return meta;
}

// The constructor is private, so code outside the class gets an instance through this function.
KRVBaseUnknown* KRVHostCaptureServices::Create() {
  return new KRVHostCaptureServices;
}

HRESULT KRVHostCaptureServices::UpdateAfterUndo() {
  return S_OK;
}

HRESULT KRVHostCaptureServices::ApplyCaptureViewMode(KRVIMBXCapture* capture, unsigned char store) {
  return ApplyViewMode(capture, store);
}

HRESULT KRVHostCaptureServices::ApplyCaptureProductContext(KRVPathElement*, CaptureStatus& status,
                                                           unsigned char) {
  status = NoProblem;
  return S_OK;
}

HRESULT KRVHostCaptureServices::SetCurrentCapture(KRVIMBXCapture* capture) {
  if (!capture) return E_INVALIDARG;
  KRVITPSSet* rawSet = nullptr;
  // A failed call may leave anything in the pointer, so it is cleared before Adopt takes it over.
  if (FAILED(capture->GetSet(&rawSet))) rawSet = nullptr;
  // Adopt takes over the reference the getter handed out, which is why nothing is released by hand
  // in this method. A set that lacks KRVIMBXSet also gives null here, and the method then fails
  // before any capture has been changed.
  KRVIMBXSet_var set(KRVITPSSet_var::Adopt(rawSet));
  if (!set) return E_FAIL;
  KRVITPSList* rawCaptures = nullptr;
  if (FAILED(set->GetCaptures(&rawCaptures))) return E_FAIL;
  KRVITPSList_var captures = KRVITPSList_var::Adopt(rawCaptures);
  // Stays 0 when the set has no list, in which case the loop is skipped and the capture is still
  // made current.
  unsigned int count = 0;
  if (captures) captures->Count(count);
  for (unsigned int i = 0; i < count; ++i) {
    KRVBaseUnknown* item = nullptr;
    if (FAILED(captures->Item(i, &item))) continue;
    KRVIMBXCapture_var other(KRVBaseUnknown_var::Adopt(item));
    // Implementations are compared, not interface pointers, because one object can be reached
    // through different pointers. With captures A, B and C and B asked for, A and C are switched
    // off here and B is switched on after the loop.
    if (other && other->GetImpl() != capture->GetImpl()) other->SetCurrent(false);
  }
  return capture->SetCurrent(true);
}

HRESULT KRVHostCaptureServices::GetCaptureContextOccurrence(KRVPathElement*,
                                                            KRVIPLMNavRepReference_var&,
                                                            KRVBaseUnknown_var&,
                                                            CaptureStatus& status) {
  status = NoProblem;
  return E_NOTIMPL;
}

HRESULT KRVHostCaptureServices::HidePartInstancesAndBodies(KRVPathElement*, CaptureStatus& status) {
  status = NoProblem;
  return S_OK;
}

HRESULT KRVHostCaptureServices::MirrorAnnotationSet(KRVIMBXCapture*, KRV3DViewpoint&) {
  return S_FALSE;
}

HRESULT KRVHostCaptureServices::GetCaptureFavoriteContext(KRVBaseUnknown_var&, KRVBaseUnknown_var&,
                                                          KRVBaseUnknown_var&) {
  return E_NOTIMPL;
}

namespace {
const KRVComponentBaseRegistration g_Component(KRVComponentFamily::TPS,
                                               KRVTPSCaptureServicesComponent,
                                               &KRVHostCaptureServices::Create);
}  // namespace
