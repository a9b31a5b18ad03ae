#pragma once

#include "KRVTie.h"
#include "KRVUnicodeString.h"
#include "KRVVar.h"

// A tooltip item that carries a hyperlink the user may open.
class KRVI3DMTooltipItemLink : public KRVInterface<KRVI3DMTooltipItemLink> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVI3DMTooltipItemLink"}; }
  // Whether the link may be opened.
  virtual unsigned char IsLinkSelectable() = 0;
  // Opens the link: S_OK when opened, S_FALSE (1) when the link is not selectable.
  virtual HRESULT OpenLink() = 0;
  // The text or address of the link.
  virtual HRESULT GetLinkText(KRVUnicodeString& text) = 0;
};

using KRVI3DMTooltipItemLink_var = KRVVar<KRVI3DMTooltipItemLink>;

// The tie of KRVI3DMTooltipItemLink for an implementation that has the three operations.
template <class Impl>
class KRVTIEKRVI3DMTooltipItemLink : public KRVTie<KRVI3DMTooltipItemLink, Impl> {
 public:
  using KRVTie<KRVI3DMTooltipItemLink, Impl>::KRVTie;

  // KRVI3DMTooltipItemLink
  unsigned char IsLinkSelectable() override { return this->Implementation().IsLinkSelectable(); }
  HRESULT OpenLink() override { return this->Implementation().OpenLink(); }
  HRESULT GetLinkText(KRVUnicodeString& text) override {
    return this->Implementation().GetLinkText(text);
  }
};
