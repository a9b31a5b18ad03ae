#pragma once

#include <vector>

#include "KRVITPSUIServices.h"

// The stand-in annotation UI services (TPS component 60): the session's sets are those the
// scene added, process-wide. Journal: "ListSets" on "TPS 60" (the option).
//
// The representation path of a path is a path of the same objects; a leaf told to fail
// "GetRepresentationPath" has none. A set's display is its display switch: "SetSetDisplay"
// (`<set>,<display>,<withContent>,<option>`) and "RefreshSetDisplay" (`<set>,<full>`) are
// journaled on "TPS 60"; a set told to fail either refuses it. Additions to a highlight set are
// silent (KRVHSO::AddElements) and are not journaled one by one: what the set holds is the record.
class KRV_PLATFORM_API KRVStandInTPSUIServices : public KRVITPSUIServices {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The creator the registry holds for TPS component 60.
  static KRVBaseUnknown* Create();
  // Stand-in control: the sets of the session.
  static void AddSessionSet(KRVBaseUnknown* set);
  static void RemoveSessionSet(KRVBaseUnknown* set);
  static void ClearSessionSets();
  static const std::vector<KRVBaseUnknown_var>& SessionSets();

  // KRVITPSUIServices
  HRESULT ListSets(KRVITPSList** sets, int option) override;
  HRESULT GetRepresentationPath(KRVPathElement* path, KRVPathElement** representation,
                                bool& highlightable) override;
  HRESULT AddRepresentationPathToHSO(KRVPathElement* representation, KRVHSO* hso, int mode,
                                     int option) override;
  HRESULT SetSetDisplay(KRVBaseUnknown* set, bool display, bool withContent, int option) override;
  HRESULT RefreshSetDisplay(KRVBaseUnknown* set, bool full) override;
};
