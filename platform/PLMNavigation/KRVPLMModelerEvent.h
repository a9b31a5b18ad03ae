#pragma once

#include "KRVListValKRVBaseUnknown_var.h"

// One event of a PLM commit: what happened (entity and action types, the host's values) to
// which objects.
class KRV_PLATFORM_API KRVPLMModelerEvent : public KRVInterface<KRVPLMModelerEvent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVPLMModelerEvent"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVPLMModelerEvent(int entityType, int actionType, KRVListValKRVBaseUnknown_var objects)
      : _EntityType(entityType), _ActionType(actionType), _Objects(std::move(objects)) {}

  int GetEntityType() const { return _EntityType; }
  int GetActionType() const { return _ActionType; }
  // Appends the objects the event concerns.
  HRESULT GetObjects(KRVListValKRVBaseUnknown_var& objects) const;

 private:
  int _EntityType;
  int _ActionType;
  KRVListValKRVBaseUnknown_var _Objects;
};

using KRVPLMModelerEvent_var = KRVVar<KRVPLMModelerEvent>;
