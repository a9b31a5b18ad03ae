/*
 * Looks up the features recorded for a face and appends them to the caller's list. Both queries
 * share AppendFeatures, whose number serves twice: it goes into the journal as it is, and its sign
 * decides the result. The father object is journaled but does not narrow the answer.
 */
#include "KRVStandInFeaturesBehindSurface.h"

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"

namespace {
// Appends the face's features; the number appended, or -1 for an object of no model.
int AppendFeatures(KRVBaseUnknown* surface, KRVListValKRVBaseUnknown_var& features) {
  const KRVStandInObject* model = KRVStandInObject::From(surface);
  // Keeps a surface outside the model (-1, answered as E_INVALIDARG) apart from a face without
  // features (0, answered as S_OK).
  if (!model) return -1;
  const std::vector<KRVBaseUnknown_var> found = model->Related(KRVStandInRole::SurfaceFeatures);
  for (const KRVBaseUnknown_var& feature : found) features.Append(feature);
  // Counts this call alone: a list that arrives with three entries and gains two gives 2, not 5.
  return static_cast<int>(found.size());
}
}  // namespace

const KRVMetaObject& KRVStandInFeaturesBehindSurface::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInFeaturesBehindSurface", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInFeaturesBehindSurface::Create() {
  return new KRVStandInFeaturesBehindSurface;
}

HRESULT KRVStandInFeaturesBehindSurface::GetFeaturesOfModelSurface(
    KRVBaseUnknown* surface, KRVBaseUnknown* father, KRVListValKRVBaseUnknown_var& features) {
  // Has to run before the journal entry, which records the number.
  const int appended = AppendFeatures(surface, features);
  KRVJournal::Record("GetFeaturesOfModelSurface", "TPS 11",
                     KRVStandInAnswers::NameOf(surface) + "," + KRVStandInAnswers::NameOf(father) +
                         "," + std::to_string(appended));
  return appended < 0 ? E_INVALIDARG : S_OK;
}

HRESULT KRVStandInFeaturesBehindSurface::GetFeaturesOfSurface(
    KRVBaseUnknown* surface, KRVListValKRVBaseUnknown_var& features) {
  const int appended = AppendFeatures(surface, features);
  KRVJournal::Record("GetFeaturesOfSurface", "TPS 11",
                     KRVStandInAnswers::NameOf(surface) + "," + std::to_string(appended));
  return appended < 0 ? E_INVALIDARG : S_OK;
}
