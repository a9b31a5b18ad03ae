/*
 * Decides which events of a commit reach a listener, by entity type, action type and commit mode.
 * A new filter starts with one action type and commit mode 0, so it accepts nothing until
 * SetCommitMode(CommitModeAfterCommit) is called.
 */
#include "KRVPLMModelerEventFilter.h"

#include <algorithm>

#include "KRVPLMModelerEvent.h"

const KRVMetaObject& KRVPLMModelerEventFilter::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVPLMModelerEventFilter", KRVBaseUnknown::MetaObject(), "KRVPLM");
  return meta;
}

KRVPLMModelerEventFilter::KRVPLMModelerEventFilter(KRVBaseUnknown* context, int entityType,
                                                   int actionType)
    : _pContext(context), _EntityType(entityType), _ActionTypes{actionType} {}

void KRVPLMModelerEventFilter::AddActionType(int actionType) {
  // Keeps the action types free of duplicates and in the order added, which is also the order
  // Describe prints.
  if (std::find(_ActionTypes.begin(), _ActionTypes.end(), actionType) == _ActionTypes.end())
    _ActionTypes.push_back(actionType);
}

bool KRVPLMModelerEventFilter::Accepts(const KRVPLMModelerEvent& event) const {
  return _CommitMode == CommitModeAfterCommit && event.GetEntityType() == _EntityType &&
         std::find(_ActionTypes.begin(), _ActionTypes.end(), event.GetActionType()) !=
             _ActionTypes.end();
}

// A filter built with (null, 4, 1) and then given action type 4 reads "entity 4 actions 1,4 commit
// 0" while its mode is unset.
std::string KRVPLMModelerEventFilter::Describe() const {
  std::string text = "entity " + std::to_string(_EntityType) + " actions ";
  for (size_t i = 0; i < _ActionTypes.size(); ++i)
    text += (i ? "," : "") + std::to_string(_ActionTypes[i]);
  return text + " commit " + std::to_string(_CommitMode) + (_pContext ? " context" : "");
}
