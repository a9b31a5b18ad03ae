/*
 * Keeps the title, link text, comment and selectable flag of one tooltip item and answers them
 * through getters that return S_OK. OpenLink opens nothing here: it holds the common checks that
 * KRV3DMTooltipItemURL runs before its own work.
 */
#include "KRV3DMTooltipItemAdapt.h"

#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVFrmEditor.h"

const KRVMetaObject& KRV3DMTooltipItemAdapt::MetaObject() {
  // Built on the first call, so a derived class registered during static initialisation finds its
  // base meta object ready.
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRV3DMTooltipItemAdapt", KRVBaseUnknown::MetaObject());
  return meta;
}

KRV3DMTooltipItemAdapt::KRV3DMTooltipItemAdapt(const KRVUnicodeString& title,
                                               const KRVUnicodeString& linkText,
                                               const KRVUnicodeString& comment,
                                               unsigned char linkSelectable)
    : _LinkText(linkText), _Title(title), _Comment(comment), _LinkSelectable(linkSelectable) {}

KRV3DMTooltipItemAdapt::~KRV3DMTooltipItemAdapt() = default;

HRESULT KRV3DMTooltipItemAdapt::GetTitle(KRVUnicodeString& title) {
  title = _Title;
  return S_OK;
}

HRESULT KRV3DMTooltipItemAdapt::GetComment(KRVUnicodeString& comment) {
  comment = _Comment;
  return S_OK;
}

unsigned char KRV3DMTooltipItemAdapt::IsLinkSelectable() {
  return _LinkSelectable;
}

HRESULT KRV3DMTooltipItemAdapt::OpenLink() {
  // S_FALSE is a success code: an unselectable link is an ordinary refusal, unlike a missing
  // editor.
  if (!_LinkSelectable) return S_FALSE;
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  if (!KRVDfuCheckPointer(editor)) return E_UNEXPECTED;
  return S_OK;
}

HRESULT KRV3DMTooltipItemAdapt::GetLinkText(KRVUnicodeString& text) {
  text = _LinkText;
  return S_OK;
}
