/*
 * Gathers annotation sets from a context by walking its relations, journaling the request first.
 * The walk appends to the caller's list without clearing it or looking for duplicates.
 */
#include "KRVTPSAnnotSetNavToolbox.h"

#include <string>

#include "KRVJournal.h"
#include "KRVStandInObject.h"
#include "KRVStandInRoles.h"

namespace {
void Collect(const KRVStandInObject& context, KRVTPSNavAnnotSetWorkScopeEnum scope,
             KRVListValKRVBaseUnknown_var& sets) {
  for (const KRVBaseUnknown_var& set : context.Related(KRVStandInRole::Sets))
    if (set) sets.Append(set);
  // Direct scope ends here; the same scope is passed down unchanged, so a full walk recurses at
  // every level.
  if (scope != KRVTPSNavAnnotSetAll) return;
  for (const KRVBaseUnknown_var& child : context.Related(KRVStandInRole::Children)) {
    const KRVStandInObject* below = KRVStandInObject::From(child.get());
    // The content of a set holds no further sets.
    if (below && !below->HasFacet("KRVIMBXSet")) Collect(*below, scope, sets);
  }
}
}  // namespace

HRESULT KRVTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(KRVBaseUnknown* root,
                                                      KRVListValKRVBaseUnknown_var& sets,
                                                      KRVTPSNavAnnotSetWorkScopeEnum scope,
                                                      bool setOption) {
  const KRVStandInObject* context = KRVStandInObject::From(root);
  KRVJournal::Record("GetAnnotSetsFromCtx", context ? context->Name() : std::string(),
                     "scope=" + std::to_string(static_cast<int>(scope)) +
                         ",setOption=" + (setOption ? "true" : "false"));
  if (!root) return E_INVALIDARG;
  if (context) Collect(*context, scope, sets);
  return S_OK;
}
