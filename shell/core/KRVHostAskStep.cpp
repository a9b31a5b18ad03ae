/*
 * Plays an "ask" step: it calls one operation of the loaded host modules and records what comes
 * back. KRVHostReadAsk turns the JSON into an Ask, KRVHostCheckAsk tests it against the
 * operation's row and the session, and KRVHostDoAsk runs it through KRVHostCallAsk and stores the
 * status and the answer. The row's function sees a Call, which resolves the arguments up front and
 * gathers the answers. Call reads JSON values without testing their types, so the check has to
 * come before the call.
 */
#include <cmath>
#include <cstdio>
#include <map>

#include "KRVHostAskStep.h"

#include "KRVHostAskCall.h"
#include "KRVHostPlayer.h"
#include "KRVHostReport.h"
#include "KRVHostSession.h"
#include "KRVLibraryLoader.h"

namespace {

using json = nlohmann::json;
using Type = KRVHostAskRow::Argument::Type;
using KRVHostActions::Ask;

// Words for the "expected ..., found ..." message of KRVHostCheckAsk. Object and Path share a text
// because both are written as a path string in the step.
const char* TypeText(Type type) {
  switch (type) {
    case Type::Object:
    case Type::Path:
      return "a path";
    case Type::Objects:
      return "an array of paths";
    case Type::Bool:
      return "true or false";
    case Type::Integer:
      return "an integer";
    case Type::Number:
      return "a number";
    case Type::Text:
      return "a string";
  }
  return "";
}

// Tests the JSON type only; whether a path leads anywhere is tested by KRVHostCheckAsk afterwards.
// An empty array fits Objects. Integer takes 3 but not 3.0, while Number takes both.
bool Fits(Type type, const json& value) {
  switch (type) {
    case Type::Object:
    case Type::Path:
    case Type::Text:
      return value.is_string();
    case Type::Objects:
      if (!value.is_array()) return false;
      for (const json& element : value)
        if (!element.is_string()) return false;
      return true;
    case Type::Bool:
      return value.is_boolean();
    case Type::Integer:
      return value.is_number_integer();
    case Type::Number:
      return value.is_number() && std::isfinite(value.get<double>());
  }
  return false;
}

// The call as the rows see it: arguments resolved in the session, answers gathered as JSON.
class Call final : public KRVHostAskCall {
 public:
  // Resolves the target and the path arguments once. A path that does not resolve leaves a null
  // here rather than an error, since KRVHostCheckAsk is the one to report it.
  Call(const KRVHostSession& session, const KRVHostAskRow& row, const Ask& ask)
      : _Session(session) {
    if (ask._Object) {
      _pTargetPath = session.MakePath(*ask._Object);
      _pTarget = Last(_pTargetPath.get());
    }
    if (!ask._pArguments) return;
    for (auto it = ask._pArguments->begin(); it != ask._pArguments->end(); ++it) {
      const KRVHostAskRow::Argument* argument = row.Find(it.key());
      if (!argument) continue;
      Argument& given = _Given[it.key()];
      // Points into the step's JSON instead of copying it, so the arguments of the Ask must
      // outlive this Call.
      given._pValue = &it.value();
      if (argument->_Type == Type::Object || argument->_Type == Type::Path) {
        given._pPath = session.MakePath(it.value().get<std::string>());
      } else if (argument->_Type == Type::Objects) {
        // Each path is a temporary that ends with the statement, so its last element is wrapped in
        // a KRVBaseUnknown_var, which takes a reference before that.
        for (const json& path : it.value())
          given._Objects.Append(
              KRVBaseUnknown_var(Last(session.MakePath(path.get<std::string>()).get())));
      }
    }
  }

  // Moves the answer out, so it is to be called once, after the row's function has returned.
  json TakeAnswer() { return std::move(_Answer); }

  // KRVHostAskCall
  KRVBaseUnknown* Target() const override { return _pTarget; }
  bool Given(std::string_view argument) const override { return Find(argument) != nullptr; }
  // A path stands for its last element. The pointer is borrowed from the path this Call holds; it
  // is null when the argument is not given or is not of a path type.
  KRVBaseUnknown* Object(std::string_view argument) const override {
    const Argument* given = Find(argument);
    return given ? Last(given->_pPath.get()) : nullptr;
  }
  KRVPathElement* Path(std::string_view argument) const override {
    const Argument* given = Find(argument);
    return given ? given->_pPath.get() : nullptr;
  }
  KRVListValKRVBaseUnknown_var Objects(std::string_view argument) const override {
    const Argument* given = Find(argument);
    return given ? given->_Objects : KRVListValKRVBaseUnknown_var();
  }
  // Here and in the three readers below, an argument that is not given reads as false, 0, 0.0 or
  // "", so an operation that must tell the two apart asks Given first. get throws on a JSON value
  // of an unsuitable type, which Fits rules out beforehand.
  bool Bool(std::string_view argument) const override {
    const Argument* given = Find(argument);
    return given && given->_pValue->get<bool>();
  }
  long long Integer(std::string_view argument) const override {
    const Argument* given = Find(argument);
    return given ? given->_pValue->get<long long>() : 0;
  }
  double Number(std::string_view argument) const override {
    const Argument* given = Find(argument);
    return given ? given->_pValue->get<double>() : 0.0;
  }
  std::string Text(std::string_view argument) const override {
    const Argument* given = Find(argument);
    return given ? given->_pValue->get<std::string>() : std::string();
  }
  void Answer(std::string_view name, KRVBaseUnknown* object) override {
    // A null object is answered as JSON null, so its name still shows up in the answer. A name
    // answered twice keeps the last value.
    _Answer[std::string(name)] = object ? json(_Session.NameOf(object)) : json(nullptr);
  }
  void Answer(std::string_view name, const KRVListValKRVBaseUnknown_var& objects) override {
    json paths = json::array();
    // The list counts from 1. Null elements stay in place as JSON null, so the order in the answer
    // matches the list.
    for (int i = 1; i <= objects.Size(); ++i) {
      KRVBaseUnknown* object = objects[i].get();
      paths.push_back(object ? json(_Session.NameOf(object)) : json(nullptr));
    }
    _Answer[std::string(name)] = std::move(paths);
  }
  void Answer(std::string_view name, json value) override {
    _Answer[std::string(name)] = std::move(value);
  }

 private:
  struct Argument {
    const json* _pValue = nullptr;
    KRVPathElement_var _pPath;
    KRVListValKRVBaseUnknown_var _Objects;
  };

  static KRVBaseUnknown* Last(KRVPathElement* path) {
    return path && !path->Elements().empty() ? path->Elements().back().get() : nullptr;
  }
  const Argument* Find(std::string_view argument) const {
    auto it = _Given.find(std::string(argument));
    return it == _Given.end() ? nullptr : &it->second;
  }

  const KRVHostSession& _Session;
  // Keeps the path alive, since _pTarget is only borrowed from its last element.
  KRVPathElement_var _pTargetPath;
  KRVBaseUnknown* _pTarget = nullptr;
  std::map<std::string, Argument> _Given;
  // Starts as an object, so an operation that answers nothing leaves {} rather than null.
  json _Answer = json::object();
};

}  // namespace

std::string KRVHostStatusName(HRESULT hr) {
  static const std::pair<HRESULT, const char*> kNames[] = {{S_OK, "S_OK"},
                                                           {S_FALSE, "S_FALSE"},
                                                           {E_FAIL, "E_FAIL"},
                                                           {E_UNEXPECTED, "E_UNEXPECTED"},
                                                           {E_NOTIMPL, "E_NOTIMPL"},
                                                           {E_NOINTERFACE, "E_NOINTERFACE"},
                                                           {E_INVALIDARG, "E_INVALIDARG"},
                                                           {E_OUTOFMEMORY, "E_OUTOFMEMORY"}};
  for (const auto& [status, name] : kNames)
    if (hr == status) return name;
  // The longest text is "0x", eight digits and the closing zero, 11 characters in all.
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned int>(hr));
  return text;
}

bool KRVHostReadAsk(KRVHostReader& r, KRVHostReader::Object& o, const json& v, Ask& s) {
  if (!r.Read(v, s._Operation)) return false;
  if (s._Operation.empty()) return r.Fail(v, "expected an operation name, found \"\"");
  const bool of = o.Has("of");
  const bool object = o.Has("object") || o.Has("interface");
  // Equal flags mean that both forms were given, or neither. "interface" alone counts as the
  // object form, so its missing "object" is left for Need to report below.
  if (of == object)
    return r.Fail(v,
                  "expected what is asked: \"of\" an exported class, or \"object\" (a path) "
                  "and its \"interface\"");
  if (of) {
    if (!o.Need("of", s._Of)) return false;
  } else {
    s._Object.emplace();
    if (!o.Need("object", *s._Object) || !o.Need("interface", s._Of)) return false;
  }
  if (const json* arguments = o.Take("arguments")) {
    // Built only to test the value; its keys cannot be judged until KRVHostCheckAsk has the
    // operation's row. The Ask then keeps a pointer into the step's JSON, not a copy.
    KRVHostReader::Object a(r, *arguments);
    if (!a.Valid()) return false;
    s._pArguments = arguments;
  }
  return !r.Failed();
}

bool KRVHostCheckAsk(KRVHostPlayer& p, const KRVHostStep& step, const Ask& s) {
  KRVHostSession& session = p.Session();
  if (!session.HasModules())
    return p.Fail(step.Value(), "no host modules are loaded to ask (the shell runs without them)");
  const KRVHostAskRow* row = session.FindAsk(s._Of + "::" + s._Operation);
  if (!row) {
    std::vector<std::string> operations;
    // The "::" is part of the comparison, so "Foo" does not match "FooBar::Run". For "Foo" the
    // prefix is 3 + 2 = 5 characters, and substr(5) of "Foo::Run" leaves "Run".
    for (const std::string& key : session.AskKeys())
      if (key.compare(0, s._Of.size() + 2, s._Of + "::") == 0)
        operations.push_back(key.substr(s._Of.size() + 2));
    if (operations.empty())
      return p.Fail(step.At(s._Object ? "interface" : "of"),
                    "the host's modules ask nothing of " + KRVHostQuote(s._Of) +
                        " (asked: " + KRVHostJoin(session.AskKeys()) + ")");
    return p.Fail(step.Value(), "no operation " + KRVHostQuote(s._Operation) + " of " +
                                    KRVHostQuote(s._Of) +
                                    " (operations: " + KRVHostJoin(operations) + ")");
  }
  if (row->_OfObject != s._Object.has_value())
    return p.Fail(step.At(s._Object ? "interface" : "of"),
                  row->_OfObject
                      ? KRVHostQuote(s._Of) + " is an interface: ask it of an \"object\" (a path)"
                      : KRVHostQuote(s._Of) + " is a class: ask it with \"of\"");
  if (s._Object && !session.MakePath(*s._Object))
    return p.Fail(step.At("object"), session.DescribeMissing(*s._Object));

  // Without "arguments" there is no such value to point at, so a missing required argument is then
  // reported at "ask".
  const json& arguments = s._pArguments ? *s._pArguments : step.At("ask");
  if (s._pArguments) {
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
      const KRVHostAskRow::Argument* argument = row->Find(it.key());
      if (!argument) {
        std::vector<std::string> names;
        for (const KRVHostAskRow::Argument& a : row->_Arguments) names.emplace_back(a._Name);
        return p.FailKey(it.value(), "unknown argument " + KRVHostQuote(it.key()) + " of " +
                                         KRVHostQuote(row->Key()) +
                                         " (arguments: " + KRVHostJoin(names) + ")");
      }
      if (!Fits(argument->_Type, it.value()))
        return p.Fail(it.value(), std::string("expected ") + TypeText(argument->_Type) +
                                      ", found " + KRVHostShort(it.value()));
      if (argument->_Type == Type::Object || argument->_Type == Type::Path) {
        const std::string path = it.value().get<std::string>();
        if (!session.MakePath(path)) return p.Fail(it.value(), session.DescribeMissing(path));
      } else if (argument->_Type == Type::Objects) {
        for (const json& element : it.value())
          if (!session.MakePath(element.get<std::string>()))
            return p.Fail(element, session.DescribeMissing(element.get<std::string>()));
      }
    }
  }
  for (const KRVHostAskRow::Argument& argument : row->_Arguments)
    if (argument._Required && !(s._pArguments && KRVHostMember(arguments, argument._Name)))
      return p.Fail(arguments, "the argument " + KRVHostQuote(argument._Name) + " of " +
                                   KRVHostQuote(row->Key()) + " is missing (" + argument._Doc +
                                   ")");
  return true;
}

HRESULT KRVHostCallAsk(const KRVHostSession& session, const Ask& ask, json* answer) {
  const KRVHostAskRow* row = session.FindAsk(ask._Of + "::" + ask._Operation);
  if (!row) return E_NOTIMPL;
  Call call(session, *row, ask);
  const HRESULT hr = row->_Call(call);
  // Taken whatever the status is, so answers given before an operation failed are kept as well.
  if (answer) *answer = call.TakeAnswer();
  return hr;
}

// Returns true even when the operation fails: its status is part of the recorded answer and does
// not stop the step.
bool KRVHostDoAsk(KRVHostPlayer& p, const KRVHostStep& step, const Ask& s) {
  json answered;
  const HRESULT hr = KRVHostCallAsk(p.Session(), s, &answered);
  json answer = {{"step", step.Pointer()}, {"ask", s._Operation}};
  if (s._Object) {
    answer["object"] = *s._Object;
    answer["interface"] = s._Of;
  } else {
    answer["of"] = s._Of;
  }
  answer["status"] = KRVHostStatusName(hr);
  answer["answer"] = std::move(answered);
  p.Session().AddAnswer(std::move(answer));
  return true;
}

KRVHostAskRegistry* KRVHostAskRowsOf(const KRVLibraryLoader& modules) {
  // The symbol comes without a type, so the cast must match the signature of the function the
  // modules export. Modules without that symbol give null.
  auto rows = reinterpret_cast<KRVHostAskRegistry* (*)()>(modules.FindSymbol(KRVHostAskRowsSymbol));
  return rows ? rows() : nullptr;
}
