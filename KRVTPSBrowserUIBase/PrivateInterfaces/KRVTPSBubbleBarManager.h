#pragma once

#include "KRVEventSubscriber.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVMathPoint.h"
#include "KRVPathElement.h"
#include "KRVTPSBrowserUIBase.h"

class KRVBarView;
class KRVITPSLight;
class KRVITPSLightVIDAvailability;
class KRVTPSBarViewController;
class KRVTPSBarViewModel;
class KRVVizViewer;

// The bubble bar of light annotations: a bar view "TPSBubbleBar" in the current window's
// viewer, anchored next to the selected light annotation, whose one button swaps the
// visibility of every light annotation the bar acts on. It owns the bar view, its model and
// its controller, and is created hidden: the selection controller shows it, and hides and
// releases it on the next selection.
class KRV_DFC_API KRVTPSBubbleBarManager : public KRVEventSubscriber {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The bar for the light annotation behind `availability` (may be null), picked along `path`
  // (may be null).
  KRVTPSBubbleBarManager(KRVITPSLightVIDAvailability* availability, KRVPathElement* path);

  // Adds a light annotation the bar acts on; nothing for null.
  void AddLightAnnotation(KRVITPSLight* light);
  // 1 shows the bar, 0 hides it.
  void SetVisibility(int visibility);

  // The bar view, or null; borrowed.
  KRVBarView* GetBarView() const { return _pBarView; }
  const KRVMathPoint& GetAnchorPoint() const { return _AnchorPoint; }
  const KRVListValKRVBaseUnknown_var& GetLightAnnotations() const { return _LightAnnotations; }

 protected:
  // Unsubscribes from the controller and releases the bar.
  ~KRVTPSBubbleBarManager() override;

 private:
  // Builds the bar once: container, view, model and controller, anchor, subscription; leaves
  // the bar hidden.
  void Refresh(KRVPathElement* path);
  // The anchor: the path's graphic intersection mapped back by the view axis, else the centre
  // of the light annotation's bounding sphere, else the origin.
  KRVMathPoint ComputeAnchor(KRVPathElement* path) const;
  // The click: swaps the visibility of every light annotation of the bar.
  void OnTeach(KRVCallbackManager* manager, KRVNotification* notification, void* clientData);

  KRVCallback _TeachCB = 0;
  KRVBarView* _pBarView = nullptr;
  KRVTPSBarViewModel* _pModel = nullptr;
  KRVTPSBarViewController* _pController = nullptr;
  KRVVizViewer* _pContainer = nullptr;
  KRVMathPoint _AnchorPoint;
  KRVListValKRVBaseUnknown_var _LightAnnotations;
  KRVITPSLight* _piLight = nullptr;
};
