#pragma once

#include "KRVShowAttribut.h"
#include "KRVVar.h"

// One pending show or no-show request of a capture display: the implementation object of a
// feature (one reference held), the requested show attribute and the flag handed on to the
// show-attribute model event. Keyed in the request table by the object's address.
class KRVTPSCaptureComponentStatus {
 public:
  KRVTPSCaptureComponentStatus(KRVBaseUnknown* object, KRVShowAttribut attribute, unsigned int flag)
      : _pObject(object), _Attribute(attribute), _Flag(flag) {}

  KRVBaseUnknown* GetObject() const { return _pObject.get(); }
  KRVShowAttribut GetAttribute() const { return _Attribute; }
  unsigned int GetFlag() const { return _Flag; }
  void Set(KRVShowAttribut attribute, unsigned int flag) {
    _Attribute = attribute;
    _Flag = flag;
  }

  // Writes the requested attribute when it differs from the object's, and then announces the
  // change with one model event. E_FAIL when the object has no visual properties.
  HRESULT Apply() const;

  // The request table's hash and compare functions: the host's pointer hash and comparison of
  // the objects. Both report a null request and answer 0.
  static unsigned int Hash(void* request);
  static int Compare(void* request1, void* request2);

 private:
  KRVBaseUnknown_var _pObject;
  KRVShowAttribut _Attribute;
  unsigned int _Flag;
};
