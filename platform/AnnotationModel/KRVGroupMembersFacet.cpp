// The annotation-group facet of annotations: the group's other annotations are the owner's
// "GroupMembers" relation.
#include "KRVITPSGroupMembers.h"
#include "KRVStandInFacet.h"
#include "KRVStandInList.h"
#include "KRVStandInRoles.h"

namespace {

class GroupMembers final : public KRVStandInFacetOf<KRVITPSGroupMembers> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSGroupMembers
  HRESULT GetGroupMembers(KRVIUnknownList** members, int option) override {
    if (!members) return E_INVALIDARG;
    *members = nullptr;
    // Journaled ahead of the failure check, so a failing call leaves its trace as well. The option
    // is only recorded and does not change the answer.
    Journal("GetGroupMembers", std::to_string(option));
    if (Fails("GetGroupMembers")) return E_FAIL;
    const std::vector<KRVBaseUnknown_var>& group = Owner().Related(KRVStandInRole::GroupMembers);
    // An annotation without group members answers S_OK with a null list, so callers must test the
    // pointer and not only the status.
    if (!group.empty()) *members = KRVStandInList::Make(group);
    return S_OK;
  }
};

const KRVStandInFacetRegistration<GroupMembers> g_GroupMembers;

}  // namespace
