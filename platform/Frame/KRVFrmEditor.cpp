/*
 * Holds an editor's selection sets and active path, and tracks which editor is current. Switching,
 * closing and changing the active object are announced as events through the current layout's
 * callback manager, with the editor as publisher. The selection set drives the highlight set
 * through a callback installed at construction.
 */
#include "KRVFrmEditor.h"

#include "KRVFrmEditorEvent.h"
#include "KRVFrmLayout.h"

namespace {
KRVFrmEditor_var& Current() {
  static KRVFrmEditor_var current;
  return current;
}

void Announce(KRVFrmEditorEvent::Kind kind, KRVFrmEditor* editor) {
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  // Without a current layout there is nobody to dispatch through: the change still happens, but no
  // event is sent.
  if (!layout || !editor) return;
  auto event = KRVVar<KRVFrmEditorEvent>::Adopt(new KRVFrmEditorEvent(kind, editor));
  layout->GetCallbackManager()->DispatchCallbacks(event.get(), editor);
}

template <class T>
KRVVar<T> Make() {
  return KRVVar<T>::Adopt(new T);
}
}  // namespace

const KRVMetaObject& KRVFrmEditor::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVFrmEditor", KRVBaseUnknown::MetaObject(), "KRVFrame");
  return meta;
}

KRVFrmEditor::KRVFrmEditor()
    : _pCSO(Make<KRVCSO>()),
      _pHSO(Make<KRVHSO>()),
      _pPSO(Make<KRVPSO>()),
      _pUIActive(Make<KRVPathElement>()) {
  // The host highlights what is selected: after every change of the selection the highlight
  // set holds the selected objects, in one batch.
  KRVHSO* hso = _pHSO.get();
  KRVCSO* cso = _pCSO.get();
  _pCSO->AddCallback([hso, cso] {
    hso->Empty();
    for (const KRVBaseUnknown_var& element : cso->Elements()) hso->AddElements(element.get());
    hso->EndAddElements();
  });
}

KRVFrmEditor* KRVFrmEditor::GetCurrentEditor() {
  return Current().get();
}

void KRVFrmEditor::SetCurrentEditor(KRVFrmEditor* editor) {
  // Replaces the current editor without announcing anything; SwitchCurrentEditor adds the events
  // around it.
  Current() = KRVFrmEditor_var(editor);
}

void KRVFrmEditor::SwitchCurrentEditor(KRVFrmEditor* editor) {
  // The counted copy keeps the outgoing editor alive through the switch. It is told while still
  // current, and the new one only after it has become current.
  KRVFrmEditor_var previous = Current();
  if (previous.get() == editor) return;
  if (previous) Announce(KRVFrmEditorEvent::Kind::Deactivated, previous.get());
  SetCurrentEditor(editor);
  if (editor) Announce(KRVFrmEditorEvent::Kind::Activated, editor);
}

void KRVFrmEditor::CloseEditor(KRVFrmEditor* editor) {
  if (!editor) return;
  // Clearing the current editor may drop a reference that kept this one alive, and the closing
  // event still needs it.
  KRVFrmEditor_var keep(editor);
  if (Current().get() == editor) {
    Announce(KRVFrmEditorEvent::Kind::Deactivated, editor);
    SetCurrentEditor(nullptr);
  }
  Announce(KRVFrmEditorEvent::Kind::CloseEnded, editor);
}

const char* KRVFrmEditor::EDITOR_ACTIVATED() {
  return KRVFrmEditorEvent::ClassNameOf(KRVFrmEditorEvent::Kind::Activated);
}

const char* KRVFrmEditor::EDITOR_DEACTIVATED() {
  return KRVFrmEditorEvent::ClassNameOf(KRVFrmEditorEvent::Kind::Deactivated);
}

const char* KRVFrmEditor::EDITOR_CLOSE_ENDED() {
  return KRVFrmEditorEvent::ClassNameOf(KRVFrmEditorEvent::Kind::CloseEnded);
}

const char* KRVFrmEditor::UIACTIVEOBJECT_TOBECHANGED() {
  return KRVFrmEditorEvent::ClassNameOf(KRVFrmEditorEvent::Kind::UIActiveToBeChanged);
}

const char* KRVFrmEditor::UIACTIVEOBJECT_CHANGED() {
  return KRVFrmEditorEvent::ClassNameOf(KRVFrmEditorEvent::Kind::UIActiveChanged);
}

void KRVFrmEditor::ChangeUIActiveObject(KRVPathElement* path) {
  // Listeners to this first event still find the old path in the editor; those to the second find
  // the new one.
  Announce(KRVFrmEditorEvent::Kind::UIActiveToBeChanged, this);
  SetUIActiveObject(path);
  Announce(KRVFrmEditorEvent::Kind::UIActiveChanged, this);
}

void KRVFrmEditor::SetUIActiveObject(KRVPathElement* path) {
  // A null path is replaced by a new empty one, so the member is not left null.
  _pUIActive = path ? KRVPathElement_var(path) : Make<KRVPathElement>();
}

KRVCallbackManager* KRVFrmEditor::GetCallbackManager() {
  // Created on first request. The editor's own events do not pass here, since Announce uses the
  // layout's manager.
  if (!_pCallbackManager)
    _pCallbackManager = KRVCallbackManager_var::Adopt(new KRVCallbackManager("Editor"));
  return _pCallbackManager.get();
}
