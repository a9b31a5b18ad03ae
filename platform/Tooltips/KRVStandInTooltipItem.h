#pragma once

#include "KRVI3DMTooltipItem.h"
#include "KRVI3DMTooltipItemLink.h"

// A tooltip item of the stand-in host, for tests and scenes: a title and a comment, and for a
// link item a link text that may be selectable. A plain item does not answer
// KRVI3DMTooltipItemLink. Opening a selectable link is journaled ("OpenLink", link text);
// opening one that is not selectable answers S_FALSE and opens nothing.
class KRV_PLATFORM_API KRVStandInTooltipItem
    : public KRVImplements<KRVI3DMTooltipItem, KRVI3DMTooltipItemLink> {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // New items; the handle holds the creator's reference.
  static KRVI3DMTooltipItem_var Create(const KRVUnicodeString& title,
                                       const KRVUnicodeString& comment);
  static KRVI3DMTooltipItem_var CreateLink(const KRVUnicodeString& title,
                                           const KRVUnicodeString& linkText,
                                           const KRVUnicodeString& comment, bool selectable = true);

  // KRVI3DMTooltipItem
  HRESULT GetTitle(KRVUnicodeString& title) override;
  HRESULT GetComment(KRVUnicodeString& comment) override;
  // KRVI3DMTooltipItemLink
  unsigned char IsLinkSelectable() override;
  HRESULT OpenLink() override;
  HRESULT GetLinkText(KRVUnicodeString& text) override;

 protected:
  ~KRVStandInTooltipItem() override = default;
  void* GetInterfacePointer(const KRVInterfaceId& iid) override;

 private:
  KRVStandInTooltipItem(KRVUnicodeString title, KRVUnicodeString comment, bool link,
                        KRVUnicodeString linkText, bool selectable);

  KRVUnicodeString _Title;
  KRVUnicodeString _Comment;
  bool _Link;
  KRVUnicodeString _LinkText;
  bool _Selectable;
};
