#pragma once

#include "KRVCSO.h"
#include "KRVCallbackManager.h"
#include "KRVHSO.h"
#include "KRVPSO.h"
#include "KRVPathElement.h"

// An editor of the frame: its selection sets and the UI-active path (the object the user
// works in). One editor is current at a time. Every change of the selection (CSO) makes the
// highlight set (HSO) the selected objects again, before the selection's other subscribers
// hear of it.
class KRV_PLATFORM_API KRVFrmEditor : public KRVInterface<KRVFrmEditor> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVFrmEditor"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVFrmEditor();

  // The current editor, or null; borrowed.
  static KRVFrmEditor* GetCurrentEditor();
  // Stand-in control: makes `editor` current (null for none); the frame holds a reference.
  static void SetCurrentEditor(KRVFrmEditor* editor);
  // The user switches to `editor` (null for none): the current editor is deactivated (while it
  // is still current), then `editor` becomes current and is activated. Nothing when it already
  // is current.
  static void SwitchCurrentEditor(KRVFrmEditor* editor);
  // The user closes `editor`: when it is current it is deactivated and no editor is current
  // any more; then the end of its closing is announced.
  static void CloseEditor(KRVFrmEditor* editor);

  // The classes of the editor events (KRVFrmEditorEvent), dispatched through the current
  // layout's callback manager with the editor as publisher.
  static const char* EDITOR_ACTIVATED();
  static const char* EDITOR_DEACTIVATED();
  static const char* EDITOR_CLOSE_ENDED();
  // Around a change of the UI-active object (ChangeUIActiveObject), with the editor as publisher.
  static const char* UIACTIVEOBJECT_TOBECHANGED();
  static const char* UIACTIVEOBJECT_CHANGED();

  KRVCSO* GetCSO() const { return _pCSO.get(); }
  KRVHSO* GetHSO() const { return _pHSO.get(); }
  KRVPSO* GetPSO() const { return _pPSO.get(); }

  // The UI-active path; the editor keeps it.
  KRVPathElement& GetUIActiveObject() const { return *_pUIActive; }
  void SetUIActiveObject(KRVPathElement* path);
  // The user makes `path` the UI-active object: UIACTIVEOBJECT_TOBECHANGED before the change,
  // UIACTIVEOBJECT_CHANGED after it (SetUIActiveObject is silent).
  void ChangeUIActiveObject(KRVPathElement* path);

  // The editor's callback manager, where the editor publishes; created on first use, borrowed.
  KRVCallbackManager* GetCallbackManager();

 private:
  KRVVar<KRVCSO> _pCSO;
  KRVVar<KRVHSO> _pHSO;
  KRVVar<KRVPSO> _pPSO;
  KRVPathElement_var _pUIActive;
  KRVCallbackManager_var _pCallbackManager;
};

using KRVFrmEditor_var = KRVVar<KRVFrmEditor>;
