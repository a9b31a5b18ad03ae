#pragma once

#include <string>
#include <vector>

#include "KRVVar.h"

class KRVPLMModelerEvent;

// Which modeler events a listener wants: those of one entity type whose action type is one of
// its action types, delivered in its commit mode. The context (null for every context) is kept
// and not compared.
class KRV_PLATFORM_API KRVPLMModelerEventFilter : public KRVInterface<KRVPLMModelerEventFilter> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVPLMModelerEventFilter"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The host's values used here.
  static constexpr int EntityComponent = 4;
  static constexpr int ActionCreate = 1;
  static constexpr int ActionModify = 4;
  static constexpr int CommitModeAfterCommit = 1;

  KRVPLMModelerEventFilter(KRVBaseUnknown* context, int entityType, int actionType);

  void AddActionType(int actionType);
  void SetCommitMode(int mode) { _CommitMode = mode; }

  int GetEntityType() const { return _EntityType; }
  const std::vector<int>& GetActionTypes() const { return _ActionTypes; }
  int GetCommitMode() const { return _CommitMode; }
  bool HasContext() const { return static_cast<bool>(_pContext); }
  // Whether a commit delivers `event` to the filter's listener.
  bool Accepts(const KRVPLMModelerEvent& event) const;
  // "entity 4 actions 1,4 commit 1", for the journal and the reports.
  std::string Describe() const;

 private:
  KRVBaseUnknown_var _pContext;
  int _EntityType;
  std::vector<int> _ActionTypes;
  int _CommitMode = 0;
};

using KRVPLMModelerEventFilter_var = KRVVar<KRVPLMModelerEventFilter>;
