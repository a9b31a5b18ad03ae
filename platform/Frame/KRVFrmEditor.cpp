#include "KRVFrmEditor.h"

namespace {
KRVFrmEditor_var& Current() {
  static KRVFrmEditor_var current;
  return current;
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
  Current() = KRVFrmEditor_var(editor);
}

void KRVFrmEditor::SetUIActiveObject(KRVPathElement* path) {
  _pUIActive = path ? KRVPathElement_var(path) : Make<KRVPathElement>();
}

KRVCallbackManager* KRVFrmEditor::GetCallbackManager() {
  if (!_pCallbackManager)
    _pCallbackManager = KRVCallbackManager_var::Adopt(new KRVCallbackManager("Editor"));
  return _pCallbackManager.get();
}
