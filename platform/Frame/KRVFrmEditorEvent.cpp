/*
 * Gives one C++ event class a metaclass of its own for each kind, all below the common
 * KRVFrmEditorEvent metaclass. An event's GetMetaObject and the static ClassNameOf both go through
 * MetaOf, so the name asked for by kind is the one an event of that kind reports. The event keeps
 * a reference on its editor from construction to destruction.
 */
#include "KRVFrmEditorEvent.h"

#include "KRVFrmEditor.h"

namespace {
const KRVMetaObject& MetaOf(KRVFrmEditorEvent::Kind kind) {
  static const KRVMetaObject activated =
      KRVMetaObject::Class("KRVFrmEditorActivated", KRVFrmEditorEvent::MetaObject(), "KRVFrame");
  static const KRVMetaObject deactivated =
      KRVMetaObject::Class("KRVFrmEditorDeactivated", KRVFrmEditorEvent::MetaObject(), "KRVFrame");
  static const KRVMetaObject closeEnded =
      KRVMetaObject::Class("KRVFrmEditorCloseEnded", KRVFrmEditorEvent::MetaObject(), "KRVFrame");
  static const KRVMetaObject toBeChanged = KRVMetaObject::Class(
      "KRVFrmUIActiveObjectToBeChanged", KRVFrmEditorEvent::MetaObject(), "KRVFrame");
  static const KRVMetaObject changed = KRVMetaObject::Class(
      "KRVFrmUIActiveObjectChanged", KRVFrmEditorEvent::MetaObject(), "KRVFrame");
  switch (kind) {
    case KRVFrmEditorEvent::Kind::Activated:
      return activated;
    case KRVFrmEditorEvent::Kind::Deactivated:
      return deactivated;
    case KRVFrmEditorEvent::Kind::UIActiveToBeChanged:
      return toBeChanged;
    case KRVFrmEditorEvent::Kind::UIActiveChanged:
      return changed;
    // CloseEnded is served here, so a kind added to the enum without its own case would also
    // report itself as close-ended.
    default:
      return closeEnded;
  }
}
}  // namespace

const KRVMetaObject& KRVFrmEditorEvent::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVFrmEditorEvent", KRVNotification::MetaObject(), "KRVFrame");
  return meta;
}

const KRVMetaObject& KRVFrmEditorEvent::GetMetaObject() const {
  return MetaOf(_EventKind);
}

const char* KRVFrmEditorEvent::ClassNameOf(Kind kind) {
  return MetaOf(kind).ClassName();
}

KRVFrmEditorEvent::KRVFrmEditorEvent(Kind kind, KRVFrmEditor* editor)
    : _EventKind(kind), _pEditor(editor) {
  // The member is a plain pointer, so this reference is taken by hand and the destructor gives it
  // back; a null editor is accepted.
  if (_pEditor) _pEditor->AddRef();
}

KRVFrmEditorEvent::~KRVFrmEditorEvent() {
  if (_pEditor) _pEditor->Release();
}

KRVFrmEditor* KRVFrmEditorEvent::GetEditor() const {
  return static_cast<KRVFrmEditor*>(_pEditor);
}
