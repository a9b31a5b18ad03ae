#pragma once

#include "KRVTypes.h"

// The visual properties that the visual-properties interface reads and writes. In the stand-in
// the show attribute is the one property: 0 shown, 1 hidden, 2 counts as shown when read.
enum KRVVisPropertyType : int { KRVVisPropertyShow = 7 };
// The part of the object a property applies to: 0 is the whole object.
enum KRVVisGeometryType : int { KRVVisGeometryWhole = 0 };

class KRVVisPropertiesValues {
 public:
  void SetShowAttr(int show) {
    _Show = show;
    _HasShow = true;
  }
  // S_OK with the show attribute; E_FAIL when these values hold none.
  HRESULT GetShow(int& show) const {
    if (!_HasShow) return E_FAIL;
    show = _Show;
    return S_OK;
  }
  bool HasShow() const { return _HasShow; }

 private:
  int _Show = 0;
  bool _HasShow = false;
};
