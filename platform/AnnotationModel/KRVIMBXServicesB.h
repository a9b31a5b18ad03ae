#pragma once

#include "KRVRawColl.h"
#include "KRVTie.h"
#include "KRVUnicodeString.h"
#include "KRVVar.h"

// Services of the annotation application that the host's annotation modules call: the design
// mode of a product, an internal filter list, and the display names and icons of annotation
// types.
class KRVIMBXServicesB : public KRVInterface<KRVIMBXServicesB> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXServicesB"}; }
  virtual int ApplyDesignModeIfSetting() = 0;
  // Services of the implementation's own; may be null.
  virtual KRVBaseUnknown* GetExtendedServices() = 0;
  virtual KRVRawCollPV* GetInternalList() = 0;
  virtual HRESULT SetInternalList(KRVRawCollPV* list) = 0;
  virtual HRESULT GetNLSType(const KRVBaseUnknown* object, KRVUnicodeString& name) = 0;
  virtual HRESULT GetNLSSuperType(const KRVBaseUnknown* object, KRVUnicodeString& name) = 0;
  virtual HRESULT GetNLSIcon(const KRVBaseUnknown* object, KRVUnicodeString& name) = 0;
};

using KRVIMBXServicesB_var = KRVVar<KRVIMBXServicesB>;

// The tie of KRVIMBXServicesB.
template <class Impl>
class KRVTIEKRVIMBXServicesB : public KRVTie<KRVIMBXServicesB, Impl> {
 public:
  using KRVTie<KRVIMBXServicesB, Impl>::KRVTie;

  // KRVIMBXServicesB
  int ApplyDesignModeIfSetting() override {
    return this->Implementation().ApplyDesignModeIfSetting();
  }
  KRVBaseUnknown* GetExtendedServices() override {
    return this->Implementation().GetExtendedServices();
  }
  KRVRawCollPV* GetInternalList() override { return this->Implementation().GetInternalList(); }
  HRESULT SetInternalList(KRVRawCollPV* list) override {
    return this->Implementation().SetInternalList(list);
  }
  HRESULT GetNLSType(const KRVBaseUnknown* object, KRVUnicodeString& name) override {
    return this->Implementation().GetNLSType(object, name);
  }
  HRESULT GetNLSSuperType(const KRVBaseUnknown* object, KRVUnicodeString& name) override {
    return this->Implementation().GetNLSSuperType(object, name);
  }
  HRESULT GetNLSIcon(const KRVBaseUnknown* object, KRVUnicodeString& name) override {
    return this->Implementation().GetNLSIcon(object, name);
  }
};
