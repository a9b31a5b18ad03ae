#pragma once

#include "KRVEventSubscriber.h"
#include "KRVString.h"

// A command header: what the user clicks to start a command. It names the command's class
// (the key of the command dictionary) and the library that registers it, and carries the
// argument the command's factory receives (null for none; the stand-in never reads it).
//
// A header also carries a text argument that the command it starts may read (the contextual help
// reads the address to open there); it is empty unless set.
//
// A header enters the frame's list of headers when it is built and leaves it when it is
// destroyed; GetHeaderFromList finds it by identifier. A header may subscribe to notifications
// (it is an event subscriber), as a check header that follows the selection does.
class KRV_PLATFORM_API KRVCommandHeader
    : public KRVInterface<KRVCommandHeader, KRVEventSubscriber> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVCommandHeader"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  // A header's late type is its class's ("KRVnull") unless a kind of header of its own was
  // given, such as "KRVTPSInheritedFromDrwHeader": extensions of that type then answer for it.
  const char* GetLateType() const override;
  void SetLateType(const KRVString& lateType) { _LateType = lateType; }

  KRVCommandHeader(const KRVString& id, const KRVString& libraryName,
                   const KRVString& commandClassName, void* argument = nullptr);

  // The header of that identifier, or null; borrowed. `flags` is the host's and unused.
  static KRVCommandHeader* GetHeaderFromList(const KRVString& id, int flags = 0);

  const KRVString& GetID() const { return _Id; }
  const KRVString& GetLibraryName() const { return _LibraryName; }
  const KRVString& GetCommandClassName() const { return _CommandClassName; }
  void* GetArgument() const { return _pArgument; }
  const KRVString& GetStringArgument() const { return _StringArgument; }
  // Journaled ("SetHeaderArgument", identifier, text).
  void SetArgument(const KRVString& text);

  // True when the command dictionary has the header's class.
  bool IsAvailable() const;
  // Starts the header's command in the current command session (see KRVFrmCommandSession);
  // E_FAIL without a session.
  virtual HRESULT StartCommand();
  // Cancels the running command of the current session when this header started it; S_FALSE
  // when it did not.
  HRESULT StopCommand();

 protected:
  ~KRVCommandHeader() override;

 private:
  KRVString _Id;
  KRVString _LibraryName;
  KRVString _CommandClassName;
  void* _pArgument;
  KRVString _StringArgument;
  KRVString _LateType;
};

using KRVCommandHeader_var = KRVVar<KRVCommandHeader>;
