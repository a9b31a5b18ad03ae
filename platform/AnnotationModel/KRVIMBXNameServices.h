#pragma once

#include "KRVRawColl.h"
#include "KRVUnicodeString.h"
#include "KRVVar.h"

// The annotation application's name services (MBX component 59): the display names of an
// annotation's type and supertype, and the committed filter chain of the filter command. The
// filter-list services (MBX component 58) answer the same interface and hold the same chain.
class KRVIMBXNameServices : public KRVInterface<KRVIMBXNameServices> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIMBXNameServices"}; }
  // The committed chain (null when none is held); borrowed, the component keeps the list.
  virtual HRESULT GetFilterList(KRVRawCollPV** list) = 0;
  // Holds `list` (null for none) as the committed chain. The component owns the list object
  // it holds and deletes the one it held before; it never deletes what the list points to.
  virtual HRESULT SetFilterList(KRVRawCollPV* list) = 0;
  // In the light annotation mode: shows the annotation application's own filter of light
  // annotations, in place of the filter dialog.
  virtual HRESULT LaunchLightFilter() = 0;
  // E_FAIL and `name` unchanged for an object that is not an annotation.
  virtual HRESULT GetTypeName(KRVBaseUnknown* annotation, KRVUnicodeString& name) = 0;
  virtual HRESULT GetSuperTypeName(KRVBaseUnknown* annotation, KRVUnicodeString& name) = 0;
};

using KRVIMBXNameServices_var = KRVVar<KRVIMBXNameServices>;
