#pragma once

#include "KRVBaseUnknown.h"
#include "KRVTPSBrowserUIBase.h"

class KRVFrmEditor;
class KRVNotification;
class KRVViewer;

// Shows the annotation tooltip of what the pointer rests on in the current 3D viewer: when the
// pointer stops it waits 800 ms and, if exactly one object is preselected then, hands the
// tooltip providers of that object to the annotation set display controller.
//
// The set display controller owns it and activates it in its workshops. Three states: inactive
// (nothing watched), armed (it follows the cross-highlight switch "CheckCSO_" + workbench of
// "KRVDfuCheckHeaderWkb", which is off) and hooked (it watches the manipulator events of the
// current window's viewer; a time-out may be pending).
class KRV_DFC_API KRVDfuTooltipController : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr int Delay = 800;
  static constexpr const char* Repository = "KRVDfuCheckHeaderWkb";
  static constexpr const char* SwitchPrefix = "CheckCSO_";
  static constexpr const char* CrossHighlightHeader = "TPSCSOCommand";

  KRVDfuTooltipController();

  // Starts from an unhooked state; hooks the current viewer at once when the host has no
  // cross-highlight header, else follows the switch of the workbench.
  void Activate();
  // Unhooks and stops following the switch; also what the viewer's destruction does.
  void Deactivate();

 protected:
  ~KRVDfuTooltipController() override;

 private:
  void Hook();
  void Unhook();
  void RemoveSettingsCallback();
  // The switch of the current workbench: 0 when it is absent or not an "int".
  static int ReadSwitch();

  static void OnManipulatorUpdate(KRVBaseUnknown* client, const char* name,
                                  KRVNotification* notification, void* data, int id);
  static void OnViewerDestroyed(KRVBaseUnknown* client, const char* name,
                                KRVNotification* notification, void* data, int id);
  static void OnTimeOut(KRVBaseUnknown* client, void* data);
  void OnSettingsModified();

  KRVViewer* _pViewer = nullptr;
  KRVFrmEditor* _pEditor = nullptr;
  int _ManipulatorCB = 0;
  int _ViewerDestroyedCB = 0;
  int _SettingsCB = 0;
};
