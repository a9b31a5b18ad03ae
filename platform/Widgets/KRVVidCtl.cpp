/*
 * Gives a control its look and its events from a named style. SetCustomStyle turns the style's
 * rules into property values, attributes, triggers and handlers, and GetStyleAttributes reads the
 * attributes back with the current property values. RaiseTrigger maps a trigger to its event and
 * passes it to RaiseEvent, which calls the handlers from the style and from AddEventHandler out of
 * one list. A handler may change the control while it runs, so the event path works on copies.
 */
#include "KRVVidCtl.h"

#include <algorithm>
#include <charconv>

#include "KRVJournal.h"
#include "KRVSYPEventArgs.h"
#include "KRVSYPMetaClassRegistry.h"
#include "KRVSYPStyleSheet.h"

namespace {
// The toolkit's base control class, declared at load.
struct Declaration {
  Declaration() {
    auto meta = std::make_unique<KRVSYPMetaClass>();
    meta->DeclareClass("KRVVidCtl", "", []() -> KRVBaseUnknown* { return new KRVVidCtl; });
    KRVSYPMetaClassRegistry::Declare(std::move(meta));
  }
};
const Declaration g_Declaration;

// A literal of a style as a property value: an integer when it reads as one, else a text.
KRVSYPValue LiteralValue(const std::string& text) {
  int number = 0;
  // Both tests below are needed: from_chars stops at the first character it cannot use, so "4"
  // gives 4, while "4px" reads 4 but ends early and stays a text. A number too big for int also
  // stays a text.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) return number;
  return KRVUnicodeString(text);
}
}  // namespace

const KRVMetaObject& KRVVidCtl::MetaObject() {
  static const KRVMetaObject meta =
      KRVMetaObject::Class("KRVVidCtl", KRVSYPIntrospectable::MetaObject(), "KRVStyledWidgets");
  return meta;
}

KRVVidCtl::~KRVVidCtl() = default;

// The lookup comes before any change, so an unknown sheet or style leaves the control as it was. A
// rule that does not fit the class is skipped and the result is still S_OK. Properties set by an
// earlier style are not reset; only the attributes, triggers and style handlers are cleared.
HRESULT KRVVidCtl::SetCustomStyle(const KRVString& sheetName, const KRVString& styleName,
                                  const KRVString&) {
  const KRVSYPStyleSheet* sheet = KRVSYPStyleSheet::Find(sheetName.Std());
  const KRVSYPStyle* style = sheet ? sheet->FindStyle(styleName.Std()) : nullptr;
  if (!style) {
    KRVJournal::Record(
        "SetCustomStyle", ClassName(),
        (sheet ? "unknown style " : "unknown sheet ") + sheetName.Std() + "/" + styleName.Std());
    return E_FAIL;
  }
  const KRVSYPMetaClass* meta = GetMetaClass();
  _AppliedStyle = sheetName.Std() + "/" + styleName.Std();
  _Attributes.clear();
  _Triggers.clear();
  // Handlers from AddEventHandler survive a restyle. Those of the former style must go, or they
  // would be called beside the new ones.
  std::erase_if(_Handlers, [](const Handler& h) { return h._FromStyle; });
  KRVJournal::Record("SetCustomStyle", ClassName(), _AppliedStyle);

  for (const KRVSYPStyleRule& rule : style->_Rules) {
    const KRVSYPMetaClass::Property* property = meta ? meta->FindProperty(rule._Name) : nullptr;
    switch (rule._Kind) {
      case KRVSYPStyleRule::Kind::Attribute:
        if (property && property->_Set)
          SetProperty(rule._Name.c_str(), LiteralValue(rule._Value));
        else
          _Attributes.push_back({rule._Name, rule._Value, false});
        break;
      case KRVSYPStyleRule::Kind::Binding:
        _Attributes.push_back({rule._Name, rule._Value, true});
        break;
      case KRVSYPStyleRule::Kind::NewObject:
        if (property && property->_Set) {
          // Adopt takes over the reference that CreateInstance returns, so it is released at the
          // end of this block and the object lives on only if the property holds its own.
          auto object =
              KRVBaseUnknown_var::Adopt(KRVSYPMetaClassRegistry::CreateInstance(rule._Value));
          if (object) SetProperty(rule._Name.c_str(), KRVSYPValue(object.get()));
        }
        break;
      case KRVSYPStyleRule::Kind::Trigger: {
        const KRVSYPMetaClass::Event* event = meta ? meta->FindEvent(rule._Value) : nullptr;
        if (!event) break;
        // Kept even when no handler is created below, so that handlers from AddEventHandler are
        // still reached through the trigger.
        _Triggers.emplace_back(rule._Name, rule._Value);
        KRVSYPEventHandler* handler =
            event->_CreateHandler ? event->_CreateHandler(GetImpl()) : nullptr;
        if (handler)
          _Handlers.push_back({rule._Value, KRVSYPEventHandler_var::Adopt(handler), true});
        break;
      }
    }
  }
  return S_OK;
}

std::vector<std::pair<std::string, std::string>> KRVVidCtl::GetStyleAttributes() {
  std::vector<std::pair<std::string, std::string>> attributes;
  for (const Attribute& attribute : _Attributes) {
    if (!attribute._Binding) {
      attributes.emplace_back(attribute._Name, attribute._Value);
      continue;
    }
    KRVSYPValue value;
    GetProperty(attribute._Value.c_str(), value);
    attributes.emplace_back(attribute._Name, value.ToText());
  }
  return attributes;
}

HRESULT KRVVidCtl::AddEventHandler(const char* event, KRVSYPEventHandler* handler) {
  if (!event || !handler) return E_INVALIDARG;
  _Handlers.push_back({event, KRVSYPEventHandler_var(handler), false});
  return S_OK;
}

int KRVVidCtl::CountEventHandlers(const char* event) const {
  return static_cast<int>(
      std::count_if(_Handlers.begin(), _Handlers.end(),
                    [event](const Handler& h) { return event && h._Event == event; }));
}

void KRVVidCtl::RaiseEvent(const char* event) {
  if (!event) return;
  // Copied: a handler may restyle the control or drop it.
  std::vector<KRVSYPEventHandler_var> handlers;
  for (const Handler& h : _Handlers)
    if (h._Event == event) handlers.push_back(h._pHandler);
  // Holds the control through the loop, since a handler may drop the last other reference to it.
  KRVVidCtl_var self(this);
  auto args = KRVVar<KRVSYPEventArgs>::Adopt(new KRVSYPEventArgs(event, GetImpl()));
  KRVJournal::Record("RaiseEvent", ClassName(),
                     std::string(event) + " " + std::to_string(handlers.size()));
  for (const KRVSYPEventHandler_var& handler : handlers) handler->Invoke(args.get());
}

HRESULT KRVVidCtl::RaiseTrigger(const char* trigger) {
  if (!trigger) return E_INVALIDARG;
  auto it = std::find_if(_Triggers.begin(), _Triggers.end(),
                         [trigger](const auto& t) { return t.first == trigger; });
  if (it == _Triggers.end()) return S_FALSE;
  // A copy, since a handler may restyle the control and clear _Triggers while the event is being
  // raised.
  std::string event = it->second;
  RaiseEvent(event.c_str());
  return S_OK;
}
