/*
 * Implements an ordered, reference-holding list and declares its two metaclasses to the registry
 * during static initialization. Generic property access to "Count" goes from the registry's
 * metaclass to the getter declared here, which calls GetCount on the object.
 */
#include "KRVSYPCollection.h"

#include "KRVSYPMetaClassRegistry.h"

namespace {
// The toolkit's classes of collections, declared at load.
struct Declarations {
  Declarations() {
    auto interface = std::make_unique<KRVSYPMetaClass>();
    // No creation function: this class is only a base name for IsAKindOf and lookups, so
    // CreateInstance gives null.
    interface->DeclareClass("KRVISYPCollection", "", nullptr);
    KRVSYPMetaClassRegistry::Declare(std::move(interface));

    auto collection = std::make_unique<KRVSYPMetaClass>();
    collection->DeclareClass("KRVSYPCollection", "KRVISYPCollection",
                             []() -> KRVBaseUnknown* { return (new KRVSYPCollection)->Primary(); });
    // Leaving out the setter makes "Count" read-only, so SetProperty answers E_UNEXPECTED.
    collection->DeclareProperty("Count", "int", [](KRVBaseUnknown* object, KRVSYPValue& value) {
      KRVISYPCollection_var self(object);
      if (!self) return E_FAIL;
      value = self->GetCount();
      return S_OK;
    });
    KRVSYPMetaClassRegistry::Declare(std::move(collection));
  }
};
const Declarations g_Declarations;
}  // namespace

const KRVMetaObject& KRVSYPCollection::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVSYPCollection", KRVSYPIntrospectable::MetaObject(), "KRVStyledWidgets");
  return meta;
}

KRVBaseUnknown* KRVSYPCollection::GetItem(int position) {
  // Positions start at 1: with three items, 1 reads index 0, 3 reads index 2, and 0 or 4 gives
  // null.
  if (position < 1 || position > GetCount()) return nullptr;
  return _Items[static_cast<size_t>(position - 1)].get();
}

HRESULT KRVSYPCollection::Append(KRVBaseUnknown* item) {
  if (!item) return E_INVALIDARG;
  _Items.emplace_back(item);
  return S_OK;
}

HRESULT KRVSYPCollection::Empty() {
  // Moved out first: releasing an item may come back here.
  auto items = std::move(_Items);
  // The old references are released when `items` is destroyed on return; a call coming back then
  // finds a count of 0.
  _Items.clear();
  return S_OK;
}
