#pragma once

#include <string>
#include <variant>

#include "KRVUnicodeString.h"
#include "KRVVar.h"

// The value of an introspectable property: nothing, an integer, a text or an object.
class KRVSYPValue {
 public:
  KRVSYPValue() = default;
  KRVSYPValue(int value) : _Value(value) {}
  KRVSYPValue(const KRVUnicodeString& value) : _Value(value) {}
  // A null object is the null value.
  KRVSYPValue(KRVBaseUnknown* object) {
    if (object) _Value = KRVBaseUnknown_var(object);
  }

  bool IsNull() const { return std::holds_alternative<std::monostate>(_Value); }
  const int* Int() const { return std::get_if<int>(&_Value); }
  const KRVUnicodeString* Text() const { return std::get_if<KRVUnicodeString>(&_Value); }
  // Borrowed; null for any other kind of value.
  KRVBaseUnknown* Object() const {
    const KRVBaseUnknown_var* object = std::get_if<KRVBaseUnknown_var>(&_Value);
    return object ? object->get() : nullptr;
  }

  // For reports: "" for null, the number, the text, or the object's class name in brackets.
  std::string ToText() const {
    if (const int* i = Int()) return std::to_string(*i);
    if (const KRVUnicodeString* t = Text()) return t->Std();
    if (KRVBaseUnknown* o = Object()) return std::string("[") + o->ClassName() + "]";
    return {};
  }

 private:
  std::variant<std::monostate, int, KRVUnicodeString, KRVBaseUnknown_var> _Value;
};
