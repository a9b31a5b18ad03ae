#pragma once

#include "KRVListValKRVString.h"
#include "KRVListValKRVUnicodeString.h"
#include "KRVTie.h"
#include "KRVVar.h"

// What the immersive tooltip display shows: blocks of text lines with an image and
// hyperlinks under them. The display asks for the lines and links and tells the tooltip when
// the user clicks a link, by the link's identifier.
class KRVIHuxTooltip : public KRVInterface<KRVIHuxTooltip> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVIHuxTooltip"}; }
  // The image of the tooltip (an icon name; empty for none).
  virtual HRESULT GetImage(KRVString& image) = 0;
  // Appends the lines of text.
  virtual HRESULT GetDisplayInfo(KRVListValKRVUnicodeString& lines) = 0;
  // Appends one identifier and one text per hyperlink.
  virtual HRESULT GetHyperLinks(KRVListValKRVString& identifiers,
                                KRVListValKRVUnicodeString& texts) = 0;
  // The short help of one hyperlink.
  virtual HRESULT GetHyperLinkTooltip(const KRVString& identifier, KRVUnicodeString& text) = 0;
  // The user clicked the hyperlink of that identifier.
  virtual HRESULT OnSelectHyperLink(const KRVString& identifier) = 0;
  // The text shown between a name and its value.
  virtual HRESULT GetValueSeparator(KRVUnicodeString& separator) = 0;
  // The number of blocks.
  virtual HRESULT GetCount(int& count) = 0;
  // The image, lines and hyperlinks of block `index`.
  virtual HRESULT GetImages(KRVString& image, const int& index) = 0;
  virtual HRESULT GetDisplayInfos(KRVListValKRVUnicodeString& lines, const int& index) = 0;
  virtual HRESULT GetHypersLinks(KRVListValKRVString& identifiers,
                                 KRVListValKRVUnicodeString& texts, const int& index) = 0;
};

using KRVIHuxTooltip_var = KRVVar<KRVIHuxTooltip>;

// The tie of KRVIHuxTooltip for an implementation with the interface's operations (such as a
// class derived from KRVAdapterHuxTooltip).
template <class Impl>
class KRVTIEKRVIHuxTooltip : public KRVTie<KRVIHuxTooltip, Impl> {
 public:
  using KRVTie<KRVIHuxTooltip, Impl>::KRVTie;

  // KRVIHuxTooltip
  HRESULT GetImage(KRVString& image) override { return this->Implementation().GetImage(image); }
  HRESULT GetDisplayInfo(KRVListValKRVUnicodeString& lines) override {
    return this->Implementation().GetDisplayInfo(lines);
  }
  HRESULT GetHyperLinks(KRVListValKRVString& identifiers,
                        KRVListValKRVUnicodeString& texts) override {
    return this->Implementation().GetHyperLinks(identifiers, texts);
  }
  HRESULT GetHyperLinkTooltip(const KRVString& identifier, KRVUnicodeString& text) override {
    return this->Implementation().GetHyperLinkTooltip(identifier, text);
  }
  HRESULT OnSelectHyperLink(const KRVString& identifier) override {
    return this->Implementation().OnSelectHyperLink(identifier);
  }
  HRESULT GetValueSeparator(KRVUnicodeString& separator) override {
    return this->Implementation().GetValueSeparator(separator);
  }
  HRESULT GetCount(int& count) override { return this->Implementation().GetCount(count); }
  HRESULT GetImages(KRVString& image, const int& index) override {
    return this->Implementation().GetImages(image, index);
  }
  HRESULT GetDisplayInfos(KRVListValKRVUnicodeString& lines, const int& index) override {
    return this->Implementation().GetDisplayInfos(lines, index);
  }
  HRESULT GetHypersLinks(KRVListValKRVString& identifiers, KRVListValKRVUnicodeString& texts,
                         const int& index) override {
    return this->Implementation().GetHypersLinks(identifiers, texts, index);
  }
};
