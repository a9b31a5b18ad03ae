#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVExport.h"
#include "KRVTypes.h"

// One rule of a style.
struct KRVSYPStyleRule {
  enum class Kind {
    Attribute,  // Name = value          a style attribute, or a property of that name
    Binding,    // Part.Attr = {Prop}    a style attribute that shows a property
    NewObject,  // Prop = new Class      a new instance of a styled-widget class as the property
    Trigger,    // on Trigger = Event    what the user does raises an event of the class
  };
  Kind _Kind;
  std::string _Name;
  std::string _Value;
};

// A named style: its rules in order.
struct KRVSYPStyle {
  std::string _Name;
  std::vector<KRVSYPStyleRule> _Rules;
};

// A style sheet of the styled-widget toolkit: a resource of the host, found by its file name
// ("KRVDfuTooltip.sypstyle"). Its text is a list of styles, each "[Name]" followed by its rules
// one per line (see KRVSYPStyleRule); "#" starts a comment line.
class KRV_PLATFORM_API KRVSYPStyleSheet {
 public:
  // Parses `text` and makes it the sheet `name`. E_INVALIDARG for a line that is no rule (the
  // sheet is then not registered; `error` says which line).
  static HRESULT Register(std::string_view name, std::string_view text,
                          std::string* error = nullptr);
  static void Unregister(std::string_view name);
  // Null when no sheet of that name is registered.
  static const KRVSYPStyleSheet* Find(std::string_view name);

  const std::string& Name() const { return _Name; }
  const std::vector<KRVSYPStyle>& Styles() const { return _Styles; }
  const KRVSYPStyle* FindStyle(std::string_view name) const;

 private:
  std::string _Name;
  std::vector<KRVSYPStyle> _Styles;
};
