#pragma once

#include "KRVBaseUnknown_WR.h"
#include "KRVNotification.h"
#include "KRVString.h"
#include "KRVUnicodeString.h"

class KRVCommandGlobalUndo;
class KRVFrmEditor;

// Answer of a command to a change of its status (activation, deactivation, cancellation).
using KRVStatusChangeRC = int;
inline constexpr KRVStatusChangeRC KRVStatusChangeRCCompleted = 0;
inline constexpr KRVStatusChangeRC KRVStatusChangeRCAborted = 1;

// A command of the frame. The command session (KRVFrmCommandSession) creates it through the
// factory of its class, activates it, cancels it when another command takes over, and hands
// it to the delayed destruction when it ends. A command never deletes itself: when it is
// done it asks for its delayed destruction.
class KRV_PLATFORM_API KRVCommand : public KRVInterface<KRVCommand> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVCommand"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // `mode` is the host's command mode (0 the default, exclusive). The command remembers the
  // editor that is current when it is built.
  explicit KRVCommand(const KRVString& name, int mode = 0);

  const KRVString& GetName() const { return _Name; }
  int GetMode() const { return _Mode; }

  // The host starts (or resumes) the command. The base does nothing and completes.
  virtual KRVStatusChangeRC Activate(KRVCommand* fromClient, KRVNotification* notification);
  // The host suspends the command. The base does nothing and completes.
  virtual KRVStatusChangeRC Desactivate(KRVCommand* fromClient, KRVNotification* notification);
  // The host cancels the command. The base asks for the command's delayed destruction.
  virtual KRVStatusChangeRC Cancel(KRVCommand* fromClient, KRVNotification* notification);

  // The editor that was current when the command was built, or null when it is gone.
  KRVFrmEditor* GetEditor() const;

  // The title of the undo step of what the command changes; empty (the default) gives the
  // host's default title, the command's name.
  void SetUndoTitle(const KRVUnicodeString& title) { _UndoTitle = title; }
  const KRVUnicodeString& GetUndoTitle() const { return _UndoTitle; }

  // What the undo step of the command's changes tells it after an undo or a redo: a new object
  // the step holds, or null (the default) for nothing.
  virtual KRVCommandGlobalUndo* GetGlobalUndo();

  // Hands the owner's reference to the delayed destruction: the command is released at the
  // end of the current transaction. A second request does nothing.
  void RequestDelayedDestruction();
  bool IsDestructionRequested() const { return _DestructionRequested; }

 protected:
  // Journals "Destroyed" with the command's name.
  ~KRVCommand() override;

 private:
  KRVString _Name;
  int _Mode;
  KRVUnicodeString _UndoTitle;
  KRVBaseUnknown_WR _Editor;
  bool _DestructionRequested = false;
};

using KRVCommand_var = KRVVar<KRVCommand>;
