#include "KRVStandInObject.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "KRVFrmTransaction.h"
#include "KRVInterfaceIdTable.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"
#include "KRVWeakVar.h"

namespace {
// One class descriptor per late type, created on first use and kept for the process.
const KRVMetaObject* DescriptorOf(std::string_view lateType) {
  static std::map<std::string, std::unique_ptr<KRVMetaObject>, std::less<>> descriptors;
  auto it = descriptors.find(lateType);
  if (it == descriptors.end()) {
    auto meta = std::make_unique<KRVMetaObject>(
        lateType, KRVClassKind::Ordinary, &KRVBaseUnknown::MetaObject(),
        std::vector<std::string>{std::string(lateType)}, "KRVStandInModel");
    it = descriptors.emplace(std::string(lateType), std::move(meta)).first;
  }
  return it->second.get();
}

}  // namespace

// What the objects given the same facets (of the same classes, in the same order) answer:
// the facet that answers an interface and where, in that facet, its interface is, or none.
// Layouts form a tree from the object without facets, one branch per facet added; they are
// built as queries come and kept for the process, so a query is a lookup instead of a walk of
// the facets. A layout also keeps the name of the facet that led to it, so that objects refer
// to the name instead of each holding a copy.
class KRVStandInFacetLayout {
 public:
  struct Answer {
    int _Facet = -1;  // none
    std::ptrdiff_t _Offset = 0;
  };

  static KRVStandInFacetLayout* Empty() {
    static KRVStandInFacetLayout root;
    return &root;
  }
  // The layout after the facet `name` made by `creator`: the one an object of this layout
  // went on to when given it before, or a new one.
  KRVStandInFacetLayout* With(std::string_view name, KRVStandInFacetCreator creator) {
    for (const std::unique_ptr<KRVStandInFacetLayout>& next : _Next)
      if (next->_Creator == creator && next->_Name == name) return next.get();
    auto& next = _Next.emplace_back(std::make_unique<KRVStandInFacetLayout>());
    next->_Name = name;
    next->_Creator = creator;
    return next.get();
  }
  // The name of the last facet of the layout.
  const std::string& Name() const { return _Name; }

  // What answers `iid`, or null when not known yet.
  const Answer* Find(const KRVInterfaceId& iid) const { return _Answers.Find(iid); }
  void Enter(const KRVInterfaceId& iid, Answer answer) { _Answers.Enter(iid, answer); }

 private:
  std::string _Name;
  KRVStandInFacetCreator _Creator = nullptr;
  // Few: the facet sets objects are given.
  std::vector<std::unique_ptr<KRVStandInFacetLayout>> _Next;
  KRVInterfaceIdTable<Answer> _Answers;
};

KRVStandInFacets::Registry& KRVStandInFacets::Table() {
  static Registry registry("Facet");
  return registry;
}

KRVStandInFacetCreator KRVStandInFacets::Find(std::string_view interfaceName) {
  const KRVStandInFacetCreator* creator = Table().Find(interfaceName);
  return creator ? *creator : nullptr;
}

std::vector<std::string> KRVStandInFacets::Names() {
  std::vector<std::string> names;
  for (const auto& [name, creator] : Table().Entries()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

KRVStandInObject::KRVStandInObject(std::string_view name, std::string_view lateType)
    : _pLayout(KRVStandInFacetLayout::Empty()),
      _Name(name),
      _pMeta(DescriptorOf(lateType.empty() ? "KRVnull" : lateType)) {}

KRVStandInObject::~KRVStandInObject() {
  for (FacetEntry& entry : _Facets) delete entry._pFacet;
  for (KRVStandInFacet* facet : _RemovedFacets) delete facet;
}

KRVVar<KRVStandInObject> KRVStandInObject::Create(std::string_view name,
                                                  std::string_view lateType) {
  return KRVVar<KRVStandInObject>::Adopt(new KRVStandInObject(name, lateType));
}

KRVStandInObject* KRVStandInObject::From(KRVBaseUnknown* object) {
  if (!object) return nullptr;
  KRVVar<KRVStandInObject> self(object);
  // The handle's reference is dropped at once: the caller keeps `object` alive.
  return self.get();
}

void* KRVStandInObject::GetInterfacePointer(const KRVInterfaceId& iid) {
  if (void* own = KRVInterface<KRVStandInObject>::GetInterfacePointer(iid)) return own;
  const KRVStandInFacetLayout::Answer* answer = _pLayout->Find(iid);
  if (!answer) {
    // First query of `iid` for this layout: the facets are asked in order and the first that
    // answers is remembered, with the place of the interface in it (the same in every facet
    // of that class).
    KRVStandInFacetLayout::Answer found;
    for (size_t i = 0; i < _Facets.size() && found._Facet < 0; ++i) {
      KRVStandInFacet* facet = Facet(i);
      if (void* p = facet->Answer(iid)) {
        found._Facet = static_cast<int>(i);
        found._Offset = static_cast<char*>(p) - reinterpret_cast<char*>(facet);
      }
    }
    _pLayout->Enter(iid, found);
    answer = _pLayout->Find(iid);
  }
  if (answer->_Facet < 0) return nullptr;
  return reinterpret_cast<char*>(Facet(static_cast<size_t>(answer->_Facet))) + answer->_Offset;
}

KRVStandInFacet* KRVStandInObject::Facet(size_t index) {
  FacetEntry& entry = _Facets[index];
  if (!entry._pFacet) entry._pFacet = entry._Create(*this);
  return entry._pFacet;
}

void KRVStandInObject::SetShowAttr(int value) {
  if (value == _ShowAttr) return;
  if (KRVFrmTransaction* transaction = KRVFrmTransaction::GetCurrent()) {
    KRVWeakVar<KRVStandInObject> self(this);
    transaction->RecordUndo("ShowAttr " + _Name, [self, old = _ShowAttr] {
      if (KRVVar<KRVStandInObject> object = self.Lock()) object->SetShowAttr(old);
    });
  }
  _ShowAttr = value;
}

void KRVStandInObject::SetDisplayEnabled(bool on) {
  if (on == _DisplayEnabled) return;
  if (KRVFrmTransaction* transaction = KRVFrmTransaction::GetCurrent()) {
    KRVWeakVar<KRVStandInObject> self(this);
    transaction->RecordUndo("DisplayEnabled " + _Name, [self, old = _DisplayEnabled] {
      if (KRVVar<KRVStandInObject> object = self.Lock()) object->SetDisplayEnabled(old);
    });
  }
  _DisplayEnabled = on;
}

HRESULT KRVStandInObject::AddFacet(std::string_view interfaceName) {
  if (HasFacet(interfaceName)) return S_FALSE;
  // Most objects are given all their facets at once, and the same as others.
  if (_Facets.empty()) _Facets.reserve(8);
  // The facet registered now: the layout an object given it before went on to, or a new one.
  KRVStandInFacetCreator creator = KRVStandInFacets::Find(interfaceName);
  if (!creator) return E_INVALIDARG;
  _pLayout = _pLayout->With(interfaceName, creator);
  _Facets.push_back({&_pLayout->Name(), creator, nullptr});
  return S_OK;
}

void KRVStandInObject::RemoveFacet(std::string_view interfaceName) {
  for (auto it = _Facets.begin(); it != _Facets.end(); ++it)
    if (*it->_pName == interfaceName) {
      // Kept until the object goes: a pointer to it may still be held.
      if (it->_pFacet) _RemovedFacets.push_back(it->_pFacet);
      _Facets.erase(it);
      _pLayout = KRVStandInFacetLayout::Empty();
      for (FacetEntry& entry : _Facets) {
        _pLayout = _pLayout->With(*entry._pName, entry._Create);
        entry._pName = &_pLayout->Name();
      }
      return;
    }
}

bool KRVStandInObject::HasFacet(std::string_view interfaceName) const {
  for (const FacetEntry& entry : _Facets)
    if (*entry._pName == interfaceName) return true;
  return false;
}

std::vector<std::string> KRVStandInObject::FacetNames() const {
  std::vector<std::string> names;
  for (const FacetEntry& entry : _Facets) names.push_back(*entry._pName);
  return names;
}

void KRVStandInObject::SetValue(std::string_view key, double value) {
  _Values[key] = value;
}

std::optional<double> KRVStandInObject::Value(std::string_view key) const {
  const double* value = _Values.Find(key);
  if (!value) return std::nullopt;
  return *value;
}

void KRVStandInObject::SetText(std::string_view key, std::string_view text) {
  _Texts[key] = std::string(text);
}

std::optional<std::string> KRVStandInObject::Text(std::string_view key) const {
  const std::string* text = _Texts.Find(key);
  if (!text) return std::nullopt;
  return *text;
}

bool KRVStandInObject::IsBackLink(std::string_view role) {
  return role == KRVStandInRole::Parent || role == KRVStandInRole::Owner ||
         role == KRVStandInRole::Set || role == KRVStandInRole::InSets ||
         role == KRVStandInRole::ResultContainer;
}

void* KRVStandInObject::FindState(std::string_view key) const {
  for (const auto& [name, state] : _States)
    if (name == key) return state.get();
  return nullptr;
}

void KRVStandInObject::Append(std::string_view role, KRVBaseUnknown* object) {
  if (IsBackLink(role))
    _BackLinks[role].emplace_back(object);
  else
    _Relations[role].emplace_back(object);
}

void KRVStandInObject::SetRelated(std::string_view role, KRVBaseUnknown* object) {
  if (IsBackLink(role)) {
    auto& objects = _BackLinks[role];
    objects.clear();
    if (object) objects.emplace_back(object);
    return;
  }
  auto& objects = _Relations[role];
  // Swapped out first: releasing the old objects may come back here.
  auto old = std::move(objects);
  objects.clear();
  if (object) objects.emplace_back(object);
}

void KRVStandInObject::Unlink(std::string_view role, KRVBaseUnknown* object) {
  if (!object) return;
  KRVBaseUnknown* impl = object->GetImpl();
  if (IsBackLink(role)) {
    auto* links = _BackLinks.Find(role);
    if (!links) return;
    KRVBaseUnknown_WR named(impl);
    std::erase(*links, named);
    return;
  }
  auto* objects = _Relations.Find(role);
  if (!objects) return;
  std::vector<KRVBaseUnknown_var> dropped;
  for (auto o = objects->begin(); o != objects->end();)
    if (*o && (*o)->GetImpl() == impl) {
      dropped.push_back(std::move(*o));
      o = objects->erase(o);
    } else {
      ++o;
    }
}

std::vector<KRVBaseUnknown_var> KRVStandInObject::Related(std::string_view role) const {
  if (const auto* weak = _BackLinks.Find(role)) {
    std::vector<KRVBaseUnknown_var> objects;
    objects.reserve(weak->size());
    for (const KRVBaseUnknown_WR& link : *weak) objects.push_back(link.Lock());
    return objects;
  }
  const auto* objects = _Relations.Find(role);
  return objects ? *objects : std::vector<KRVBaseUnknown_var>{};
}

KRVBaseUnknown* KRVStandInObject::First(std::string_view role) const {
  if (const auto* weak = _BackLinks.Find(role)) {
    // Alive while whoever else holds it does.
    return weak->empty() ? nullptr : weak->front().Lock().get();
  }
  const auto* objects = _Relations.Find(role);
  return !objects || objects->empty() ? nullptr : objects->front().get();
}

void KRVStandInObject::BreakLinks() {
  // Moved out first: releasing a linked object may come back here.
  auto relations = _Relations.Take();
  _BackLinks.Clear();
}

void KRVStandInObject::SetFailing(std::string_view operation, bool fails) {
  if (fails)
    _Failing[operation] = true;
  else
    _Failing.Erase(operation);
}

bool KRVStandInObject::Fails(std::string_view operation) const {
  return _Failing.Find(operation) != nullptr;
}
