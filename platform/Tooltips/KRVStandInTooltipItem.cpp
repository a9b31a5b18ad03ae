/*
 * Serves both plain and link tooltip items with one class, told apart by the _Link flag that the
 * two factory methods set. That flag governs whether the link interface is answered, and
 * _Selectable governs whether the link opens. Items do not change after they are built.
 */
#include "KRVStandInTooltipItem.h"

#include "KRVJournal.h"

const KRVMetaObject& KRVStandInTooltipItem::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVStandInTooltipItem", KRVBaseUnknown::MetaObject(), "KRVTooltips");
  return meta;
}

KRVStandInTooltipItem::KRVStandInTooltipItem(KRVUnicodeString title, KRVUnicodeString comment,
                                             bool link, KRVUnicodeString linkText, bool selectable)
    : _Title(std::move(title)),
      _Comment(std::move(comment)),
      _Link(link),
      _LinkText(std::move(linkText)),
      _Selectable(selectable) {}

KRVI3DMTooltipItem_var KRVStandInTooltipItem::Create(const KRVUnicodeString& title,
                                                     const KRVUnicodeString& comment) {
  return KRVI3DMTooltipItem_var::Adopt(new KRVStandInTooltipItem(title, comment, false, {}, false));
}

KRVI3DMTooltipItem_var KRVStandInTooltipItem::CreateLink(const KRVUnicodeString& title,
                                                         const KRVUnicodeString& linkText,
                                                         const KRVUnicodeString& comment,
                                                         bool selectable) {
  // The constructor takes the comment before the link text, the reverse of this method; both have
  // the same type, so a swap would compile unnoticed.
  return KRVI3DMTooltipItem_var::Adopt(
      new KRVStandInTooltipItem(title, comment, true, linkText, selectable));
}

void* KRVStandInTooltipItem::GetInterfacePointer(const KRVInterfaceId& iid) {
  // The class derives from the link interface even for a plain item, so the request has to be
  // refused here, before the base lookup.
  if (!_Link && iid == KRVIid<KRVI3DMTooltipItemLink>) return nullptr;
  return KRVImplements::GetInterfacePointer(iid);
}

HRESULT KRVStandInTooltipItem::GetTitle(KRVUnicodeString& title) {
  title = _Title;
  return S_OK;
}

HRESULT KRVStandInTooltipItem::GetComment(KRVUnicodeString& comment) {
  comment = _Comment;
  return S_OK;
}

unsigned char KRVStandInTooltipItem::IsLinkSelectable() {
  return _Selectable ? 1 : 0;
}

HRESULT KRVStandInTooltipItem::OpenLink() {
  // Returns before journaling, so an "OpenLink" entry stands for a link that did open.
  if (!_Selectable) return S_FALSE;
  KRVJournal::Record("OpenLink", _LinkText.Std());
  return S_OK;
}

HRESULT KRVStandInTooltipItem::GetLinkText(KRVUnicodeString& text) {
  text = _LinkText;
  return S_OK;
}
