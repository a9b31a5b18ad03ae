#pragma once

#include "KRVI3DMTooltipItem.h"
#include "KRVSYPEventArgs.h"
#include "KRVTPSBrowserUIBase.h"
#include "KRVVidCtl.h"

// The styled widget of one tooltip item: its title (a hyperlink when the item is one) above its
// comment. Its look is the style "TooltipItem" of "KRVDfuTooltip.sypstyle", bound to the
// widget's read-only properties; a click on the title raises "TitleEditLink", which opens the
// item's link.
class KRV_DFC_API KRVDfuTooltipItem : public KRVVidCtl {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVDfuTooltipItem();

  // Binds the item and applies the item's style.
  void SetItem(KRVI3DMTooltipItem* item);
  KRVI3DMTooltipItem* GetItem() const { return _Item.get(); }

  // What the properties show. Without an item: a diagnostic, and empty texts and 0.
  int IsTitleHyperlink();
  int GetTitleVisibility();
  int GetCommentVisibility();
  // The title; the link text for a hyperlink without a title.
  KRVUnicodeString GetTitle();
  // The link text; empty for an item that is not a hyperlink.
  KRVUnicodeString GetLinkTooltip();
  KRVUnicodeString GetComment();

  void OnTitleLink(KRVSYPEventArgs* args);

 protected:
  ~KRVDfuTooltipItem() override;

 private:
  KRVI3DMTooltipItem_var _Item;
};

// The builder of the introspection of the widget, registered under
// "KRVDfuTooltipItemSYPMetaClassBuilder".
extern "C" KRV_DFC_API KRVBaseUnknown* fctCreateKRVDfuTooltipItemSYPMetaClassBuilder(
    void* argument);
