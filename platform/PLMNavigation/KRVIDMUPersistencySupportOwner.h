#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// An owner of persistent objects of a DMU session. The DMU validation's owner has the
// implementation class "PCCMemDMUValidationValidation".
class KRVIDMUPersistencySupportOwner : public KRVInterface<KRVIDMUPersistencySupportOwner> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIDMUPersistencySupportOwner"}; }
  // Appends the owned objects (entries may be null).
  virtual HRESULT GetObjects(KRVListValKRVBaseUnknown_var& objects) = 0;
};

using KRVIDMUPersistencySupportOwner_var = KRVVar<KRVIDMUPersistencySupportOwner>;
