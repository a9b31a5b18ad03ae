/*
 * Turns objects and paths into readable text, asking the installed namer first and falling back to
 * the class name.
 */
#include "KRVFrmObjectNames.h"

#include "KRVPathElement.h"

namespace {
KRVFrmObjectNames::Namer& CurrentNamer() {
  static KRVFrmObjectNames::Namer namer;
  return namer;
}
}  // namespace

void KRVFrmObjectNames::SetNamer(Namer namer) {
  CurrentNamer() = std::move(namer);
}

std::string KRVFrmObjectNames::Of(KRVBaseUnknown* object) {
  if (!object) return "null";
  if (CurrentNamer()) {
    std::string name = CurrentNamer()(object);
    // An empty answer from the namer means it does not know the object, and the class name is
    // used.
    if (!name.empty()) return name;
  }
  return object->IsA();
}

std::string KRVFrmObjectNames::OfPath(KRVBaseUnknown* object) {
  KRVPathElement_var path(object);
  if (!path) return Of(object);
  std::string text;
  // Elements named "A" and "B" give "A/B"; a null element contributes "null".
  for (const KRVBaseUnknown_var& element : path->Elements()) {
    if (!text.empty()) text += '/';
    text += Of(element.get());
  }
  return text;
}
