#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "KRVBaseUnknown.h"
#include "KRVListValKRVBaseUnknown_var.h"
#include "KRVPathElement.h"

// What a row's call is given and what it answers with; the shell implements it over its
// session. An argument that is not given reads as null, false, 0 or "".
class KRVHostAskCall {
 public:
  // The object asked, for a row of an interface; null for a class's static operation.
  virtual KRVBaseUnknown* Target() const = 0;
  virtual bool Given(std::string_view argument) const = 0;
  virtual KRVBaseUnknown* Object(std::string_view argument) const = 0;
  virtual KRVPathElement* Path(std::string_view argument) const = 0;
  virtual KRVListValKRVBaseUnknown_var Objects(std::string_view argument) const = 0;
  virtual bool Bool(std::string_view argument) const = 0;
  virtual long long Integer(std::string_view argument) const = 0;
  virtual double Number(std::string_view argument) const = 0;
  virtual std::string Text(std::string_view argument) const = 0;

  // What came back, by name: objects as their scene paths (null for none), lists of objects
  // as arrays of paths, values as they are.
  virtual void Answer(std::string_view name, KRVBaseUnknown* object) = 0;
  virtual void Answer(std::string_view name, const KRVListValKRVBaseUnknown_var& objects) = 0;
  virtual void Answer(std::string_view name, nlohmann::json value) = 0;

 protected:
  ~KRVHostAskCall() = default;
};
