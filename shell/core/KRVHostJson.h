#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "KRVHostError.h"

// A JSON document read without exceptions, with the place of every value: the pointer of
// each value and key maps to the byte just after it, so that an error found later, when the
// value is interpreted, names its line and column too. Duplicate keys are an error.
class KRVHostDocument {
 public:
  // Parses `text`; on failure fills `error` (file, pointer of the value being read, line,
  // column, nlohmann's reason) and returns false.
  bool Parse(std::string_view text, const std::string& file, KRVHostError& error);

  const nlohmann::json& Root() const { return _Root; }
  const std::string& File() const { return _File; }
  // Line and column (1-based) of the value or key at `pointer`; {0, 0} when unknown.
  std::pair<int, int> PositionOf(const std::string& pointer) const;
  // Line and column of a byte offset of the text.
  std::pair<int, int> PositionOfOffset(size_t offset) const;

 private:
  friend class KRVHostSaxBuilder;
  nlohmann::json _Root;
  std::string _File;
  std::string _Text;
  std::unordered_map<std::string, size_t> _Offsets;
};

// JSON pointer helpers.
std::string KRVHostPointer(const std::string& base, std::string_view key);
std::string KRVHostPointer(const std::string& base, size_t index);
// "a string", "an array", ... for messages.
const char* KRVHostTypeName(const nlohmann::json& value);
// A short rendering of a value for messages: strings quoted, containers abbreviated.
std::string KRVHostShort(const nlohmann::json& value);
// Names joined with ", " for messages; `whenEmpty` when there are none.
std::string KRVHostJoin(const std::vector<std::string>& names, std::string_view whenEmpty = "none");

// Reads the values of one document strictly. The first failure is kept (with its position)
// and every later read answers false, so a reader can go on without checks at every line and
// still report one clear error.
class KRVHostReader {
 public:
  KRVHostReader(const KRVHostDocument& document, KRVHostError& error)
      : _Document(document), _Error(error) {}

  bool Failed() const { return _Failed; }
  // Records the error at `pointer` unless one is already recorded; always false.
  bool Fail(const std::string& pointer, const std::string& message);
  const KRVHostDocument& Document() const { return _Document; }

  // Type checks of one value; false (and an error naming the expectation) when it is not.
  bool String(const nlohmann::json& value, const std::string& pointer, std::string& out);
  bool Bool(const nlohmann::json& value, const std::string& pointer, bool& out);
  bool Integer(const nlohmann::json& value, const std::string& pointer, long long& out,
               long long min, long long max);
  bool Number(const nlohmann::json& value, const std::string& pointer, double& out);
  bool Array(const nlohmann::json& value, const std::string& pointer);
  bool StringArray(const nlohmann::json& value, const std::string& pointer,
                   std::vector<std::string>& out);
  bool Vector3(const nlohmann::json& value, const std::string& pointer, double out[3]);

  // The keys of one object: each key is taken at most once, and Finish names the first key
  // that was not taken as unknown, with the keys that are known.
  class Object {
   public:
    Object(KRVHostReader& reader, const nlohmann::json& value, std::string pointer);
    bool Valid() const { return _pValue != nullptr; }
    const std::string& Pointer() const { return _Pointer; }
    std::string PointerOf(std::string_view key) const { return KRVHostPointer(_Pointer, key); }

    // The value of `key`, or null when absent. Marks the key known.
    const nlohmann::json* Take(std::string_view key);
    // Marks a key known without reading it.
    void Allow(std::string_view key) { _Known.emplace_back(key); }
    bool Has(std::string_view key) const;
    // Reads an optional key into `out` (left unchanged when absent); `required` makes absence
    // an error. False on error.
    bool String(std::string_view key, std::string& out, bool required = false);
    bool Bool(std::string_view key, bool& out, bool required = false);
    bool Integer(std::string_view key, long long& out, long long min, long long max,
                 bool required = false);
    bool Number(std::string_view key, double& out, bool required = false);
    bool StringArray(std::string_view key, std::vector<std::string>& out, bool required = false);
    // Unknown keys; call once the known keys are read.
    bool Finish();

   private:
    bool Missing(std::string_view key);
    KRVHostReader& _Reader;
    const nlohmann::json* _pValue;
    std::string _Pointer;
    std::vector<std::string> _Known;
  };

 private:
  const KRVHostDocument& _Document;
  KRVHostError& _Error;
  bool _Failed = false;
};
