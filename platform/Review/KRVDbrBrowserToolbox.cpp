/*
 * Journals a browser refresh for an object, which is all the refresh does here.
 */
#include "KRVDbrBrowserToolbox.h"

#include <string>

#include "KRVJournal.h"
#include "KRVStandInObject.h"

HRESULT KRVDbrBrowserToolbox::RefreshBrowserItem(KRVBaseUnknown* object,
                                                 const KRVListValKRVString& items) {
  if (!object) return E_INVALIDARG;
  std::string names;
  // The comma goes in only once `names` has text: "A" then "B" gives "A,B".
  for (const KRVString& item : items) names += (names.empty() ? "" : ",") + item.Std();
  const KRVStandInObject* model = KRVStandInObject::From(object);
  KRVJournal::Record("RefreshBrowserItem", model ? model->Name() : object->IsA(), names);
  return S_OK;
}
