/*
 * Collects the cameras of a set's captures into three parallel collections owned by the caller.
 * Captures without a usable camera are dropped first; each one left then adds its camera, its
 * annotation list and its view list, in capture order.
 */
#include "KRVStandInV4CaptureServices.h"

#include <string>

#include "KRVICamera.h"
#include "KRVJournal.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"

const KRVMetaObject& KRVStandInV4CaptureServices::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInV4CaptureServices", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInV4CaptureServices::Create() {
  return new KRVStandInV4CaptureServices;
}

namespace {
KRVListValKRVBaseUnknown_var* ListOf(const std::vector<KRVBaseUnknown_var>& objects) {
  auto* list = new KRVListValKRVBaseUnknown_var;
  // Nothing here deletes the list; its pointer goes into the caller's collection.
  for (const KRVBaseUnknown_var& object : objects) list->Append(object);
  return list;
}
}  // namespace

HRESULT KRVStandInV4CaptureServices::GetCameras(KRVBaseUnknown* set, unsigned char flag,
                                                KRVRawCollPV* cameras, KRVRawCollPV* annotations,
                                                KRVRawCollPV* others) {
  KRVStandInObject* owner = KRVStandInObject::From(set);
  if (!owner || !cameras || !annotations || !others) return E_INVALIDARG;
  KRVJournal::Record("GetCameras", owner->Name(), std::to_string(flag));
  if (owner->Fails("GetCameras")) return E_FAIL;
  std::vector<KRVStandInObject*> captures;
  // Filtering comes before the loop below so that the count of missing lists applies only to
  // captures that have a camera.
  for (const KRVBaseUnknown_var& capture : owner->Related(KRVStandInRole::Captures))
    if (KRVStandInObject* c = KRVStandInObject::From(capture.get()))
      if (KRVICamera_var(c->First(KRVStandInRole::Camera))) captures.push_back(c);
  const int missing = static_cast<int>(owner->Value("Cameras.ListsMissing").value_or(0.0));
  for (size_t i = 0; i < captures.size(); ++i) {
    KRVICamera* camera = nullptr;
    KRVQuery(captures[i]->First(KRVStandInRole::Camera), &camera);
    cameras->Append(camera);
    // With 3 captures and 1 missing, the values compared are 3, 2 and 1, so only the last list is
    // left out and earlier indexes still match their cameras.
    if (static_cast<int>(captures.size() - i) > missing)
      annotations->Append(ListOf(captures[i]->Related(KRVStandInRole::Annotations)));
    others->Append(ListOf(captures[i]->Related(KRVStandInRole::Views)));
  }
  return S_OK;
}
