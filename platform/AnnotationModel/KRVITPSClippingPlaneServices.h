/*
 * Declares an abstract set of operations on one section plane, and a template that exposes an
 * implementation object through them. A caller holds the interface; the tie's override calls the
 * operation of the same name on whatever Implementation() returns and passes its HRESULT straight
 * back. The overrides add no checks or conversions, so validating arguments is left to Impl.
 */
#pragma once

#include "KRVMathPlane.h"
#include "KRVPathElement.h"
#include "KRVTie.h"

class KRVRep;
class KRVVizViewer;

// The annotation application's clipping-plane services (the component
// "KRVTPSClippingPlaneServices"): a section plane of the 3D display, its representation, its
// activity and capping.
class KRVITPSClippingPlaneServices : public KRVInterface<KRVITPSClippingPlaneServices> {
 public:
  // The identifier carries the interface's "I", unlike the component name
  // "KRVTPSClippingPlaneServices", so the two strings are not interchangeable.
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSClippingPlaneServices"}; }
  // Every operation is pure virtual: one added here also needs a forwarding override in the tie,
  // or the tie stays abstract and cannot be instantiated.
  virtual HRESULT CreatePlane(KRVPathElement* context) = 0;
  virtual HRESULT GetActivity(int& active) = 0;
  virtual HRESULT SetActivity(int active) = 0;
  virtual HRESULT GetPlane(KRVMathPlane& plane) = 0;
  virtual HRESULT SetPlane(const KRVMathPlane& plane) = 0;
  virtual HRESULT GetPlaneRep(KRVRep** rep) = 0;
  virtual HRESULT ShowPlane(int show) = 0;
  virtual HRESULT MovePlane(const KRVMathVector& offset) = 0;
  virtual HRESULT InvertPlane() = 0;
  virtual HRESULT ApplyToViewer(KRVVizViewer* viewer) = 0;
  virtual HRESULT Refresh() = 0;
  virtual HRESULT GetCappingMode(int& mode) = 0;
  virtual HRESULT SetCappingMode(int mode) = 0;
};

using KRVITPSClippingPlaneServices_var = KRVVar<KRVITPSClippingPlaneServices>;

// The tie of KRVITPSClippingPlaneServices for an implementation with the same operations.
template <class Impl>
class KRVTIEKRVITPSClippingPlaneServices : public KRVTie<KRVITPSClippingPlaneServices, Impl> {
 public:
  using KRVTie<KRVITPSClippingPlaneServices, Impl>::KRVTie;

  // KRVITPSClippingPlaneServices
  HRESULT CreatePlane(KRVPathElement* context) override {
    // The explicit this-> is required because the base class depends on Impl; an unqualified
    // Implementation() would not be looked up there.
    return this->Implementation().CreatePlane(context);
  }
  HRESULT GetActivity(int& active) override { return this->Implementation().GetActivity(active); }
  HRESULT SetActivity(int active) override { return this->Implementation().SetActivity(active); }
  HRESULT GetPlane(KRVMathPlane& plane) override { return this->Implementation().GetPlane(plane); }
  HRESULT SetPlane(const KRVMathPlane& plane) override {
    return this->Implementation().SetPlane(plane);
  }
  HRESULT GetPlaneRep(KRVRep** rep) override { return this->Implementation().GetPlaneRep(rep); }
  HRESULT ShowPlane(int show) override { return this->Implementation().ShowPlane(show); }
  HRESULT MovePlane(const KRVMathVector& offset) override {
    return this->Implementation().MovePlane(offset);
  }
  HRESULT InvertPlane() override { return this->Implementation().InvertPlane(); }
  HRESULT ApplyToViewer(KRVVizViewer* viewer) override {
    return this->Implementation().ApplyToViewer(viewer);
  }
  HRESULT Refresh() override { return this->Implementation().Refresh(); }
  HRESULT GetCappingMode(int& mode) override { return this->Implementation().GetCappingMode(mode); }
  HRESULT SetCappingMode(int mode) override { return this->Implementation().SetCappingMode(mode); }
};
