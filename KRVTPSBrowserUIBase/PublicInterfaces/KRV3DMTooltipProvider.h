#pragma once

#include "KRVAdapterHuxTooltip.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVTPSBrowserUIBase.h"

// One tooltip made of the items of several tooltip item providers, for the immersive tooltip
// display (KRVIHuxTooltip, through its tie). The lines are the items' comments, the hyperlinks
// those of the link items, identified by their position among all items ("1", "2", ...). It is
// filled once, when it is built, and never changes afterwards.
class KRV_DFC_API KRV3DMTooltipProvider : public KRVAdapterHuxTooltip {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // Gathers the items of every entry that is an item provider, in the order of the list; an
  // empty list, or an entry that is no item provider, is reported.
  explicit KRV3DMTooltipProvider(KRVListValKRVBaseUnknown_var& providers);

  // True when the tooltip would show something: a title, a link text or a comment.
  unsigned char CheckTooltip();
  // The list it was built from, every entry included.
  const KRVListValKRVBaseUnknown_var& GetTooltipProviders();

  // KRVIHuxTooltip
  // Appends the lines of the comments: carriage returns dropped, empty inner lines kept, no
  // empty last line.
  HRESULT GetDisplayInfo(KRVListValKRVUnicodeString& lines) override;
  // Appends each link item's title (its link text when it has no title) and position.
  HRESULT GetHyperLinks(KRVListValKRVString& identifiers,
                        KRVListValKRVUnicodeString& texts) override;
  // S_OK, the text left as it is.
  HRESULT GetHyperLinkTooltip(const KRVString& identifier, KRVUnicodeString& text) override;
  // Opens the link of the item at that position. Nothing for an empty identifier (S_OK);
  // E_UNEXPECTED, reported, for anything but a plain decimal position of a link item.
  HRESULT OnSelectHyperLink(const KRVString& identifier) override;
  // One block, whatever the items.
  HRESULT GetCount(int& count) override;
  // The block's index is not used: there is one.
  HRESULT GetDisplayInfos(KRVListValKRVUnicodeString& lines, const int& index) override;
  HRESULT GetHypersLinks(KRVListValKRVString& identifiers, KRVListValKRVUnicodeString& texts,
                         const int& index) override;

 protected:
  ~KRV3DMTooltipProvider() override;

 private:
  KRVListValKRVBaseUnknown_var _Items;
  KRVListValKRVBaseUnknown_var _TooltipProviders;
};

// The tie of KRVIHuxTooltip for a tooltip provider; null for any other object.
extern "C" KRV_DFC_API KRVBaseUnknown* CreateTIEKRVIHuxTooltipKRV3DMTooltipProvider(
    KRVBaseUnknown* object);
