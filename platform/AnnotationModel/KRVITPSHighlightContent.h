#pragma once

#include "KRVSO.h"

// An annotation that names what to highlight for it instead of its TTRS.
class KRVITPSHighlightContent : public KRVInterface<KRVITPSHighlightContent> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITPSHighlightContent"}; }
  // The kind of content; 1: a set of paths to highlight.
  virtual HRESULT GetHighlightContentKind(int& kind) = 0;
  // Adds the content's objects (normally paths) to `set`.
  virtual HRESULT FillHighlightContent(KRVSO* set) = 0;
};

using KRVITPSHighlightContent_var = KRVVar<KRVITPSHighlightContent>;
