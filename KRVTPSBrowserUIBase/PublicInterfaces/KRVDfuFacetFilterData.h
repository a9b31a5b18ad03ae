#pragma once

#include "KRVBaseUnknown.h"
#include "KRVPropertyOperator.h"
#include "KRVTPSBrowserUIBase.h"

class KRVIMBXServices;

// The tolerance-value facet of the annotation filter: an optional lower and upper bound on an
// annotation's tolerance value, each with an operator, and two switches. The record loads its
// state from the preference repository "KRVDfuMBXFacets" when it is built and saves it when it
// is destroyed, so the settings live on from one record to the next. Each bound is kept as
// entered and converted, through the annotation application's services component (MBX 0), into
// a length bound and an angular bound, which the display services compare with.
class KRV_DFC_API KRVDfuFacetFilterData : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDfuFacetFilterData();
  KRVDfuFacetFilterData(const KRVDfuFacetFilterData&) = delete;
  KRVDfuFacetFilterData& operator=(const KRVDfuFacetFilterData&) = delete;

  // Whether a lower / upper bound is set.
  void AreToleranceValuesSet(bool& minSet, bool& maxSet);
  // The converted bounds; for a bound that is not set, whatever they last held.
  void GetLengthToleranceValues(double& min, double& max);
  void GetAngularToleranceValues(double& min, double& max);
  // The operators, and a new copy of each bound (null when not set) that the caller frees.
  void GetToleranceValues(KRVPropertyOperator& opeMin, double*& min, KRVPropertyOperator& opeMax,
                          double*& max);
  // Stores the operators and copies of the bounds (null clears a bound) and converts them.
  // Without the services component nothing changes and E_UNEXPECTED is returned.
  HRESULT SetToleranceValues(KRVPropertyOperator opeMin, double* min, KRVPropertyOperator opeMax,
                             double* max);

  // Owned by the callers that drive the facet; cleared on construction, not read here.
  bool _FilterFlag;
  // When set, enabling keeps only default annotations shown.
  bool _FilterOnDefaultAnnotation;
  // When set, enabling keeps only the annotations whose tolerance lies within the bounds.
  bool _FilterOnToleranceValue;

 protected:
  // Saves the settings and frees the bounds.
  ~KRVDfuFacetFilterData() override;

 private:
  // Copies the set bounds into the derived ones and has the services component convert them.
  void ConvertBounds(KRVIMBXServices& services);

  double* _ValueMin;
  double* _ValueMax;
  double _LengthMin;
  double _LengthMax;
  double _AngleMin;
  double _AngleMax;
  KRVPropertyOperator _OpeMin;
  KRVPropertyOperator _OpeMax;
};
