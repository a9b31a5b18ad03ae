#pragma once

#include "KRVPathElement.h"

// How a clipping caps what it cuts: a capping setting and the path of the part or occurrence
// the capping works in.
class KRVDriCappingParameters {
 public:
  KRVDriCappingParameters() = default;
  KRVDriCappingParameters(int setting, KRVPathElement* context)
      : _Setting(setting), _pContext(context) {}
  int GetSetting() const { return _Setting; }
  KRVPathElement* GetContext() const { return _pContext.get(); }

 private:
  int _Setting = 0;
  KRVPathElement_var _pContext;
};
