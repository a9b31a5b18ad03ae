#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "KRVHostError.h"

// The most a scene or a script file may hold. Far above any scene the shell is meant for (a
// model of 100 000 annotations takes some 15 MB), and it keeps a stray device or a runaway
// generator from eating the memory.
inline constexpr size_t KRVHostMaxInputBytes = 64u * 1024 * 1024;

// A JSON document read without exceptions, with the place of every value: where each value
// and each member's key starts, kept by the value's address (nothing changes the document once
// it is read), so that an error found later, when the value is interpreted, names its line and
// column and its JSON pointer without the reader keeping a pointer per value. Duplicate keys
// are an error.
class KRVHostDocument {
 public:
  using json = nlohmann::json;

  // Parses `text`; on failure fills `error` (file, pointer of the value being read, line,
  // column, nlohmann's reason) and returns false.
  bool Parse(std::string_view text, const std::string& file, KRVHostError& error);

  const json& Root() const { return _Root; }
  const std::string& File() const { return _File; }
  // The JSON pointer of a value of this document; "" for the root and for a value not of it.
  std::string PointerOf(const json& value) const;
  // Line and column (1-based) of the first character of a value, or with `key` of the key of a
  // member value; {0, 0} for a value not of this document.
  std::pair<int, int> PositionOf(const json& value, bool key = false) const;
  // Line and column of a byte offset of the text.
  std::pair<int, int> PositionOfOffset(size_t offset) const;

  // Drops the root's member `key` and the places of its values, once nothing refers to them
  // any more (the model of a scene, once the session is built from it).
  void Release(std::string_view key);

 private:
  friend class KRVHostSaxBuilder;
  using Starts = std::vector<std::pair<const json*, uint32_t>>;
  json _Root;
  std::string _File;
  std::string _Text;
  Starts _Starts;     // value -> offset of its first character, sorted by address
  Starts _KeyStarts;  // member value -> offset of its key's opening quote, sorted by address
};

// A text quoted for a message, with JSON escapes: a newline, a tab or a NUL in a name cannot
// split the one line an error takes.
std::string KRVHostQuote(std::string_view text);
// "a string", "an array", ... for messages.
const char* KRVHostTypeName(const nlohmann::json& value);
// A short rendering of a value for messages: strings quoted, containers abbreviated.
std::string KRVHostShort(const nlohmann::json& value);
// Names joined with ", " for messages; `whenEmpty` when there are none.
std::string KRVHostJoin(const std::vector<std::string>& names, std::string_view whenEmpty = "none");
// The member `key` of an object value, or null.
const nlohmann::json* KRVHostMember(const nlohmann::json& object, std::string_view key);

// Reads the values of one document strictly. The first failure is kept (with its position)
// and every later read answers false, so a reader can go on without checks at every line and
// still report one clear error. Values are addressed by reference into the document: a
// failure names the value's pointer, line and column.
class KRVHostReader {
 public:
  using json = nlohmann::json;

  KRVHostReader(const KRVHostDocument& document, KRVHostError& error)
      : _Document(document), _Error(error) {}

  bool Failed() const { return _Failed; }
  // Records the error at `value` (or at its key) unless one is already recorded; always false.
  bool Fail(const json& value, const std::string& message);
  bool FailKey(const json& member, const std::string& message);
  const KRVHostDocument& Document() const { return _Document; }

  // The one typed reader: each checks the type of `value` and converts it, or fails naming
  // what was expected and what was found.
  bool Read(const json& value, std::string& out);
  bool Read(const json& value, bool& out);
  bool Read(const json& value, double& out);  // finite
  bool Read(const json& value, long long& out, long long min, long long max);
  bool Read(const json& value, int& out, long long min, long long max);
  bool Read(const json& value, std::vector<std::string>& out);
  bool Read(const json& value, std::array<double, 3>& out);  // [x, y, z]
  bool Array(const json& value);

  // The keys of one object: each key is taken at most once, and Finish names the first key
  // that was not taken as unknown, with the keys that are known.
  class Object {
   public:
    Object(KRVHostReader& reader, const json& value);
    bool Valid() const { return _pValue != nullptr; }
    const json& Value() const { return *_pValue; }

    // The value of `key`, or null when absent. Marks the key known.
    const json* Take(std::string_view key);
    // Marks a key known without reading it.
    void Allow(std::string_view key) { _Known.emplace_back(key); }
    bool Has(std::string_view key) const;
    // Reads `key` with the reader's Read for the type of `out`; absent leaves `out` unchanged
    // (Get) or is an error (Need). False on error.
    template <class T, class... Limits>
    bool Get(std::string_view key, T& out, Limits... limits) {
      const json* value = Take(key);
      if (_Reader.Failed() || !_pValue) return false;
      return !value || _Reader.Read(*value, out, limits...);
    }
    template <class T, class... Limits>
    bool Need(std::string_view key, T& out, Limits... limits) {
      const json* value = Take(key);
      if (_Reader.Failed() || !_pValue) return false;
      if (!value) return Missing(key);
      return _Reader.Read(*value, out, limits...);
    }
    bool Missing(std::string_view key);
    // The comment every object may carry: a string, not read further.
    bool Note();
    // Unknown keys; call once the known keys are read.
    bool Finish();

   private:
    KRVHostReader& _Reader;
    const json* _pValue;
    std::vector<std::string> _Known;
  };

 private:
  const KRVHostDocument& _Document;
  KRVHostError& _Error;
  bool _Failed = false;
};
