/*
 * Keeps the tolerance bounds and operators of the annotation facet filter and stores them in a
 * preference repository between uses. The constructor reads them and the destructor writes them
 * back. A null bound pointer means that no bound is set. The raw bounds are converted into length
 * and angle values whenever they are read or replaced, and the tolerance filter compares with
 * those converted values.
 */
#include "KRVDfuFacetFilterData.h"

#include <new>

#include "KRVComponentBase.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVIMBXServices.h"
#include "KRVSettingRepository.h"

namespace {
constexpr const char* kRepository = "KRVDfuMBXFacets";

KRVIMBXServices_var Services() {
  KRVIMBXServices* services = nullptr;
  // On failure the handle is null, which callers must check; on success it takes over the
  // reference returned by the instantiation.
  if (FAILED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &services))) return nullptr;
  return KRVIMBXServices_var::Adopt(services);
}
}  // namespace

const KRVMetaObject& KRVDfuFacetFilterData::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVDfuFacetFilterData", KRVBaseUnknown::MetaObject());
  return meta;
}

KRVDfuFacetFilterData::KRVDfuFacetFilterData()
    : _FilterFlag(false),
      _FilterOnDefaultAnnotation(false),
      _FilterOnToleranceValue(false),
      _ValueMin(nullptr),
      _ValueMax(nullptr),
      _LengthMin(0.0),
      _LengthMax(0.0),
      _AngleMin(0.0),
      _AngleMax(0.0),
      _OpeMin(KRVPropertyLessOrEqual),
      _OpeMax(KRVPropertyLessOrEqual) {
  KRVSettingRepository* repository =
      KRVSysPreferenceRepository::GetPreferenceRepository(kRepository);
  // Without the repository the initial values stand, with no bound set.
  if (!KRVDfuCheckPointer(repository)) return;

  _FilterFlag = false;
  _FilterOnDefaultAnnotation = false;
  _FilterOnToleranceValue = false;
  // The variable carries the default into the read, and is reset before the second read so that
  // the first operator does not leak into it.
  int ope = KRVPropertyGreaterOrEqual;
  repository->ReadSetting("FilterOnTolOpeMin", ope);
  _OpeMin = static_cast<KRVPropertyOperator>(ope);
  ope = KRVPropertyLessOrEqual;
  repository->ReadSetting("FilterOnTolOpeMax", ope);
  _OpeMax = static_cast<KRVPropertyOperator>(ope);
  int minSet = 0, maxSet = 0;
  repository->ReadSetting("FilterOnTolValMinSet", minSet);
  repository->ReadSetting("FilterOnTolValMaxSet", maxSet);
  // A separate flag tells whether a bound exists, so 0.0 remains usable as a real bound.
  if (minSet) {
    double value = 0.0;
    repository->ReadSetting("FilterOnTolValMin", value);
    _ValueMin = new double(value);
  }
  if (maxSet) {
    double value = 0.0;
    repository->ReadSetting("FilterOnTolValMax", value);
    _ValueMax = new double(value);
  }

  KRVIMBXServices_var services = Services();
  if (!KRVDfuCheckHandler(services)) return;
  ConvertBounds(*services);
}

KRVDfuFacetFilterData::~KRVDfuFacetFilterData() {
  KRVSettingRepository* repository =
      KRVSysPreferenceRepository::GetPreferenceRepository(kRepository);
  if (KRVDfuCheckPointer(repository)) {
    repository->WriteSetting("FilterOnTolOpeMin", static_cast<int>(_OpeMin));
    repository->WriteSetting("FilterOnTolOpeMax", static_cast<int>(_OpeMax));
    // The flag is written for a missing bound too; otherwise a value stored earlier would come
    // back at the next construction.
    repository->WriteSetting("FilterOnTolValMinSet", _ValueMin ? 1 : 0);
    if (_ValueMin) repository->WriteSetting("FilterOnTolValMin", *_ValueMin);
    repository->WriteSetting("FilterOnTolValMaxSet", _ValueMax ? 1 : 0);
    if (_ValueMax) repository->WriteSetting("FilterOnTolValMax", *_ValueMax);
  }
  delete _ValueMin;
  delete _ValueMax;
}

// The same raw number is read once as a length and once as an angle. It is copied again before
// each conversion because the conversion works on the fields in place.
void KRVDfuFacetFilterData::ConvertBounds(KRVIMBXServices& services) {
  if (_ValueMin) _LengthMin = _AngleMin = *_ValueMin;
  if (_ValueMax) _LengthMax = _AngleMax = *_ValueMax;
  services.ConvertToleranceValues(_LengthMin, _AngleMin);
  services.ConvertToleranceValues(_LengthMax, _AngleMax);
}

void KRVDfuFacetFilterData::AreToleranceValuesSet(bool& minSet, bool& maxSet) {
  minSet = _ValueMin != nullptr;
  maxSet = _ValueMax != nullptr;
}

void KRVDfuFacetFilterData::GetLengthToleranceValues(double& min, double& max) {
  min = _LengthMin;
  max = _LengthMax;
}

void KRVDfuFacetFilterData::GetAngularToleranceValues(double& min, double& max) {
  min = _AngleMin;
  max = _AngleMax;
}

// The bounds are handed out as new copies that the caller must delete; null stands for a bound
// that is not set.
void KRVDfuFacetFilterData::GetToleranceValues(KRVPropertyOperator& opeMin, double*& min,
                                               KRVPropertyOperator& opeMax, double*& max) {
  opeMin = _OpeMin;
  opeMax = _OpeMax;
  min = _ValueMin ? new double(*_ValueMin) : nullptr;
  max = _ValueMax ? new double(*_ValueMax) : nullptr;
}

// Copies the numbers, so the caller keeps ownership of min and max. A null pointer removes that
// bound.
HRESULT KRVDfuFacetFilterData::SetToleranceValues(KRVPropertyOperator opeMin, double* min,
                                                  KRVPropertyOperator opeMax, double* max) {
  // Obtained before anything is changed, so a failure here leaves the old bounds and operators in
  // place.
  KRVIMBXServices_var services = Services();
  if (!KRVDfuCheckHandler(services)) return E_UNEXPECTED;
  // The new bounds are made before the old ones go: when memory runs out nothing changes.
  double* newMin = min ? new (std::nothrow) double(*min) : nullptr;
  double* newMax = max ? new (std::nothrow) double(*max) : nullptr;
  // A null copy is a failure only when a bound was asked for. Deleting both is correct even if one
  // is null.
  if (!KRVDfuCheckBool((newMin || !min) && (newMax || !max))) {
    delete newMin;
    delete newMax;
    return E_OUTOFMEMORY;
  }
  _OpeMin = opeMin;
  _OpeMax = opeMax;
  delete _ValueMin;
  delete _ValueMax;
  _ValueMin = newMin;
  _ValueMax = newMax;
  // Has to follow the replacement, since it reads the new raw bounds.
  ConvertBounds(*services);
  return S_OK;
}
