#pragma once

#include "KRVNotification.h"
#include "KRVUnicodeString.h"

// The annotation application's error event: host modules dispatch it through the current
// layout's callback manager when an operation fails in a way the user must be told of.
class KRV_PLATFORM_API KRVTPSErrorEvent : public KRVInterface<KRVTPSErrorEvent, KRVNotification> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVTPSErrorEvent"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVTPSErrorEvent(int code, const KRVUnicodeString& message, const KRVUnicodeString& detail)
      : _Code(code), _Message(message), _Detail(detail) {}

  int GetCode() const { return _Code; }
  const KRVUnicodeString& GetMessage() const { return _Message; }
  // What went wrong, for diagnosis.
  const KRVUnicodeString& GetDetail() const { return _Detail; }

 private:
  int _Code;
  KRVUnicodeString _Message;
  KRVUnicodeString _Detail;
};
