#pragma once

#include "KRVI3DMTooltipItem.h"
#include "KRVTPSBrowserUIBase.h"

// A tooltip item: a title, a comment (the tooltip's lines) and a link text that may be
// selectable. It is the base of the library's comment and hyperlink items and answers
// KRVI3DMTooltipItem itself; the link operations follow in its own slots.
class KRV_DFC_API KRV3DMTooltipItemAdapt : public KRVI3DMTooltipItem {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // KRVI3DMTooltipItem
  HRESULT GetTitle(KRVUnicodeString& title) override;
  HRESULT GetComment(KRVUnicodeString& comment) override;

  virtual unsigned char IsLinkSelectable();
  // 1 when the link is not selectable (nothing opened); S_OK with a current editor; otherwise
  // E_UNEXPECTED, reported.
  virtual HRESULT OpenLink();
  virtual HRESULT GetLinkText(KRVUnicodeString& text);

 protected:
  KRV3DMTooltipItemAdapt(const KRVUnicodeString& title, const KRVUnicodeString& linkText,
                         const KRVUnicodeString& comment, unsigned char linkSelectable);
  ~KRV3DMTooltipItemAdapt() override;

  KRVUnicodeString _LinkText;
  KRVUnicodeString _Title;
  KRVUnicodeString _Comment;
  unsigned char _LinkSelectable;
};
