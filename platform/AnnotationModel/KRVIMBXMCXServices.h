#pragma once

#include "KRVExport.h"
#include "KRVVar.h"

// The assembly (MCX) services of the annotation application.
class KRVIMBXMCXServices : public KRVInterface<KRVIMBXMCXServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXMCXServices"}; }
  // The proxy object that stands for a geometry in the assembly; S_FALSE and null when none.
  virtual HRESULT GetProxy(KRVBaseUnknown* geometry, KRVBaseUnknown** proxy) = 0;
  // Whether the selected object is selected within an import of the assembly.
  virtual HRESULT IsImportSelected(KRVBaseUnknown* selected, KRVBaseUnknown* import,
                                   bool& isSelected) = 0;
};

using KRVIMBXMCXServices_var = KRVVar<KRVIMBXMCXServices>;

// Creates the assembly services; E_FAIL and null when the host has none.
KRV_PLATFORM_API HRESULT CreateKRVIMBXMCXServices(KRVIMBXMCXServices** services);
