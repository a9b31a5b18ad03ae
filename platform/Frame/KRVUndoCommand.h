#pragma once

#include <string>

#include "KRVCommandGlobalUndo.h"
#include "KRVUnicodeString.h"
#include "KRVVar.h"
#include "OmbUndoRedoContext.h"

class KRVFrmTransaction;

// An undo step a command makes itself: a title and an undo object. The transactions added to
// it become that step when they end (their changes, if any, are undone with it), so that even
// an interaction that changed nothing undoable leaves a step whose undo and redo run the undo
// object's callbacks. Journal: "UndoCommandCreated" (title).
class KRV_PLATFORM_API KRVUndoCommand : public KRVInterface<KRVUndoCommand> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVUndoCommand"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // A new undo command, kept by the frame (the undo stack): the pointer is borrowed. It holds
  // a reference on `undo`.
  static KRVUndoCommand* Create(const KRVUnicodeString& title, KRVCommandGlobalUndo* undo,
                                const OmbUndoRedoContext& context);

  const std::string& GetTitle() const { return _Title; }
  KRVCommandGlobalUndo* GetUndo() const { return _pUndo.get(); }
  void SetExclusive(bool exclusive) { _Exclusive = exclusive; }
  bool IsExclusive() const { return _Exclusive; }
  // `transaction` ends as this step. E_INVALIDARG for null.
  HRESULT AddTransaction(KRVFrmTransaction* transaction);

  KRVUndoCommand(std::string title, KRVCommandGlobalUndo* undo)
      : _Title(std::move(title)), _pUndo(undo) {}

 private:
  std::string _Title;
  KRVVar<KRVCommandGlobalUndo> _pUndo;
  bool _Exclusive = true;
};

using KRVUndoCommand_var = KRVVar<KRVUndoCommand>;
