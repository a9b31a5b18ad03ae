#pragma once

#include <vector>

#include "KRVDriCappingParameters.h"
#include "KRVIDriClipping.h"
#include "KRVMathPlane.h"
#include "KRVMathPoint2D.h"

// The review module's clipping: on a root path, a cutting definition (a plane in the context's
// coordinates, an optional contour of 2D points in that plane, a section type) and either
// capping parameters or a capping representation. Each setter is journaled ("SetCutting",
// "SetCappingParameters", "SetCappingRep", object "Clipping").
class KRV_PLATFORM_API KRVDbrClipping : public KRVIDriClipping {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVDbrClipping(KRVPathElement* rootPath) : _pRootPath(rootPath) {}

  void SetCuttingDefinition(const KRVMathPlane& plane, const std::vector<KRVMathPoint2D>& contour,
                            int sectionType);
  void SetCappingParameters(const KRVDriCappingParameters& parameters);
  void SetCappingRep(KRVBaseUnknown* rep);

  KRVPathElement* GetRootPath() const { return _pRootPath.get(); }
  const KRVMathPlane& GetPlane() const { return _Plane; }
  const std::vector<KRVMathPoint2D>& GetContour() const { return _Contour; }
  int GetSectionType() const { return _SectionType; }
  const KRVDriCappingParameters* GetCappingParameters() const {
    return _HasParameters ? &_Parameters : nullptr;
  }
  KRVBaseUnknown* GetCappingRep() const { return _pCappingRep.get(); }

 protected:
  ~KRVDbrClipping() override;

 private:
  KRVPathElement_var _pRootPath;
  KRVMathPlane _Plane;
  std::vector<KRVMathPoint2D> _Contour;
  int _SectionType = 0;
  KRVDriCappingParameters _Parameters;
  bool _HasParameters = false;
  KRVBaseUnknown_var _pCappingRep;
};
