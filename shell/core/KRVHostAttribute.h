#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KRVHostJson.h"
#include "KRVHostScene.h"

class KRVHostSession;
class KRVStandInObject;
class KRVStandInScene;

// What applying an attribute to the object built for a node has at hand.
struct KRVHostApply {
  KRVHostSession& _Session;
  KRVHostError& _Error;
  const KRVHostNode& _Node;
  const std::string& _Path;  // the node's path
  KRVStandInObject& _Object;

  KRVStandInScene& Scene() const;
  // Records the error at `at`; always false.
  bool Fail(const nlohmann::json& at, const std::string& message) const;
  // A reference the node makes: a name of an object of the same set, or a path when it holds
  // a "/".
  std::string Resolve(const std::string& reference) const;
  // Fails at `at` saying why `path` names nothing.
  bool Missing(const nlohmann::json& at, const std::string& path) const;
};

// One key a node of the model may carry: the kinds that take it, how its value is read, how it
// is applied to the object built, and how a report shows the object's state. The table (All,
// in KRVHostAttributes.cpp) is the one place the scene format of a node is written; the
// reader, the session, the report and `krvhost keys` walk it.
//
// Adding a facet with state to the scene format: its state struct in the platform facility
// that reads it (KRVStandInObject::State), and one row here.
struct KRVHostAttribute {
  using json = nlohmann::json;
  enum class Phase {
    Read,   // changes the node itself as it is read (its late type, its kind)
    Build,  // applied once the object is built
    Link,   // applied once every object is built: it names other objects
  };

  const char* _Key;
  std::vector<const char*> _Kinds;
  const char* _Doc;
  bool _Required = false;
  Phase _Phase = Phase::Build;
  // A key that may not be given together with this one.
  const char* _Excludes = nullptr;
  // Reads the value (and may change the node); false with the reader's error.
  std::function<bool(KRVHostReader&, const json&, KRVHostNode&, std::any&)> _Read = {};
  // Applies the value read; false with an error. Empty for Read attributes.
  std::function<bool(const KRVHostApply&, const json&, const std::any&)> _Apply = {};
  // Writes what the report shows of an object into its entry; empty when nothing.
  std::function<void(const KRVStandInObject&, json&)> _Report = {};

  static const std::vector<KRVHostAttribute>& All();
  // The attributes a kind takes, in table order.
  static const std::vector<const KRVHostAttribute*>& Of(const KRVStandInKind& kind);
  bool Takes(std::string_view kind) const;

  // Read and apply functions for a value of type T: read with the reader's typed Read (with
  // its limits, if any) or with a function of the row's own.
  template <class T, class... Limits>
  static auto ReadAs(Limits... limits) {
    return [=](KRVHostReader& r, const json& v, KRVHostNode&, std::any& out) {
      T value{};
      if (!r.Read(v, value, limits...)) return false;
      out = std::move(value);
      return true;
    };
  }
  template <class T>
  static auto ReadWith(bool (*read)(KRVHostReader&, const json&, T&)) {
    return [read](KRVHostReader& r, const json& v, KRVHostNode&, std::any& out) {
      T value{};
      if (!read(r, v, value)) return false;
      out = std::move(value);
      return true;
    };
  }
  template <class T>
  static auto ApplyAs(bool (*apply)(const KRVHostApply&, const json&, const T&)) {
    return [apply](const KRVHostApply& a, const json& at, const std::any& value) {
      return apply(a, at, *std::any_cast<T>(&value));
    };
  }
};
