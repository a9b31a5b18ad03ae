#pragma once

#include "KRVCommandGlobalUndo.h"

// What the undo step of a capture display tells the capture services: after an undo and after
// a redo, the services the display used (the light ones for a light capture) update, or the
// others when those cannot be had.
class KRVTPSCaptureDisplayUndo : public KRVCommandGlobalUndo {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVTPSCaptureDisplayUndo(bool lightCapture) : _LightCapture(lightCapture) {}

  // KRVCommandGlobalUndo
  void AfterUndo() override;
  void AfterRedo() override;

 protected:
  ~KRVTPSCaptureDisplayUndo() override = default;

 private:
  void UpdateCaptureServices();

  bool _LightCapture;
};
