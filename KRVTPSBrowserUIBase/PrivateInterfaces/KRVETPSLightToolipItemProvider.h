#pragma once

#include "KRVExtension.h"
#include "KRVI3DMTooltipItemProvider.h"

// The tooltip items of a light annotation object (annotation, capture, attribute, view,
// constructed geometry): the text of its dimension limits, one hyperlink item per URL and its
// text. An attribute has items only when light objects are selectable (full highlight, or not
// in light mode). A data extension: it keeps nothing of its own.
class KRVETPSLightToolipItemProvider : public KRVExtension<KRVI3DMTooltipItemProvider> {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  using KRVExtension<KRVI3DMTooltipItemProvider>::KRVExtension;

  // KRVI3DMTooltipItemProvider
  // E_FAIL, appending nothing, without the PLM services.
  HRESULT GetTooltipItems(KRVListValKRVBaseUnknown_var& items) override;
};

extern "C" KRVBaseUnknown* CreateBOAKRVI3DMTooltipItemProviderKRVETPSLightToolipItemProvider(
    KRVBaseUnknown* object);
