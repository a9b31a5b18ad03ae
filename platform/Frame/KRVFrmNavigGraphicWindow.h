#pragma once

#include "KRVFrmWindow.h"

// A window of the frame that shows the 3D navigation of its editor's model.
class KRV_PLATFORM_API KRVFrmNavigGraphicWindow : public KRVFrmWindow {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  using KRVFrmWindow::KRVFrmWindow;
};
