#pragma once

#include "KRVVar.h"

// What the review module's widgets are told about an applied filter and clipping: the object
// they come from and whether the cutting is shown.
class KRVDbrWidgetManagerInfoFilterAndCutting {
 public:
  KRVDbrWidgetManagerInfoFilterAndCutting() = default;
  KRVDbrWidgetManagerInfoFilterAndCutting(KRVBaseUnknown* source, bool cutting)
      : _pSource(source), _Cutting(cutting) {}

  KRVBaseUnknown* GetSource() const { return _pSource.get(); }
  bool IsCutting() const { return _Cutting; }

 private:
  KRVBaseUnknown_var _pSource;
  bool _Cutting = false;
};
