/*
 * Presents one tooltip item as a title, possibly a hyperlink, and a comment. The getters ask the
 * item anew at each call, and the visibilities follow from whether the texts are null. SetItem
 * comes first: without an item the texts are empty.
 */
#include "KRVDfuTooltipItem.h"

#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuTooltip.h"
#include "KRVI3DMTooltipItemLink.h"

const KRVMetaObject& KRVDfuTooltipItem::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVDfuTooltipItem", KRVVidCtl::MetaObject());
  return meta;
}

KRVDfuTooltipItem::KRVDfuTooltipItem() = default;

KRVDfuTooltipItem::~KRVDfuTooltipItem() = default;

void KRVDfuTooltipItem::SetItem(KRVI3DMTooltipItem* item) {
  // Stored before the style is applied, so that a getter called during that step already finds the
  // item.
  _Item = KRVI3DMTooltipItem_var(item);
  SetCustomStyle(KRVDfuTooltip::StyleSheet, "TooltipItem", "");
}

int KRVDfuTooltipItem::IsTitleHyperlink() {
  if (!KRVDfuCheckHandler(_Item)) return 0;
  // An item is a link when it answers the link interface; no flag is kept.
  return KRVI3DMTooltipItemLink_var(_Item.get()) ? 1 : 0;
}

int KRVDfuTooltipItem::GetTitleVisibility() {
  return GetTitle().IsNull() ? 0 : 1;
}

int KRVDfuTooltipItem::GetCommentVisibility() {
  return GetComment().IsNull() ? 0 : 1;
}

KRVUnicodeString KRVDfuTooltipItem::GetTitle() {
  KRVUnicodeString title;
  if (!KRVDfuCheckHandler(_Item)) return title;
  _Item->GetTitle(title);
  // The item's own title wins and the link text only replaces a missing one, so an untitled link
  // with a text stays visible.
  if (title.IsNull())
    if (KRVI3DMTooltipItemLink_var link(_Item.get()); link) link->GetLinkText(title);
  return title;
}

KRVUnicodeString KRVDfuTooltipItem::GetLinkTooltip() {
  KRVUnicodeString text;
  if (!KRVDfuCheckHandler(_Item)) return text;
  if (KRVI3DMTooltipItemLink_var link(_Item.get()); link) link->GetLinkText(text);
  return text;
}

KRVUnicodeString KRVDfuTooltipItem::GetComment() {
  KRVUnicodeString comment;
  if (!KRVDfuCheckHandler(_Item)) return comment;
  _Item->GetComment(comment);
  return comment;
}

void KRVDfuTooltipItem::OnTitleLink(KRVSYPEventArgs*) {
  KRVI3DMTooltipItemLink_var link(_Item.get());
  if (!KRVDfuCheckHandler(link)) return;
  link->OpenLink();
}
