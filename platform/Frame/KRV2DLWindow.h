#pragma once

#include "KRVFrmWindow.h"

// A window of a 2D layout (a drawing sheet): the services that section or filter the 3D
// model leave it alone.
class KRV_PLATFORM_API KRV2DLWindow : public KRVFrmWindow {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  using KRVFrmWindow::KRVFrmWindow;
};
