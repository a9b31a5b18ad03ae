#pragma once

#include "KRV3DMTooltipItemAdapt.h"

// A tooltip item that carries a hyperlink. Opening it hands the link text, as the one argument
// of the host's contextual help command, to that command; the link must be a well-formed
// address of a scheme the setting allows (see KRV3DMTooltipLinkPolicy), anything else is
// refused, reported and answers E_UNEXPECTED.
class KRV_DFC_API KRV3DMTooltipItemURL : public KRV3DMTooltipItemAdapt {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* HelpHeader = "KRVContextualHelpCommand";

  KRV3DMTooltipItemURL(const KRVUnicodeString& title, const KRVUnicodeString& linkText,
                       const KRVUnicodeString& comment, unsigned char linkSelectable);

  unsigned char IsLinkSelectable() override;
  HRESULT OpenLink() override;
  HRESULT GetLinkText(KRVUnicodeString& text) override;

 protected:
  ~KRV3DMTooltipItemURL() override;
};

// The direct adapter of KRVI3DMTooltipItem and the tie of KRVI3DMTooltipItemLink for a URL item;
// null for any other object.
extern "C" KRV_DFC_API KRVBaseUnknown* CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemURL(
    KRVBaseUnknown* object);
extern "C" KRV_DFC_API KRVBaseUnknown* CreateTIEKRVI3DMTooltipItemLinkKRV3DMTooltipItemURL(
    KRVBaseUnknown* object);
