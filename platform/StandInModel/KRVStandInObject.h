#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "KRVBaseUnknown_WR.h"
#include "KRVVar.h"

class KRVStandInFacet;
class KRVStandInFacetLayout;

// The stand-in host's model object: data plus recording. It has a name, a late type (its
// class name too, so `IsA` tells the kind: "KRVTPSSet", "KRVTPSView", ...), visual state, named
// numeric values, named relations to other objects, and exactly the facets it was given. Each
// facet answers one interface and forwards identity (AddRef, Release, QueryInterface, GetImpl,
// class descriptor, late type) to this object, so a query answers exactly the given facets,
// then the extensions registered for the late type.
//
// Relations hold references, except the back-links (parent, owner, set, the sets that include
// an annotation, the result container of a light object: IsBackLink), which are weak: an object
// taken out of its set, its tree or its owner goes as soon as its last holder lets it go, without
// unlinking it by hand, and its back-link then reads as nothing. Links that run both ways otherwise
// (views and their elements, captures) are broken at teardown by whoever made them (the scene
// builder, BreakLinks).
//
// A facet removed while the object lives stops answering at once but is destroyed with the
// object, so that an interface pointer obtained from it earlier stays valid.
class KRV_PLATFORM_API KRVStandInObject : public KRVInterface<KRVStandInObject> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVStandInObject"}; }

  // A new object with no facets; the handle holds the creator's reference.
  static KRVVar<KRVStandInObject> Create(std::string_view name, std::string_view lateType);
  // The stand-in object behind any interface pointer, or null; borrowed.
  static KRVStandInObject* From(KRVBaseUnknown* object);

  const std::string& Name() const { return _Name; }
  const char* GetLateType() const override { return _pMeta->LateType(); }
  const KRVMetaObject& GetMetaObject() const override { return *_pMeta; }

  // --- Facets
  // Gives the object the facet registered under `interfaceName`. S_OK when added, S_FALSE when
  // already there, E_INVALIDARG when no facet of that name is registered.
  HRESULT AddFacet(std::string_view interfaceName);
  void RemoveFacet(std::string_view interfaceName);
  bool HasFacet(std::string_view interfaceName) const;
  std::vector<std::string> FacetNames() const;

  // --- Visual state
  // Show attribute: 0 shown, 1 hidden, 2 counts as shown. New objects are shown.
  // A change made inside an interaction of the frame is undoable, as the host's model changes
  // are: undo puts the previous value back (on the object, if it is still there).
  int ShowAttr() const { return _ShowAttr; }
  void SetShowAttr(int value);
  // Display-enabled switch of an annotation set. New objects are enabled.
  bool DisplayEnabled() const { return _DisplayEnabled; }
  void SetDisplayEnabled(bool on);
  // Display state of an annotation set's visualization (its display operation).
  bool VisuDisplayed() const { return _VisuDisplayed; }
  void SetVisuDisplayed(bool on) { _VisuDisplayed = on; }

  // --- Named numeric values ("ToleranceZone", "LowerLimit", "UpperLimit", "Value", ...)
  void SetValue(std::string_view key, double value);
  std::optional<double> Value(std::string_view key) const;

  // --- Named texts ("TypeName", "SuperTypeName", ...)
  void SetText(std::string_view key, std::string_view text);
  std::optional<std::string> Text(std::string_view key) const;

  // --- Typed state of the facets: one value of each state type (a view's plane, a capture's
  // display, ...), made with its defaults on first use. A state type is a plain struct that
  // names itself: `static constexpr const char* StateKey = "..."`; the facet that reads it and
  // whoever sets it (the scene builder, the shell) share that struct and nothing else.
  template <class T>
  T& State() {
    if (void* state = FindState(T::StateKey)) return *static_cast<T*>(state);
    auto state = std::make_shared<T>();
    T& value = *state;
    _States.push_back({T::StateKey, std::move(state)});
    return value;
  }
  // The state of that type, or null when it was never set.
  template <class T>
  const T* FindState() const {
    return static_cast<const T*>(FindState(T::StateKey));
  }

  // --- Relations: ordered lists of objects under a role ("Annotations", "Set", ...).
  // Entries may be null (a model list with a null item).
  void Append(std::string_view role, KRVBaseUnknown* object);
  // Replaces the role's list with `object` alone, or empties it for null.
  void SetRelated(std::string_view role, KRVBaseUnknown* object);
  // Takes every entry naming `object` (any of its interfaces) out of the role's list.
  void Unlink(std::string_view role, KRVBaseUnknown* object);
  // The role's objects; a back-link whose object is gone reads as null.
  std::vector<KRVBaseUnknown_var> Related(std::string_view role) const;
  // The first object of the role, or null; borrowed.
  KRVBaseUnknown* First(std::string_view role) const;
  // Drops every relation of this object.
  void BreakLinks();
  // True for the roles held weakly.
  static bool IsBackLink(std::string_view role);

  // --- Failure injection: an operation marked failing answers E_FAIL.
  void SetFailing(std::string_view operation, bool fails = true);
  bool Fails(std::string_view operation) const;

 protected:
  KRVStandInObject(std::string_view name, std::string_view lateType);
  ~KRVStandInObject() override;
  void* GetInterfacePointer(const KRVInterfaceId& iid) override;

 private:
  void* FindState(std::string_view key) const;

  // A facet is made on the first query it answers (most are never asked).
  struct FacetEntry {
    const std::string* _pName;  // kept by the layout
    KRVStandInFacet* (*_Create)(KRVStandInObject& owner);
    KRVStandInFacet* _pFacet;  // null until made
  };
  KRVStandInFacet* Facet(size_t index);

  // Which facet answers which interface, shared with every object given the same facets;
  // first, beside the count, as every query reads it.
  KRVStandInFacetLayout* _pLayout;
  std::string _Name;
  const KRVMetaObject* _pMeta;
  std::vector<FacetEntry> _Facets;
  std::vector<KRVStandInFacet*> _RemovedFacets;
  int _ShowAttr = 0;
  bool _DisplayEnabled = true;
  bool _VisuDisplayed = true;
  // A few entries by name: an object has a handful of values, texts and roles, so a short
  // vector walked in order is smaller and faster than a tree.
  template <class V>
  class Named {
   public:
    V* Find(std::string_view key) {
      for (auto& [name, value] : _Entries)
        if (name == key) return &value;
      return nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<Named*>(this)->Find(key); }
    V& operator[](std::string_view key) {
      if (V* value = Find(key)) return *value;
      return _Entries.emplace_back(std::string(key), V{}).second;
    }
    void Erase(std::string_view key) {
      std::erase_if(_Entries, [&](const auto& entry) { return entry.first == key; });
    }
    void Clear() { _Entries.clear(); }
    Named Take() { return std::exchange(*this, Named{}); }
    auto begin() { return _Entries.begin(); }
    auto end() { return _Entries.end(); }

   private:
    std::vector<std::pair<std::string, V>> _Entries;
  };

  Named<double> _Values;
  Named<std::string> _Texts;
  Named<std::vector<KRVBaseUnknown_var>> _Relations;
  Named<std::vector<KRVBaseUnknown_WR>> _BackLinks;
  Named<bool> _Failing;
  std::vector<std::pair<std::string_view, std::shared_ptr<void>>> _States;
};

using KRVStandInObject_var = KRVVar<KRVStandInObject>;
