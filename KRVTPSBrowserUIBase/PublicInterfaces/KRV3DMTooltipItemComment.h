#pragma once

#include "KRV3DMTooltipItemAdapt.h"

// A tooltip item of text only: a title and a comment, no link.
class KRV_DFC_API KRV3DMTooltipItemComment : public KRV3DMTooltipItemAdapt {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRV3DMTooltipItemComment(const KRVUnicodeString& title, const KRVUnicodeString& comment);

 protected:
  ~KRV3DMTooltipItemComment() override;
};

// The direct adapter of KRVI3DMTooltipItem: the item itself, or null for any other object.
extern "C" KRV_DFC_API KRVBaseUnknown* CreateBOAKRVI3DMTooltipItemKRV3DMTooltipItemComment(
    KRVBaseUnknown* object);
