#pragma once

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// One item of an annotation tooltip: a title and a comment (the comment's lines are the
// tooltip's text).
class KRVI3DMTooltipItem : public KRVInterface<KRVI3DMTooltipItem> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVI3DMTooltipItem"}; }
  virtual HRESULT GetTitle(KRVUnicodeString& title) = 0;
  virtual HRESULT GetComment(KRVUnicodeString& comment) = 0;
};

using KRVI3DMTooltipItem_var = KRVVar<KRVI3DMTooltipItem>;
