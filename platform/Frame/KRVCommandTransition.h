#pragma once

#include <functional>
#include <string>

#include "KRVExport.h"

class KRVCommandState;

// The guard of a transition: a test and the text the journal shows for it.
struct KRVCommandCondition {
  std::string _Description;
  std::function<bool()> _Test;

  bool Holds() const { return _Test && _Test(); }
};

// The action of a transition. True lets the transition complete (to its target state or to
// the end of the command); false makes it fail: the command stays in its state and the
// state's agents wait for a new input.
using KRVCommandAction = std::function<bool()>;

// A transition of a state command's graph. A null target is the end of the command.
struct KRVCommandTransition {
  KRVCommandState* _pFrom = nullptr;
  KRVCommandState* _pTo = nullptr;
  KRVCommandCondition _Condition;
  KRVCommandAction _Action;
};
