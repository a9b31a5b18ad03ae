#pragma once

#include "KRVSYPMetaClass.h"

// An object whose properties a style sheet and the toolkit read and write by name, as its
// metaclass declares them.
class KRVISYPIntrospectable : public KRVInterface<KRVISYPIntrospectable> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVISYPIntrospectable"}; }

  // The object's class, or null when no class of its name is known.
  virtual const KRVSYPMetaClass* GetMetaClass() = 0;
  // E_FAIL for an unknown property; E_UNEXPECTED to write a read-only one.
  virtual HRESULT GetProperty(const char* name, KRVSYPValue& value) = 0;
  virtual HRESULT SetProperty(const char* name, const KRVSYPValue& value) = 0;
  // Tells the toolkit that a property changed, so that what shows it is refreshed.
  virtual HRESULT DispatchModifyProperty(const char* name) = 0;
};

using KRVISYPIntrospectable_var = KRVVar<KRVISYPIntrospectable>;
