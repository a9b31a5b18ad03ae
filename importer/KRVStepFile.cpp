/*
 * Reads ISO 10303-21 text by recursive descent into a flat list of entity records. Lexer is the
 * cursor and Parser the grammar: File reads the header and the data sections, and each instance
 * goes down through Record, List and Value. An error is recorded once by Fail and travels up as
 * false, so a caller must return as soon as a step fails. KRVStepFile::Parse then indexes the
 * finished list by instance number, which Find and Follow rely on. The text has to outlive the
 * parsing only, because the records own copies of their strings.
 */
#include "KRVStepFile.h"

#include <cctype>
#include <cstdlib>

namespace {

// A cursor over the text that skips blanks and comments and knows its line.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : _Text(text) {}

  int Line() const { return _Line; }
  bool AtEnd() {
    Skip();
    return _At >= _Text.size();
  }
  // Gives '\0' at the end of the text, which Value reports as a truncated file.
  char Peek() {
    Skip();
    return _At < _Text.size() ? _Text[_At] : '\0';
  }
  // A character that does not match is left in place, so callers can try one alternative after
  // another.
  bool Take(char c) {
    if (Peek() != c) return false;
    ++_At;
    return true;
  }
  // A keyword (letters, digits, '_', '-'), "" when none starts here.
  std::string Keyword() {
    Skip();
    std::size_t start = _At;
    // A '!' is accepted as the first character only; it introduces a user-defined keyword in this
    // format.
    if (_At < _Text.size() &&
        (std::isalpha(static_cast<unsigned char>(_Text[_At])) || _Text[_At] == '!'))
      ++_At;
    else
      return {};
    while (_At < _Text.size() && (std::isalnum(static_cast<unsigned char>(_Text[_At])) ||
                                  _Text[_At] == '_' || _Text[_At] == '-'))
      ++_At;
    return std::string(_Text.substr(start, _At - start));
  }
  // Digits only, without a sign. The digits are copied first because strtol needs a terminated
  // string and the view has none.
  bool Integer(long& value) {
    Skip();
    std::size_t start = _At;
    while (_At < _Text.size() && std::isdigit(static_cast<unsigned char>(_Text[_At]))) ++_At;
    if (start == _At) return false;
    value = std::strtol(std::string(_Text.substr(start, _At - start)).c_str(), nullptr, 10);
    return true;
  }
  // The literal is scanned first and strtod must then consume all of it. So "1." and "1.5E-3" are
  // read, while a lone "-" or "1E" is refused.
  bool Number(double& value) {
    Skip();
    std::size_t start = _At;
    if (_At < _Text.size() && (_Text[_At] == '-' || _Text[_At] == '+')) ++_At;
    auto digits = [&] {
      while (_At < _Text.size() && std::isdigit(static_cast<unsigned char>(_Text[_At]))) ++_At;
    };
    digits();
    if (_At < _Text.size() && _Text[_At] == '.') {
      ++_At;
      digits();
    }
    if (_At < _Text.size() && (_Text[_At] == 'E' || _Text[_At] == 'e')) {
      ++_At;
      if (_At < _Text.size() && (_Text[_At] == '-' || _Text[_At] == '+')) ++_At;
      digits();
    }
    if (_At == start) return false;
    std::string literal(_Text.substr(start, _At - start));
    char* end = nullptr;
    value = std::strtod(literal.c_str(), &end);
    return end && *end == '\0';
  }
  // The text up to `close`, with doubled `close` characters standing for one; false when the
  // text ends first.
  bool Quoted(char close, std::string& out) {
    // Nothing is skipped here: the opening quote has just been taken, and blanks or comment marks
    // inside belong to the value. The input 'it''s' gives it's. Line breaks are counted so that
    // later messages name the right line.
    while (_At < _Text.size()) {
      char c = _Text[_At++];
      if (c == '\n') ++_Line;
      if (c == close) {
        if (_At < _Text.size() && _Text[_At] == close) {
          out += close;
          ++_At;
          continue;
        }
        return true;
      }
      out += c;
    }
    return false;
  }
  bool InComment() const { return _OpenComment; }

 private:
  // Runs before each token and stops at the first character that is neither blank nor comment. An
  // unclosed comment swallows the rest of the text, so the next token is seen as the end of the
  // file.
  void Skip() {
    while (_At < _Text.size()) {
      char c = _Text[_At];
      if (c == '\n') {
        ++_Line;
        ++_At;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++_At;
      } else if (c == '/' && _At + 1 < _Text.size() && _Text[_At + 1] == '*') {
        std::size_t end = _Text.find("*/", _At + 2);
        std::size_t stop = end == std::string_view::npos ? _Text.size() : end + 2;
        for (std::size_t i = _At; i < stop; ++i)
          if (_Text[i] == '\n') ++_Line;
        _OpenComment = end == std::string_view::npos;
        _At = stop;
      } else {
        return;
      }
    }
  }

  std::string_view _Text;
  std::size_t _At = 0;
  int _Line = 1;
  bool _OpenComment = false;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : _Lex(text) {}

  // The first message is kept, because it comes from the innermost step and names the place where
  // reading stopped. Returning false lets callers write "return Fail(...)".
  bool Fail(const std::string& what) {
    if (_Message.empty()) _Message = "line " + std::to_string(_Lex.Line()) + ": " + what;
    return false;
  }
  const std::string& Message() const { return _Message; }

  // The end of the text is told apart from a wrong character, so a cut-off file is reported as
  // truncated and not as a syntax error.
  bool Expect(char c, const char* where) {
    if (_Lex.Take(c)) return true;
    if (_Lex.AtEnd()) return Fail(std::string("the file ends ") + where + " (it is truncated)");
    return Fail(std::string("expected '") + c + "' " + where + ", found '" + _Lex.Peek() + "'");
  }

  // The first character decides the kind of the value. It expects a fresh value, since quoted text
  // is appended to _Text and list items to _Items.
  bool Value(KRVStepValue& value, int depth) {
    // Each nested list adds one to the depth, which bounds the recursion and so the stack: an
    // instance's own parameters are at 0, depth 64 is still read and 65 is refused.
    if (depth > 64) return Fail("parameters are nested too deep");
    char c = _Lex.Peek();
    if (c == '\0') return Fail("the file ends inside a parameter list (it is truncated)");
    if (c == '$') {
      _Lex.Take('$');
      value._Kind = KRVStepValue::Kind::Unset;
      return true;
    }
    if (c == '*') {
      _Lex.Take('*');
      value._Kind = KRVStepValue::Kind::Derived;
      return true;
    }
    if (c == '\'') {
      _Lex.Take('\'');
      value._Kind = KRVStepValue::Kind::String;
      if (!_Lex.Quoted('\'', value._Text))
        return Fail("the file ends inside a string (it is truncated)");
      return true;
    }
    if (c == '"') {
      _Lex.Take('"');
      value._Kind = KRVStepValue::Kind::Binary;
      if (!_Lex.Quoted('"', value._Text))
        return Fail("the file ends inside a binary (it is truncated)");
      return true;
    }
    if (c == '.') {
      _Lex.Take('.');
      value._Kind = KRVStepValue::Kind::Enumeration;
      value._Text = _Lex.Keyword();
      if (value._Text.empty() || !_Lex.Take('.')) return Fail("a malformed enumeration");
      return true;
    }
    if (c == '#') {
      _Lex.Take('#');
      value._Kind = KRVStepValue::Kind::Reference;
      if (!_Lex.Integer(value._Reference)) return Fail("'#' without an instance number");
      return true;
    }
    // The bracket is only looked at here, because List takes it itself.
    if (c == '(') {
      value._Kind = KRVStepValue::Kind::List;
      return List(value._Items, depth + 1);
    }
    if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
      value._Kind = KRVStepValue::Kind::Number;
      if (!_Lex.Number(value._Number)) return Fail("a malformed number");
      return true;
    }
    // What is left must be a keyword with a bracketed list: LENGTH_MEASURE(5.0) becomes a typed
    // value with that keyword as text and one number as its item. A keyword without brackets fails
    // in List.
    std::string keyword = _Lex.Keyword();
    if (keyword.empty()) return Fail(std::string("unexpected '") + c + "' in a parameter list");
    value._Kind = KRVStepValue::Kind::Typed;
    value._Text = std::move(keyword);
    return List(value._Items, depth + 1);
  }

  // Each item is appended empty and filled in place. The recursion grows only the item's own list,
  // so the reference to the last item stays valid meanwhile. A trailing comma as in "(1,)" is
  // refused, because Value finds ')' where a parameter must start.
  bool List(std::vector<KRVStepValue>& items, int depth) {
    if (!Expect('(', "before parameters")) return false;
    if (_Lex.Take(')')) return true;
    do {
      items.emplace_back();
      if (!Value(items.back(), depth)) return false;
    } while (_Lex.Take(','));
    return Expect(')', "after parameters");
  }

  bool Record(KRVStepRecord& record) {
    record._Type = _Lex.Keyword();
    if (record._Type.empty()) {
      if (_Lex.AtEnd()) return Fail("the file ends inside an instance (it is truncated)");
      return Fail(std::string("expected an entity name, found '") + _Lex.Peek() + "'");
    }
    return List(record._Params, 0);
  }

  bool Instance(KRVStepEntity& entity) {
    // The '#' has just been taken and nothing after it skipped, so this is the line on which the
    // instance starts.
    entity._Line = _Lex.Line();
    if (!_Lex.Integer(entity._Id)) return Fail("'#' without an instance number");
    if (!Expect('=', "after the instance number")) return false;
    if (_Lex.Take('(')) {
      // The records of a complex instance follow each other without commas. At the end of the text
      // Record fails, which ends the loop.
      while (!_Lex.Take(')')) {
        entity._Records.emplace_back();
        if (!Record(entity._Records.back())) return false;
      }
      if (entity._Records.empty()) return Fail("an empty complex instance");
    } else {
      entity._Records.emplace_back();
      if (!Record(entity._Records.back())) return false;
    }
    return Expect(';', "after an instance");
  }

  // A header or end keyword followed by ';'.
  bool Statement(const char* keyword, const char* where) {
    std::string word = _Lex.Keyword();
    if (word != keyword) {
      if (_Lex.AtEnd()) return Fail(std::string("the file ends ") + where + " (it is truncated)");
      return Fail(std::string("expected ") + keyword + " " + where);
    }
    return Expect(';', where);
  }

  // Reads header statements up to ENDSEC. They are all checked for syntax, but only the schema
  // names are kept.
  bool Header(std::vector<std::string>& schemas) {
    while (true) {
      if (_Lex.AtEnd()) return Fail("the file ends in its header (it is truncated)");
      KRVStepRecord record;
      std::string word = _Lex.Keyword();
      if (word == "ENDSEC") return Expect(';', "after the header");
      if (word.empty()) return Fail("a malformed header");
      record._Type = word;
      if (!List(record._Params, 0) || !Expect(';', "in the header")) return false;
      // The names sit in a list inside the parameter list, as in FILE_SCHEMA(('NAME')), so they
      // are the items of the first parameter.
      if (record._Type == "FILE_SCHEMA" && !record._Params.empty())
        for (const KRVStepValue& v : record._Params[0]._Items)
          if (v._Kind == KRVStepValue::Kind::String) schemas.push_back(v._Text);
    }
  }

  // At least one DATA section is required, and the instances of several sections go into the same
  // list.
  bool File(std::vector<KRVStepEntity>& entities, std::vector<std::string>& schemas) {
    if (_Lex.Keyword() != "ISO-10303-21" || !_Lex.Take(';'))
      return Fail("no \"ISO-10303-21;\" at its start: this is not a STEP file");
    if (!Statement("HEADER", "before the header") || !Header(schemas)) return false;
    bool data = false;
    while (true) {
      std::string word = _Lex.Keyword();
      if (word == "END-ISO-10303-21") {
        if (!data) return Fail("no DATA section");
        return Expect(';', "at the end");
      }
      if (word != "DATA") {
        if (_Lex.AtEnd())
          return Fail("the file ends without \"END-ISO-10303-21;\" (it is truncated)");
        return Fail("expected DATA or END-ISO-10303-21");
      }
      data = true;
      if (_Lex.Take('(')) {  // a named data section: DATA('name', ('schema'));
        std::vector<KRVStepValue> ignored;
        while (!_Lex.Take(')')) {
          ignored.emplace_back();
          if (!Value(ignored.back(), 1)) return false;
          _Lex.Take(',');
        }
      }
      if (!Expect(';', "after DATA")) return false;
      while (true) {
        if (_Lex.Take('#')) {
          // The entity is in the list before it is read, so a failure leaves a half-filled one at
          // the end; Parse clears the list for that reason.
          entities.emplace_back();
          if (!Instance(entities.back())) return false;
          continue;
        }
        if (!Statement("ENDSEC", "in the data section")) return false;
        break;
      }
    }
  }

 private:
  Lexer _Lex;
  std::string _Message;
};

}  // namespace

// The type must match exactly. The pointer leads into this entity's own records and is valid as
// long as they are unchanged.
const KRVStepRecord* KRVStepEntity::Record(std::string_view type) const {
  for (const KRVStepRecord& record : _Records)
    if (record._Type == type) return &record;
  return nullptr;
}

// Everything from an earlier call is dropped first, so one object can parse several texts. After a
// failure there are no entities and no index entries.
HRESULT KRVStepFile::Parse(std::string_view text, std::string& message) {
  _Entities.clear();
  _ById.clear();
  _Schemas.clear();
  Parser parser(text);
  if (!parser.File(_Entities, _Schemas)) {
    message = parser.Message();
    _Entities.clear();
    return E_FAIL;
  }
  _ById.reserve(_Entities.size());
  // The index stores positions instead of pointers, so it stays right when the object is copied or
  // moved. A repeated instance number is refused because a reference to it would be ambiguous.
  for (std::size_t i = 0; i < _Entities.size(); ++i)
    if (!_ById.emplace(_Entities[i]._Id, i).second) {
      message = "line " + std::to_string(_Entities[i]._Line) + ": the instance #" +
                std::to_string(_Entities[i]._Id) + " is defined twice";
      _Entities.clear();
      _ById.clear();
      return E_FAIL;
    }
  return S_OK;
}

// The pointer leads into the entity list and is good until the next Parse.
const KRVStepEntity* KRVStepFile::Find(long id) const {
  auto it = _ById.find(id);
  return it == _ById.end() ? nullptr : &_Entities[it->second];
}

const KRVStepEntity* KRVStepFile::Follow(const KRVStepValue& value) const {
  return value._Kind == KRVStepValue::Kind::Reference ? Find(value._Reference) : nullptr;
}
