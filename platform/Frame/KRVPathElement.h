#pragma once

#include <string_view>
#include <vector>

#include "KRVVar.h"

// The chain of objects from the root of the displayed structure down to a leaf.
// Element pointers handed out by the walk and search operations are borrowed: the path keeps
// them alive; paths returned by GetSubPath, Copy and Clone are new references.
class KRV_PLATFORM_API KRVPathElement : public KRVInterface<KRVPathElement> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVPathElement"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVPathElement() = default;
  explicit KRVPathElement(std::vector<KRVBaseUnknown_var> elements)
      : _Elements(std::move(elements)) {}

  int GetSize() const { return static_cast<int>(_Elements.size()); }
  // 0-based, from the top.
  KRVBaseUnknown* operator[](int index) const;
  KRVBaseUnknown* GetTop() const { return _Elements.empty() ? nullptr : _Elements.front().get(); }
  KRVBaseUnknown* GetLeaf() const { return _Elements.empty() ? nullptr : _Elements.back().get(); }
  const std::vector<KRVBaseUnknown_var>& Elements() const { return _Elements; }

  // Walks from the top down to the leaf; each Next answers null past the end.
  void InitToTopElement() { _Cursor = 0; }
  KRVBaseUnknown* NextChildElement();
  // Walks from the leaf up to the top.
  void InitToLeafElement() { _Cursor = GetSize() - 1; }
  KRVBaseUnknown* NextFatherElement();

  // The element nearest the leaf that implements the named interface, or null.
  KRVBaseUnknown* SearchObject(std::string_view interfaceName) const;
  // The path cut after the element nearest the leaf that implements the named interface;
  // null when no element does.
  KRVPathElement* GetSubPath(std::string_view interfaceName) const;

  KRVPathElement* Copy() const { return new KRVPathElement(_Elements); }
  // A path of new handles on the same objects.
  KRVPathElement* Clone() const { return Copy(); }

  void AddFatherElement(KRVBaseUnknown* object) {
    _Elements.insert(_Elements.begin(), KRVBaseUnknown_var(object));
  }
  void AddChildElement(KRVBaseUnknown* object) { _Elements.emplace_back(object); }

  // Same objects in the same order.
  bool IsSamePath(const KRVPathElement& other) const;

 private:
  int IndexOf(std::string_view interfaceName) const;

  std::vector<KRVBaseUnknown_var> _Elements;
  int _Cursor = 0;
};

using KRVPathElement_var = KRVVar<KRVPathElement>;
