/*
 * Answers a camera's origin, sight, up and target from a copy of its viewpoint that Init takes.
 * Init has to succeed first; until then a query fails and leaves its output alone. Because the
 * queries read the copy, a later move of the camera does not show until Init is called again.
 */
#include "KRVStandInCaptureCamera.h"

#include "KRVJournal.h"

namespace {
KRVMathVector VectorOf(const KRV3DViewpoint::Vector& v) {
  return {v[0], v[1], v[2]};
}
}  // namespace

const KRVMetaObject& KRVStandInCaptureCamera::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInCaptureCamera", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInCaptureCamera::Create() {
  return new KRVStandInCaptureCamera;
}

HRESULT KRVStandInCaptureCamera::Init(KRVI3DCamera* camera, KRVPathElement* capturePath) {
  KRVJournal::Record("InitCaptureCamera", "MBX 74", capturePath ? "path" : "no path");
  // A null camera is refused after the journal entry and before any member changes, so an object
  // initialised earlier keeps answering its old viewpoint.
  if (!camera) return E_INVALIDARG;
  _Viewpoint = camera->GetViewpoint();
  _Initialised = true;
  return S_OK;
}

HRESULT KRVStandInCaptureCamera::GetOrigin(KRVMathPoint& origin) {
  if (!_Initialised) return E_FAIL;
  const KRV3DViewpoint::Vector& o = _Viewpoint.GetOrigin();
  origin = KRVMathPoint(o[0], o[1], o[2]);
  return S_OK;
}

HRESULT KRVStandInCaptureCamera::GetSight(KRVMathVector& sight) {
  if (!_Initialised) return E_FAIL;
  sight = VectorOf(_Viewpoint.GetSightDirection());
  return S_OK;
}

HRESULT KRVStandInCaptureCamera::GetUp(KRVMathVector& up) {
  if (!_Initialised) return E_FAIL;
  up = VectorOf(_Viewpoint.GetUpDirection());
  return S_OK;
}

HRESULT KRVStandInCaptureCamera::GetTarget(KRVMathPoint& target) {
  if (!_Initialised) return E_FAIL;
  const KRV3DViewpoint::Vector t = _Viewpoint.GetTarget();
  target = KRVMathPoint(t[0], t[1], t[2]);
  return S_OK;
}
