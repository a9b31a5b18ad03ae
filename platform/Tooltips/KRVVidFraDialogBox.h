#pragma once

#include <string>
#include <vector>

#include "KRVVidCtl.h"
#include "KRVVidFraBoxProperties.h"
#include "KRVVidLaySideAttachConstraints.h"
#include "KRVVizViewer.h"

// A box floating in a viewer (KRVVidCreateDialog makes one), showing one applicative widget.
// Its floating constraint places it: the widget's position is the box's position, its offsets
// from the viewer's sides. The host keeps every box it created until the box is destroyed:
// through RequestDestruction (at the end of the interaction), when its viewer is destroyed, or
// through Destroy.
//
// Journal: "CreateDialog" (title, "<viewer> style 0x1E0 type 0 life 3"), "SetFloatConstraint"
// (title, "x,y"), "SetVisibleFlag" (title, flag), "DestroyDialog" (title).
class KRV_PLATFORM_API KRVVidFraDialogBox : public KRVInterface<KRVVidFraDialogBox> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVVidFraDialogBox"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // The size the box gives a widget that has none yet, in pixels.
  static constexpr KRVVidDimension DefaultSize{200.0, 80.0};

  // The viewer the box floats in; borrowed, null once the box is destroyed.
  KRVVizViewer* GetViewer() const { return _pViewer.get(); }
  // The widget the box shows; borrowed.
  KRVVidCtl* GetApplicativeWidget() const { return _pWidget.get(); }
  const KRVVidFraBoxProperties& GetProperties() const { return *_pProperties; }

  // Places the box (the box holds a reference on the constraints).
  HRESULT SetFloatConstraint(KRVVidLaySideAttachConstraints* constraints);
  // The box's position: the offsets of its floating constraint.
  KRVVidPoint GetPosition() const;
  HRESULT SetVisibleFlag(bool visible);
  bool IsVisible() const { return _Visible; }
  // Hides the box and destroys it at the end of the interaction.
  HRESULT RequestDestruction();
  bool IsDestroyed() const { return _Destroyed; }

  // Stand-in control: the host destroys the box at once. Once only.
  void Destroy();
  // Stand-in read-back: the boxes not destroyed, in creation order.
  static std::vector<KRVVar<KRVVidFraDialogBox>> Boxes();
  // Stand-in control: the next creations fail (KRVVidCreateDialog answers null).
  static void SetCreationFails(bool fails);
  static bool CreationFails();
  // Destroys every box and lets creations succeed again.
  static void Reset();

 protected:
  ~KRVVidFraDialogBox() override;

 private:
  friend KRV_PLATFORM_API KRVVidFraDialogBox* KRVVidCreateDialog(KRVVidCtl*,
                                                                 KRVVidFraBoxProperties*,
                                                                 KRVBaseUnknown*, KRVVizViewer*,
                                                                 int);
  KRVVidFraDialogBox(KRVVidCtl* widget, KRVVidFraBoxProperties* properties, KRVVizViewer* viewer);
  static void OnViewerDestroyed(KRVBaseUnknown* client, const char* name,
                                KRVNotification* notification, void* data, int id);

  KRVVidCtl_var _pWidget;
  KRVVidFraBoxProperties_var _pProperties;
  KRVVizViewer_var _pViewer;
  KRVVidLaySideAttachConstraints_var _pFloat;
  int _ViewerDestroyedCB = 0;
  bool _Visible = false;
  bool _Destroyed = false;
};

using KRVVidFraDialogBox_var = KRVVar<KRVVidFraDialogBox>;

// Creates a box in `viewer` showing `widget`, laid out by `layoutData` (a KRVVidFraLayoutData,
// may be null); `flags` is the host's and unused. A new reference (the host keeps its own), or
// null without a widget, properties or viewer, or when creations fail. The box starts hidden.
KRV_PLATFORM_API KRVVidFraDialogBox* KRVVidCreateDialog(KRVVidCtl* widget,
                                                        KRVVidFraBoxProperties* properties,
                                                        KRVBaseUnknown* layoutData,
                                                        KRVVizViewer* viewer, int flags);
