/*
 * Converts tolerance values, records path-context and track-history calls, fills highlight sets
 * and reports zone boundaries. The conversion depends on two process-wide factors, while
 * highlights and zones are read from the model object passed in. Calls that journal do so before
 * checking their arguments, so refused calls are recorded too.
 */
#include "KRVStandInMBXServices.h"

#include <sstream>

#include "KRVJournal.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInObject.h"
#include "KRVStandInPaths.h"

namespace {
double g_LengthFactor = 1.0;
double g_AngleFactor = 1.0;

std::string NameOf(KRVBaseUnknown* object) {
  const KRVStandInObject* model = KRVStandInObject::From(object);
  return model ? model->Name() : (object ? object->ClassName() : "");
}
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
  // The text is built before the multiplication, so the journal shows the incoming values. With
  // factors 2 and 0.5, a length of 3 and an angle of 10 are journaled as "3,10" and come back as 6
  // and 5.
  std::ostringstream args;
  args << length << "," << angle;
  KRVJournal::Record("ConvertToleranceValues", "MBX 0", args.str());
  length *= g_LengthFactor;
  angle *= g_AngleFactor;
  return S_OK;
}

HRESULT KRVStandInMBXServices::SetTTRSPathContext(KRVBaseUnknown* ttrsServices,
                                                  KRVBaseUnknown* pathObject,
                                                  KRVIUnknownList** linked) {
  // Only the presence of the list argument is recorded, as "list" or "-"; nothing is written
  // through it.
  KRVJournal::Record(
      "SetTTRSPathContext", "MBX 0",
      NameOf(ttrsServices) + ";" + NameOf(pathObject) + ";" + (linked ? "list" : "-"));
  return ttrsServices && pathObject ? S_OK : E_INVALIDARG;
}

HRESULT KRVStandInMBXServices::RefreshTrackHistory(KRVBaseUnknown* capture) {
  KRVJournal::Record("RefreshTrackHistory", "MBX 0", NameOf(capture));
  return capture ? S_OK : E_INVALIDARG;
}

HRESULT KRVStandInMBXServices::HighlightFeature(KRVBaseUnknown* feature, KRVHSO* hso, int, int) {
  KRVJournal::Record("HighlightFeature", "MBX 0", KRVStandInAnswers::NameOf(feature));
  KRVStandInObject* model = KRVStandInObject::From(feature);
  if (!model || !hso) return E_INVALIDARG;
  for (const KRVBaseUnknown_var& entry : model->Related("OwnHighlight"))
    if (KRVStandInObject* object = KRVStandInObject::From(entry.get()))
      hso->AddElements(KRVPathElement_var::Adopt(KRVStandInPaths::FromRoot(*object)).get());
  return S_OK;
}

HRESULT KRVStandInMBXServices::GetZoneBoundaries(KRVBaseUnknown* annotation, bool& nonUniform,
                                                 int& kind) {
  const KRVStandInObject* model = KRVStandInObject::From(annotation);
  if (!model) return E_INVALIDARG;
  if (model->Fails("GetZoneBoundaries")) return E_FAIL;
  // Any value other than zero counts as non-uniform. The kind is truncated toward zero by the
  // cast, so 2.9 reads as 2.
  nonUniform = model->Value("NonUniformZone").value_or(0.0) != 0.0;
  kind = static_cast<int>(model->Value("ZoneKind").value_or(0.0));
  return S_OK;
}
