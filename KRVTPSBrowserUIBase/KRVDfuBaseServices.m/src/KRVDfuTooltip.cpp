/*
 * Shows a tooltip as a stack of blocks, one for each usable item provider, and has it hidden when
 * the pointer leaves. SetStackItems supplies the collection, SetTooltipProvider refills it and
 * announces the change, and OnTooltipLeave goes through the annotation set display controller.
 */
#include "KRVDfuTooltip.h"

#include "KRV3DMTooltipProvider.h"
#include "KRVComponentRegistry.h"
#include "KRVDfcFactory.h"
#include "KRVDfcMetaClass.h"
#include "KRVDfuAssert.h"
#include "KRVDfuTooltipBlock.h"
#include "KRVDfuTooltipStack.h"
#include "KRVI3DMAnnotSetDisplayCtrl.h"
#include "KRVISYPCollection.h"
#include "KRVViewer.h"

const KRVMetaObject& KRVDfuTooltip::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVDfuTooltip", KRVVidCtl::MetaObject());
  return meta;
}

KRVDfuTooltip::KRVDfuTooltip() = default;

KRVDfuTooltip::~KRVDfuTooltip() = default;

HRESULT KRVDfuTooltip::SetStackItems(KRVBaseUnknown* collection) {
  // A refused collection leaves the former one in place. Null is accepted and clears it.
  if (!KRVDfuTooltipStack::Accepts(collection)) return S_FALSE;
  _StackItems = KRVBaseUnknown_var(collection);
  return S_OK;
}

void KRVDfuTooltip::SetTooltipProvider(KRV3DMTooltipProvider* provider) {
  // The collection is read only after this call, so one that is set while the style is applied is
  // already used below.
  if (!_StackItems) SetCustomStyle(StyleSheet, "TooltipMain", "");
  if (!KRVDfuCheckPointer(provider)) return;
  KRVISYPCollection_var collection(_StackItems.get());
  if (!KRVDfuCheckHandler(collection)) return;

  // Emptied first, or the blocks of the former provider would stay in the stack.
  collection->Empty();
  for (const KRVBaseUnknown_var& entry : provider->GetTooltipProviders()) {
    KRVI3DMTooltipItemProvider_var itemProvider(entry.get());
    if (!KRVDfuCheckHandler(itemProvider)) continue;
    auto block = KRVVar<KRVDfuTooltipBlock>::Adopt(KRVDfcCreate<KRVDfuTooltipBlock>());
    if (!KRVDfuCheckHandler(block)) continue;
    block->SetItemProvider(itemProvider);
    collection->Append(block.get());
  }
  KRVDfuTooltipStack::Announce(this);
}

void KRVDfuTooltip::OnTooltipLeave(KRVSYPEventArgs*) {
  KRVVizViewer* viewer = GetVizViewer();
  if (!KRVDfuCheckPointer(viewer)) return;
  int x = 0, y = 0;
  viewer->GetMousePosition(x, y);
  // The position is relative, the mouse absolute, so the translation is added. With position 10,
  // translation 100 and width 50, x counts as inside from 110 to 160.
  const KRVVidPoint translation = GetRelativeToAbsoluteMatrix().GetTranslation();
  const double left = GetPosition()._X + translation._X;
  const double top = GetPosition()._Y + translation._Y;
  const KRVVidDimension& size = GetDimension();
  // Still over the tooltip, its border included.
  if (left <= x && x <= left + size._Width && top <= y && y <= top + size._Height) return;

  KRVViewer* owner = viewer->GetOwningViewer();
  if (!KRVDfuCheckPointer(owner)) return;
  KRVI3DMAnnotSetDisplayCtrl_var controller;
  KRVInstantiateComponent(KRVI3DMAnnotSetDisplayCtrl::ComponentName, controller.GetAddress());
  if (!KRVDfuCheckHandler(controller)) return;
  controller->HideTooltip(owner);
}
