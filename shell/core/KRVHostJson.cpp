/*
 * Reads JSON text into a tree of values together with the text offset of each value and key, then
 * checks and converts those values into C++ types. Parse runs the SAX parser over a counting
 * iterator; the builder turns its events into the tree and two tables of offsets looked up by
 * address. The typed readers work on references into that tree and, on a mistake, use the address
 * to find line, column and pointer. The document must therefore stay in place and unchanged, apart
 * from Release, for as long as errors may be reported.
 */
#include "KRVHostJson.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using json = nlohmann::json;

// A character iterator that tells how far the parser has read: every copy shares the count
// of characters consumed.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // `consumed` is borrowed and may be null, as for the end iterator, which has nothing to count.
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

// Compares a table entry with a bare address for lower_bound, in the order that Finish and Release
// sort by.
bool Before(const std::pair<const json*, uint32_t>& entry, const json* value) {
  return entry.first < value;
}

// Depth first, the path from `at` to `target`; false when `target` is not below `at`.
bool Walk(const json& at, const json& target, json::json_pointer& path) {
  // Identity, not equality: two equal values in different places have different paths.
  if (&at == &target) return true;
  if (at.is_object()) {
    for (auto it = at.begin(); it != at.end(); ++it) {
      path.push_back(it.key());
      if (Walk(it.value(), target, path)) return true;
      // Undoes the step, so that a failed branch leaves `path` as it found it; on success the
      // pushed tokens stay.
      path.pop_back();
    }
  } else if (at.is_array()) {
    for (size_t i = 0; i < at.size(); ++i) {
      path.push_back(std::to_string(i));
      if (Walk(at[i], target, path)) return true;
      path.pop_back();
    }
  }
  return false;
}

}  // namespace

std::string KRVHostQuote(std::string_view text) {
  // Invalid UTF-8 is replaced instead of making dump throw while an error is being reported.
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

const char* KRVHostTypeName(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "a boolean";
    // The parser stores 5 as unsigned and -5 as signed; messages call both an integer.
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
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

std::string KRVHostShort(const json& value) {
  if (value.is_object()) return "{...}";
  if (value.is_array()) return "[...]";
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  // 57 bytes and three dots make 60: a string of 70 plain letters, 72 bytes with its quotes, is
  // cut to that.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

const json* KRVHostMember(const json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  // Points into `object`, so it holds only as long as that member does.
  return it == object.end() ? nullptr : &*it;
}

// Builds the document from parser events and records where each value and key starts.
//
// The parser reports a value once it is read (a number once the character after it is read),
// so the start of a value is found from the end of the event before it: the first character
// after it that is not blank, a comma or a colon. Array elements may still move while their
// array grows, so their starts are kept with the array and filed when it closes.
class KRVHostSaxBuilder {
 public:
  // Keeps references only: document, counter and error must outlive the builder, and the
  // document's text must be set before the first event, since Start reads it.
  KRVHostSaxBuilder(KRVHostDocument& document, const size_t* consumed, KRVHostError& error)
      : _Document(document), _pConsumed(consumed), _Error(error) {}

  // A handler that returns false ends the parse. Scalar values give no cause for that, so these
  // handlers go on in every case.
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
    // Start also moves _LastEnd past the key, which the search for the member's value begins from.
    const uint32_t start = Start();
    Frame& frame = _Stack.back();
    frame._Key = std::move(key);
    frame._KeyStart = start;
    // Set before the check below, so that the error's pointer includes the repeated key.
    frame._AfterKey = true;
    // Without this check Place would overwrite the first value. In {"a":1,"a":2} the second key
    // starts at offset 7, so the error names column 8 and the pointer /a.
    if (frame._pValue->contains(frame._Key)) {
      Error(start, "duplicate key " + KRVHostQuote(frame._Key));
      return false;
    }
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& ex) {
    // nlohmann's text is "[json.exception.parse_error.101] parse error at line L, column C:
    // reason"; the reason is what a reader needs, the position is ours.
    std::string reason = ex.what();
    // A text without ": " is kept whole.
    if (size_t colon = reason.find(": "); colon != std::string::npos)
      reason = reason.substr(colon + 2);
    // The parser's position counts the characters read, the offending one included, so 8 means
    // offset 7. The test keeps 0 from wrapping around.
    Error(position > 0 ? position - 1 : 0, reason);
    return false;
  }

  // Files the places of what is still open (after an error) and sorts them for lookup.
  void Finish() {
    while (!_Stack.empty()) Close();
    // PositionOf and Release search by halves and need both tables in address order, after a
    // failed parse too.
    auto byAddress = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::sort(_Document._Starts.begin(), _Document._Starts.end(), byAddress);
    std::sort(_Document._KeyStarts.begin(), _Document._KeyStarts.end(), byAddress);
  }

 private:
  struct Frame {
    // Stays valid while the frame is open: a parent array gets no further element until this
    // container closes.
    json* _pValue;
    std::string _Token;  // how its parent reaches it: a key or an index
    std::string _Key;    // objects: the key read last
    uint32_t _KeyStart = 0;
    bool _AfterKey = false;             // a key was read and its value not yet
    std::vector<uint32_t> _ItemStarts;  // arrays: where each element starts
  };

  // Skips separators from the end of the previous event, then notes the end of this one, so it
  // must run once per key, value or opening bracket. In [1, 2] the bracket leaves _LastEnd at 1;
  // reading the 1 also takes the comma, which makes it 3; the blank there is skipped and the 2 is
  // found at offset 4.
  uint32_t Start() {
    size_t at = _LastEnd;
    const std::string& text = _Document._Text;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' ||
                                text[at] == '\r' || text[at] == ',' || text[at] == ':'))
      ++at;
    _LastEnd = *_pConsumed;
    // Fits, because Parse refuses texts over 64 MiB.
    return static_cast<uint32_t>(at);
  }

  // The token under which the value that comes next sits in the innermost open container.
  std::string NextToken() const {
    const Frame& frame = _Stack.back();
    if (frame._pValue->is_object()) return frame._AfterKey ? frame._Key : std::string();
    // The present size is the index of the next element, so this must be asked before that element
    // is added.
    return std::to_string(frame._pValue->size());
  }

  // The pointer of the value that comes next (or of the innermost container when no key of
  // it was read yet).
  std::string CurrentPointer() const {
    json::json_pointer pointer;
    // Frame 0 is the root, which has no token. If reading fails at x in {"a":[1,x the open frames
    // are the root and its array, which holds one element, so the pointer is /a/1.
    for (size_t i = 1; i < _Stack.size(); ++i) pointer.push_back(_Stack[i]._Token);
    if (!_Stack.empty()) {
      const Frame& frame = _Stack.back();
      if (!frame._pValue->is_object() || frame._AfterKey) pointer.push_back(NextToken());
    }
    return pointer.to_string();
  }

  // Leaves _File alone, which Parse has already set.
  void Error(size_t offset, const std::string& message) {
    _Error._Pointer = CurrentPointer();
    auto [line, column] = _Document.PositionOfOffset(offset);
    _Error._Line = line;
    _Error._Column = column;
    _Error._Message = message;
  }

  json* Place(json&& value, uint32_t start) {
    if (_Stack.empty()) {
      _Document._Root = std::move(value);
      _Document._Starts.emplace_back(&_Document._Root, start);
      return &_Document._Root;
    }
    Frame& frame = _Stack.back();
    if (frame._pValue->is_object()) {
      frame._AfterKey = false;
      // Members sit in map nodes that stay put while others are added, so their addresses can be
      // filed at once.
      json* member = &((*frame._pValue)[frame._Key] = std::move(value));
      _Document._Starts.emplace_back(member, start);
      _Document._KeyStarts.emplace_back(member, frame._KeyStart);
      return member;
    }
    // Growth may move the elements, so only the offset is kept until Close. What an element
    // contains stays where it is, so addresses already filed for its contents remain right.
    frame._pValue->push_back(std::move(value));
    frame._ItemStarts.push_back(start);
    return &frame._pValue->back();
  }

  bool Value(json&& value) {
    Place(std::move(value), Start());
    return true;
  }

  bool Open(json&& container) {
    const uint32_t start = Start();
    // With 100 containers open the next one is refused before it is placed.
    if (_Stack.size() >= kMaxDepth) {
      Error(start, "the document nests deeper than " + std::to_string(kMaxDepth) +
                       " levels of objects and arrays");
      return false;
    }
    // Must come before Place, which clears _AfterKey and lengthens the array: afterwards the token
    // would be empty or one too high.
    std::string token = _Stack.empty() ? std::string() : NextToken();
    json* placed = Place(std::move(container), start);
    _Stack.push_back({placed, std::move(token), {}, 0, false, {}});
    return true;
  }

  bool Close() {
    // A closing array is complete, so the addresses of its elements are final. For an object
    // _ItemStarts is empty and the loop does nothing.
    Frame& frame = _Stack.back();
    for (size_t i = 0; i < frame._ItemStarts.size(); ++i)
      _Document._Starts.emplace_back(&(*frame._pValue)[i], frame._ItemStarts[i]);
    _Stack.pop_back();
    // The closing bracket has been read, so the search for the next value begins after it.
    _LastEnd = *_pConsumed;
    return true;
  }

  // Far more than any scene needs, and little enough that reading and comparing the values,
  // which walk them recursively, stay well within the stack.
  static constexpr size_t kMaxDepth = 100;

  KRVHostDocument& _Document;
  const size_t* _pConsumed;
  KRVHostError& _Error;
  std::vector<Frame> _Stack;
  size_t _LastEnd = 0;
};

bool KRVHostDocument::Parse(std::string_view text, const std::string& file, KRVHostError& error) {
  _File = file;
  // Addresses from an earlier parse would point at freed values, so the tables are emptied along
  // with the old root.
  _Starts.clear();
  _KeyStarts.clear();
  _Root = nullptr;
  error = KRVHostError{};
  error._File = file;
  // Checked before the text is copied. No position is known yet, so the error carries only file
  // and message.
  if (text.size() > KRVHostMaxInputBytes) {
    error._Message = "the input holds more than " +
                     std::to_string(KRVHostMaxInputBytes / (1024 * 1024)) +
                     " MiB, the most a scene or a script may hold";
    return false;
  }
  // Kept with the document because lines and columns are worked out from it later, when the
  // caller's text may be gone.
  _Text = std::string(text);
  size_t consumed = 0;
  KRVHostSaxBuilder builder(*this, &consumed, error);
  const char* begin = _Text.data();
  const char* end = begin + _Text.size();
  bool ok =
      json::sax_parse(CountingIterator(begin, &consumed), CountingIterator(end, nullptr), &builder);
  builder.Finish();
  // Keeps a reason the builder has given, such as a duplicate key, and fills in only when there is
  // none.
  if (!ok && error._Message.empty()) error._Message = "the document cannot be read as JSON";
  return ok;
}

std::pair<int, int> KRVHostDocument::PositionOfOffset(size_t offset) const {
  // An error at the end of the input can lie past the last byte; the limit keeps the loop within
  // the text.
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

namespace {
void Addresses(const json& value, std::vector<const json*>& addresses) {
  // The starting value is listed too, which is how Release keeps the place of the root.
  addresses.push_back(&value);
  if (value.is_structured())
    for (const json& item : value) Addresses(item, addresses);
}
}  // namespace

void KRVHostDocument::Release(std::string_view key) {
  if (!_Root.is_object() || !_Root.contains(key)) return;
  // Erasing a map member leaves the others where they are, so their recorded addresses stay right.
  _Root.erase(std::string(key));
  // The places of what is left, looked up one by one: what is left is small.
  std::vector<const json*> left;
  Addresses(_Root, left);
  // Entries of erased values must go, since their addresses may later belong to other values.
  for (Starts* starts : {&_Starts, &_KeyStarts}) {
    Starts kept;
    for (const json* value : left) {
      // Needs the old table still sorted. The root and array elements have no entry in _KeyStarts,
      // hence the test for an exact match.
      auto it = std::lower_bound(starts->begin(), starts->end(), value, Before);
      if (it != starts->end() && it->first == value) kept.push_back(*it);
    }
    // `left` is in tree order, not in address order.
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    *starts = std::move(kept);
  }
}

std::pair<int, int> KRVHostDocument::PositionOf(const json& value, bool key) const {
  const Starts& starts = key ? _KeyStarts : _Starts;
  auto it = std::lower_bound(starts.begin(), starts.end(), &value, Before);
  // Only the exact address counts: a copy of a value has no place here, so callers must pass the
  // reference they got from the document.
  if (it == starts.end() || it->first != &value) return {0, 0};
  return PositionOfOffset(it->second);
}

// May search the whole tree, so it suits errors rather than each read. A key a/b appears as a~1b,
// as JSON pointers require.
std::string KRVHostDocument::PointerOf(const json& value) const {
  json::json_pointer path;
  return Walk(_Root, value, path) ? path.to_string() : std::string();
}

// The result is false either way, so that a reader can end with `return Fail(...)`.
bool KRVHostReader::Fail(const json& value, const std::string& message) {
  if (_Failed) return false;
  _Failed = true;
  _Error = KRVHostErrorAt(&_Document, _Document.File(), value, message);
  return false;
}

// Takes the member's value, not its key, because _KeyStarts is looked up by the address of the
// value.
bool KRVHostReader::FailKey(const json& member, const std::string& message) {
  if (_Failed) return false;
  _Failed = true;
  _Error = KRVHostErrorAt(&_Document, _Document.File(), member, message, true);
  return false;
}

namespace {
std::string Found(const json& value) {
  std::string text = std::string("found ") + KRVHostTypeName(value);
  // Containers and null are told by kind alone; other values are added, as in: found an integer
  // (5).
  if (!value.is_object() && !value.is_array() && !value.is_null())
    text += " (" + KRVHostShort(value) + ")";
  return text;
}
}  // namespace

// Here and in the other Read overloads `out` is written only on success.
bool KRVHostReader::Read(const json& value, std::string& out) {
  if (_Failed) return false;
  if (!value.is_string()) return Fail(value, "expected a string, " + Found(value));
  out = value.get_ref<const std::string&>();
  return true;
}

bool KRVHostReader::Read(const json& value, bool& out) {
  if (_Failed) return false;
  if (!value.is_boolean()) return Fail(value, "expected true or false, " + Found(value));
  out = value.get<bool>();
  return true;
}

bool KRVHostReader::Read(const json& value, long long& out, long long min, long long max) {
  if (_Failed) return false;
  const std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
  if (value.is_number_unsigned()) {
    // Compared as unsigned before the cast: 18446744073709551615 would become -1 and pass a range
    // from -5 to 5. The test for min > 0 is needed because -5 as unsigned is huge and would refuse
    // every small number.
    auto u = value.get<json::number_unsigned_t>();
    // A JSON parser reads every non-negative integer as unsigned: check the lower bound too.
    if (u > static_cast<unsigned long long>(max) ||
        (min > 0 && u < static_cast<unsigned long long>(min)))
      return Fail(value, "expected an integer" + range + ", found " + KRVHostShort(value));
    out = static_cast<long long>(u);
    return true;
  }
  // Parsed integers that get here are negative. A 2.0 is stored as a floating-point number and is
  // refused.
  if (!value.is_number_integer())
    return Fail(value, "expected an integer" + range + ", " + Found(value));
  long long v = value.get<long long>();
  if (v < min || v > max)
    return Fail(value, "expected an integer" + range + ", found " + KRVHostShort(value));
  out = v;
  return true;
}

bool KRVHostReader::Read(const json& value, int& out, long long min, long long max) {
  long long v = 0;
  if (!Read(value, v, min, max)) return false;
  // The cast checks nothing, so the caller's limits must lie within int.
  out = static_cast<int>(v);
  return true;
}

bool KRVHostReader::Read(const json& value, double& out) {
  if (_Failed) return false;
  if (!value.is_number()) return Fail(value, "expected a number, " + Found(value));
  // Integers are accepted as well and converted.
  double v = value.get<double>();
  if (!std::isfinite(v)) return Fail(value, "expected a finite number");
  out = v;
  return true;
}

bool KRVHostReader::Array(const json& value) {
  if (_Failed) return false;
  if (!value.is_array()) return Fail(value, "expected an array, " + Found(value));
  return true;
}

bool KRVHostReader::Read(const json& value, std::vector<std::string>& out) {
  if (!Array(value)) return false;
  std::vector<std::string> strings;
  strings.reserve(value.size());
  for (const json& item : value) {
    std::string text;
    // The failure is recorded at the item, so its pointer ends in the item's index.
    if (!Read(item, text)) return false;
    strings.push_back(std::move(text));
  }
  out = std::move(strings);
  return true;
}

bool KRVHostReader::Read(const json& value, std::array<double, 3>& out) {
  if (!Array(value)) return false;
  if (value.size() != 3)
    return Fail(value, "expected three numbers [x, y, z], found " + std::to_string(value.size()) +
                           " values");
  // Filled aside, so that a bad third number does not leave `out` half changed.
  std::array<double, 3> v{};
  for (size_t i = 0; i < 3; ++i)
    if (!Read(value[i], v[i])) return false;
  out = v;
  return true;
}

// After a failure _pValue stays null: Take and Has find nothing, and Get, Need and Finish answer
// false, but Value and Missing must not be called. Reader and value are kept by reference and must
// outlive this object.
KRVHostReader::Object::Object(KRVHostReader& reader, const json& value)
    : _Reader(reader), _pValue(nullptr) {
  if (reader.Failed()) return;
  if (!value.is_object()) {
    reader.Fail(value, "expected an object, " + Found(value));
    return;
  }
  _pValue = &value;
}

const json* KRVHostReader::Object::Take(std::string_view key) {
  // Marked even when absent, so that Finish can list it among the expected keys.
  Allow(key);
  if (!_pValue || _Reader.Failed()) return nullptr;
  return KRVHostMember(*_pValue, key);
}

bool KRVHostReader::Object::Has(std::string_view key) const {
  // Does not mark the key known: one that is only asked for here is still refused by Finish.
  return _pValue && _pValue->contains(key);
}

bool KRVHostReader::Object::Missing(std::string_view key) {
  // Reported at the object, since an absent key has no place of its own.
  return _Reader.Fail(*_pValue, "missing key " + KRVHostQuote(key));
}

bool KRVHostReader::Object::Note() {
  std::string note;
  // The text is dropped once its type is checked; an absent note is no error.
  return Get("note", note);
}

bool KRVHostReader::Object::Finish() {
  // Also false for a failure recorded earlier, so a caller may pass over the results of single
  // reads and test this one.
  if (_Reader.Failed() || !_pValue) return false;
  // Members come in key order, not text order: if z stands before b and both are unknown, b is
  // named.
  for (auto it = _pValue->begin(); it != _pValue->end(); ++it) {
    if (std::find(_Known.begin(), _Known.end(), it.key()) != _Known.end()) continue;
    return _Reader.FailKey(
        it.value(), "unknown key " + KRVHostQuote(it.key()) +
                        (_Known.empty() ? std::string(" (no keys are expected here)")
                                        : " (expected one of: " + KRVHostJoin(_Known) + ")"));
  }
  return true;
}

KRVHostError KRVHostErrorAt(const KRVHostDocument* document, const std::string& file,
                            const nlohmann::json& value, const std::string& message, bool key) {
  KRVHostError error;
  error._File = file;
  error._Message = message;
  // Without a document the line stays 0 and the pointer empty, and Format leaves both out.
  if (document) {
    error._Pointer = document->PointerOf(value);
    auto [line, column] = document->PositionOf(value, key);
    error._Line = line;
    error._Column = column;
  }
  return error;
}
