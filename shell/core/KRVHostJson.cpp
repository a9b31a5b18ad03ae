#include "KRVHostJson.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// A character iterator that tells how far the parser has read: every copy shares the count
// of characters consumed.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* p, size_t* consumed) : _p(p), _pConsumed(consumed) {}
  reference operator*() const { return *_p; }
  CountingIterator& operator++() {
    ++_p;
    if (_pConsumed) ++*_pConsumed;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return _p == other._p; }
  bool operator!=(const CountingIterator& other) const { return _p != other._p; }

 private:
  const char* _p;
  size_t* _pConsumed;
};

std::string Escape(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string KRVHostPointer(const std::string& base, std::string_view key) {
  return base + "/" + Escape(key);
}

std::string KRVHostPointer(const std::string& base, size_t index) {
  return base + "/" + std::to_string(index);
}

const char* KRVHostTypeName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    default:
      return "a value of another kind";
  }
}

std::string KRVHostJoin(const std::vector<std::string>& names, std::string_view whenEmpty) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? std::string(whenEmpty) : text;
}

std::string KRVHostShort(const nlohmann::json& value) {
  if (value.is_object()) return "{...}";
  if (value.is_array()) return "[...]";
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

// Builds the document from parser events and records where each value ends.
class KRVHostSaxBuilder {
 public:
  using json = nlohmann::json;
  KRVHostSaxBuilder(KRVHostDocument& document, const size_t* consumed, KRVHostError& error)
      : _Document(document), _pConsumed(consumed), _Error(error) {}

  bool null() { return Value(json(nullptr)); }
  bool boolean(bool value) { return Value(json(value)); }
  bool number_integer(json::number_integer_t value) { return Value(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return Value(json(value)); }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return Value(json(value));
  }
  bool string(json::string_t& value) { return Value(json(std::move(value))); }
  bool binary(json::binary_t& value) { return Value(json(json::binary_t(std::move(value)))); }

  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(json::string_t& key) {
    Frame& frame = _Stack.back();
    std::string pointer = KRVHostPointer(frame._Pointer, key);
    if (frame._pValue->contains(key)) {
      Error(pointer, "duplicate key \"" + key + "\"");
      return false;
    }
    Mark(pointer);
    frame._Key = std::move(key);
    frame._AfterKey = true;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& ex) {
    // nlohmann's text is "[json.exception.parse_error.101] parse error at line L, column C:
    // reason"; the reason is what a reader needs, the position is ours.
    std::string reason = ex.what();
    if (size_t colon = reason.find(": "); colon != std::string::npos)
      reason = reason.substr(colon + 2);
    _Error._Pointer = CurrentPointer();
    auto [line, column] = _Document.PositionOfOffset(position > 0 ? position - 1 : 0);
    _Error._Line = line;
    _Error._Column = column;
    _Error._Message = reason;
    return false;
  }

 private:
  struct Frame {
    json* _pValue;
    std::string _Pointer;
    std::string _Key;
    bool _AfterKey = false;  // a key was read and its value not yet
  };

  // The pointer of the value that comes next.
  std::string CurrentPointer() const {
    if (_Stack.empty()) return "";
    const Frame& frame = _Stack.back();
    if (frame._pValue->is_object())
      return frame._AfterKey ? KRVHostPointer(frame._Pointer, frame._Key) : frame._Pointer;
    return KRVHostPointer(frame._Pointer, frame._pValue->size());
  }

  void Mark(const std::string& pointer) { _Document._Offsets.emplace(pointer, *_pConsumed); }

  void Error(const std::string& pointer, const std::string& message) {
    _Error._Pointer = pointer;
    auto [line, column] = _Document.PositionOfOffset(*_pConsumed > 0 ? *_pConsumed - 1 : 0);
    _Error._Line = line;
    _Error._Column = column;
    _Error._Message = message;
  }

  json* Place(json&& value) {
    if (_Stack.empty()) {
      _Document._Root = std::move(value);
      return &_Document._Root;
    }
    Frame& frame = _Stack.back();
    if (frame._pValue->is_object()) {
      frame._AfterKey = false;
      return &((*frame._pValue)[frame._Key] = std::move(value));
    }
    frame._pValue->push_back(std::move(value));
    return &frame._pValue->back();
  }

  bool Value(json&& value) {
    Mark(CurrentPointer());
    Place(std::move(value));
    return true;
  }

  bool Open(json&& container) {
    std::string pointer = CurrentPointer();
    if (_Stack.size() >= kMaxDepth) {
      Error(pointer, "the document nests deeper than " + std::to_string(kMaxDepth) +
                         " levels of objects and arrays");
      return false;
    }
    Mark(pointer);
    json* placed = Place(std::move(container));
    _Stack.push_back({placed, std::move(pointer), {}});
    return true;
  }

  bool Close() {
    _Stack.pop_back();
    return true;
  }

  // Far more than any scene needs, and little enough that reading and comparing the values,
  // which walk them recursively, stay well within the stack.
  static constexpr size_t kMaxDepth = 100;

  KRVHostDocument& _Document;
  const size_t* _pConsumed;
  KRVHostError& _Error;
  std::vector<Frame> _Stack;
};

bool KRVHostDocument::Parse(std::string_view text, const std::string& file, KRVHostError& error) {
  _File = file;
  _Text = std::string(text);
  _Offsets.clear();
  _Root = nullptr;
  error = KRVHostError{};
  error._File = file;
  size_t consumed = 0;
  KRVHostSaxBuilder builder(*this, &consumed, error);
  const char* begin = _Text.data();
  const char* end = begin + _Text.size();
  bool ok = nlohmann::json::sax_parse(CountingIterator(begin, &consumed),
                                      CountingIterator(end, nullptr), &builder);
  if (!ok && error._Message.empty()) error._Message = "the document cannot be read as JSON";
  return ok;
}

std::pair<int, int> KRVHostDocument::PositionOfOffset(size_t offset) const {
  offset = std::min(offset, _Text.size());
  int line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (_Text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

std::pair<int, int> KRVHostDocument::PositionOf(const std::string& pointer) const {
  auto it = _Offsets.find(pointer);
  if (it == _Offsets.end()) return {0, 0};
  return PositionOfOffset(it->second > 0 ? it->second - 1 : 0);
}

bool KRVHostReader::Fail(const std::string& pointer, const std::string& message) {
  if (_Failed) return false;
  _Failed = true;
  _Error._File = _Document.File();
  _Error._Pointer = pointer;
  auto [line, column] = _Document.PositionOf(pointer);
  _Error._Line = line;
  _Error._Column = column;
  _Error._Message = message;
  return false;
}

namespace {
std::string Found(const nlohmann::json& value) {
  std::string text = std::string("found ") + KRVHostTypeName(value);
  if (!value.is_object() && !value.is_array() && !value.is_null())
    text += " (" + KRVHostShort(value) + ")";
  return text;
}
}  // namespace

bool KRVHostReader::String(const nlohmann::json& value, const std::string& pointer,
                           std::string& out) {
  if (_Failed) return false;
  if (!value.is_string()) return Fail(pointer, "expected a string, " + Found(value));
  out = value.get_ref<const std::string&>();
  return true;
}

bool KRVHostReader::Bool(const nlohmann::json& value, const std::string& pointer, bool& out) {
  if (_Failed) return false;
  if (!value.is_boolean()) return Fail(pointer, "expected true or false, " + Found(value));
  out = value.get<bool>();
  return true;
}

bool KRVHostReader::Integer(const nlohmann::json& value, const std::string& pointer, long long& out,
                            long long min, long long max) {
  if (_Failed) return false;
  const std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
  if (value.is_number_unsigned()) {
    auto u = value.get<nlohmann::json::number_unsigned_t>();
    if (u > static_cast<unsigned long long>(max))
      return Fail(pointer, "expected an integer" + range + ", found " + KRVHostShort(value));
    out = static_cast<long long>(u);
    return true;
  }
  if (!value.is_number_integer())
    return Fail(pointer, "expected an integer" + range + ", " + Found(value));
  long long v = value.get<long long>();
  if (v < min || v > max)
    return Fail(pointer, "expected an integer" + range + ", found " + KRVHostShort(value));
  out = v;
  return true;
}

bool KRVHostReader::Number(const nlohmann::json& value, const std::string& pointer, double& out) {
  if (_Failed) return false;
  if (!value.is_number()) return Fail(pointer, "expected a number, " + Found(value));
  double v = value.get<double>();
  if (!std::isfinite(v)) return Fail(pointer, "expected a finite number");
  out = v;
  return true;
}

bool KRVHostReader::Array(const nlohmann::json& value, const std::string& pointer) {
  if (_Failed) return false;
  if (!value.is_array()) return Fail(pointer, "expected an array, " + Found(value));
  return true;
}

bool KRVHostReader::StringArray(const nlohmann::json& value, const std::string& pointer,
                                std::vector<std::string>& out) {
  if (!Array(value, pointer)) return false;
  std::vector<std::string> strings;
  for (size_t i = 0; i < value.size(); ++i) {
    std::string text;
    if (!String(value[i], KRVHostPointer(pointer, i), text)) return false;
    strings.push_back(std::move(text));
  }
  out = std::move(strings);
  return true;
}

bool KRVHostReader::Vector3(const nlohmann::json& value, const std::string& pointer,
                            double out[3]) {
  if (!Array(value, pointer)) return false;
  if (value.size() != 3)
    return Fail(pointer, "expected three numbers [x, y, z], found " + std::to_string(value.size()) +
                             " values");
  double v[3];
  for (size_t i = 0; i < 3; ++i)
    if (!Number(value[i], KRVHostPointer(pointer, i), v[i])) return false;
  std::copy(v, v + 3, out);
  return true;
}

KRVHostReader::Object::Object(KRVHostReader& reader, const nlohmann::json& value,
                              std::string pointer)
    : _Reader(reader), _pValue(nullptr), _Pointer(std::move(pointer)) {
  if (reader.Failed()) return;
  if (!value.is_object()) {
    reader.Fail(_Pointer, "expected an object, " + Found(value));
    return;
  }
  _pValue = &value;
}

const nlohmann::json* KRVHostReader::Object::Take(std::string_view key) {
  Allow(key);
  if (!_pValue || _Reader.Failed()) return nullptr;
  auto it = _pValue->find(key);
  return it == _pValue->end() ? nullptr : &*it;
}

bool KRVHostReader::Object::Has(std::string_view key) const {
  return _pValue && _pValue->contains(key);
}

bool KRVHostReader::Object::Missing(std::string_view key) {
  return _Reader.Fail(_Pointer, "missing key \"" + std::string(key) + "\"");
}

bool KRVHostReader::Object::String(std::string_view key, std::string& out, bool required) {
  const nlohmann::json* value = Take(key);
  if (_Reader.Failed() || !_pValue) return false;
  if (!value) return required ? Missing(key) : true;
  return _Reader.String(*value, PointerOf(key), out);
}

bool KRVHostReader::Object::Bool(std::string_view key, bool& out, bool required) {
  const nlohmann::json* value = Take(key);
  if (_Reader.Failed() || !_pValue) return false;
  if (!value) return required ? Missing(key) : true;
  return _Reader.Bool(*value, PointerOf(key), out);
}

bool KRVHostReader::Object::Integer(std::string_view key, long long& out, long long min,
                                    long long max, bool required) {
  const nlohmann::json* value = Take(key);
  if (_Reader.Failed() || !_pValue) return false;
  if (!value) return required ? Missing(key) : true;
  return _Reader.Integer(*value, PointerOf(key), out, min, max);
}

bool KRVHostReader::Object::Number(std::string_view key, double& out, bool required) {
  const nlohmann::json* value = Take(key);
  if (_Reader.Failed() || !_pValue) return false;
  if (!value) return required ? Missing(key) : true;
  return _Reader.Number(*value, PointerOf(key), out);
}

bool KRVHostReader::Object::StringArray(std::string_view key, std::vector<std::string>& out,
                                        bool required) {
  const nlohmann::json* value = Take(key);
  if (_Reader.Failed() || !_pValue) return false;
  if (!value) return required ? Missing(key) : true;
  return _Reader.StringArray(*value, PointerOf(key), out);
}

bool KRVHostReader::Object::Finish() {
  if (_Reader.Failed() || !_pValue) return false;
  for (auto it = _pValue->begin(); it != _pValue->end(); ++it) {
    if (std::find(_Known.begin(), _Known.end(), it.key()) != _Known.end()) continue;
    std::string known;
    for (const std::string& k : _Known) known += (known.empty() ? "" : ", ") + k;
    return _Reader.Fail(PointerOf(it.key()),
                        "unknown key \"" + it.key() + "\"" +
                            (known.empty() ? std::string(" (no keys are expected here)")
                                           : " (expected one of: " + known + ")"));
  }
  return true;
}

KRVHostError KRVHostErrorAt(const KRVHostDocument* document, const std::string& file,
                            const std::string& pointer, const std::string& message) {
  KRVHostError error;
  error._File = file;
  error._Pointer = pointer;
  error._Message = message;
  if (document) {
    auto [line, column] = document->PositionOf(pointer);
    error._Line = line;
    error._Column = column;
  }
  return error;
}
