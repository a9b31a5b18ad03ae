/*
 * Keeps metaclasses by name, either declared directly or built on demand by a module's builder.
 * Find checks each cached module class against the command dictionary, so a removed or replaced
 * builder makes the entry go.
 */
#include "KRVSYPMetaClassRegistry.h"

#include <map>

#include "KRVCommandDictionary.h"
#include "KRVISYPMetaClassBuilder.h"
#include "KRVJournal.h"

namespace {
struct Entry {
  KRVCommandFactory _Builder;  // null for the toolkit's own classes
  std::unique_ptr<KRVSYPMetaClass> _pMeta;
};

// A function-local static exists from its first use, so Declare can be called from static
// initializers in other files.
std::map<std::string, Entry, std::less<>>& Classes() {
  static std::map<std::string, Entry, std::less<>> classes;
  return classes;
}

std::unique_ptr<KRVSYPMetaClass> Build(KRVCommandFactory factory, std::string_view name) {
  auto object = KRVBaseUnknown_var::Adopt(factory(nullptr));
  KRVVar<KRVISYPMetaClassBuilder> builder(object);
  if (!builder) return nullptr;
  auto meta = std::make_unique<KRVSYPMetaClass>();
  // A builder that declares another name is refused, since the entry would be filed under a name
  // its metaclass does not bear.
  if (FAILED(builder->BuildMetaClass(*meta)) || meta->Name() != name) return nullptr;
  KRVJournal::Record("SYPMetaClassBuilt", name, meta->BaseName());
  return meta;
}
}  // namespace

const KRVSYPMetaClass* KRVSYPMetaClassRegistry::Find(std::string_view name) {
  auto it = Classes().find(name);
  // Toolkit classes have no builder and return here, so a module cannot replace them through the
  // dictionary.
  if (it != Classes().end() && !it->second._Builder) return it->second._pMeta.get();
  KRVCommandFactory factory = KRVCommandDictionary::Find(std::string(name) + BuilderSuffix);
  if (it != Classes().end()) {
    if (it->second._Builder == factory) return it->second._pMeta.get();
    // Destroys the old metaclass, so pointers to it from earlier lookups become invalid.
    Classes().erase(it);
  }
  if (!factory) return nullptr;
  std::unique_ptr<KRVSYPMetaClass> meta = Build(factory, name);
  // A failed build is not stored, so the next lookup tries again.
  if (!meta) return nullptr;
  return Classes()
      .emplace(std::string(name), Entry{factory, std::move(meta)})
      .first->second._pMeta.get();
}

KRVBaseUnknown* KRVSYPMetaClassRegistry::CreateInstance(std::string_view name) {
  const KRVSYPMetaClass* meta = Find(name);
  return meta ? meta->CreateInstance() : nullptr;
}

void KRVSYPMetaClassRegistry::Declare(std::unique_ptr<KRVSYPMetaClass> meta) {
  if (!meta) return;
  // The name is copied first because `meta` is moved from below. Declaring a name again replaces
  // and destroys the earlier metaclass.
  std::string name = meta->Name();
  Classes()[name] = Entry{nullptr, std::move(meta)};
}
