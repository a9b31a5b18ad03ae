#pragma once

#include <string>
#include <vector>

#include "KRVHostModules.h"
#include "KRVRegistry.h"
#include "KRVTypes.h"

class KRVHostAskCall;

// One operation the host's other modules ask of the library (the review module, the clipping
// plane component, the annotation application, the host's own services): a call that no
// command of a user reaches, played by the shell's `ask` step. What is asked is an exported
// class of the library (its static operations) or an interface of an object; the row names
// the operation, its arguments and the call. The files of hostmodules/ hold the rows, one file
// per facility of the library, each registering its own (KRVHostAskRegistration).
struct KRVHostAskRow {
  // One argument of the operation, given by name in the step's "arguments".
  struct Argument {
    enum class Type {
      Object,   // a path of the scene: its last object
      Path,     // a path of the scene, as a path element
      Objects,  // an array of paths: their last objects, in order
      Bool,
      Integer,
      Number,
      Text,
    };
    const char* _Name;
    Type _Type;
    const char* _Doc;
    bool _Required = true;
  };

  // An exported class of the library ("KRVDfuFacetServices"), or an interface
  // ("KRVI3DMViewsOfComponent") when the operation is asked of an object.
  const char* _Of;
  bool _OfObject;
  const char* _Operation;
  std::vector<Argument> _Arguments;
  // What it does and what it answers, for `krvhost keys`.
  const char* _Doc;
  // The call; its status is the answer's status.
  HRESULT (*_Call)(KRVHostAskCall& call);

  // A row of a static operation of the exported class `of`, or of an operation of the
  // interface `of` asked of an object.
  static KRVHostAskRow OfClass(const char* of, const char* operation,
                               std::vector<Argument> arguments, const char* doc,
                               HRESULT (*call)(KRVHostAskCall&)) {
    return {._Of = of,
            ._OfObject = false,
            ._Operation = operation,
            ._Arguments = std::move(arguments),
            ._Doc = doc,
            ._Call = call};
  }
  static KRVHostAskRow OfInterface(const char* of, const char* operation,
                                   std::vector<Argument> arguments, const char* doc,
                                   HRESULT (*call)(KRVHostAskCall&)) {
    KRVHostAskRow row = OfClass(of, operation, std::move(arguments), doc, call);
    row._OfObject = true;
    return row;
  }
  // A row of an operation of the component `of`, made for each ask as the host's modules make
  // it: `Make(status)` gives the component, or none with the status the ask then answers
  // (E_FAIL when that status is no failure); the call is `Call{}(component, ask)`.
  template <auto Make, class Call>
  static KRVHostAskRow OfComponent(const char* of, const char* operation,
                                   std::vector<Argument> arguments, const char* doc, Call) {
    return OfClass(of, operation, std::move(arguments), doc, [](KRVHostAskCall& ask) -> HRESULT {
      HRESULT status = S_OK;
      auto component = Make(status);
      if (!component) return FAILED(status) ? status : E_FAIL;
      return Call{}(*component, ask);
    });
  }

  // "Of::Operation", the row's key.
  std::string Key() const { return std::string(_Of) + "::" + _Operation; }
  // The argument of that name, or null.
  const Argument* Find(std::string_view name) const {
    for (const Argument& argument : _Arguments)
      if (name == argument._Name) return &argument;
    return nullptr;
  }
};

using KRVHostAskRegistry = KRVRegistry<std::string, const KRVHostAskRow*>;

// The rows of the loaded host modules, in registration order. The shell, which loads the
// modules at run time, finds it by this name.
extern "C" KRV_HOSTMODULES_API KRVHostAskRegistry* KRVHostAskRows();
inline constexpr const char* KRVHostAskRowsSymbol = "KRVHostAskRows";
