#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "KRVHostModules.h"
#include "KRVRawColl.h"
#include "KRVVar.h"

// The names of the filter choices, by their value ("ChoiceAll" is 0), as the dialog and the
// report name them.
inline constexpr const char* KRVHostFilterChoices[] = {
    "ChoiceAll",     "ChoiceNone", "ChoiceType", "ChoiceSType",  "ChoiceValue",
    "ChoiceDefTole", "ChoiceFeat", "ChoiceView", "ChoiceCapture"};

// What the library's filter bookkeeping holds, as the shell's report shows it: the registry of
// live filters, the current chain, the chain committed with the name services and the serial
// counter. The modules read it through the library's exported filter class; the shell, which
// loads the modules at run time, finds the reader by its symbol.
struct KRVHostFilterState {
  struct Filter {
    std::string _Name;
    int _Choice = 0;
    std::string _Detail;
    double _Value = 0.0;
    std::vector<KRVBaseUnknown_var> _Features;
    int _Group = 0, _Mode = 0;
    std::optional<std::array<unsigned int, 3>> _Color;  // none: no related colour
  };
  // Each list is absent when the library has none.
  std::optional<std::vector<Filter>> _Registry;
  std::optional<std::vector<std::string>> _Chain, _Committed;
  int _Made = 0;
};

// The chain committed with the name services (MBX component 59), or null when there is none.
KRV_HOSTMODULES_API KRVRawCollPV* KRVHostCommittedChain();

extern "C" KRV_HOSTMODULES_API void KRVHostReadFilters(KRVHostFilterState& state);
inline constexpr const char* KRVHostReadFiltersSymbol = "KRVHostReadFilters";
