#pragma once

#include <string>

#include "KRVVar.h"

// A representation of the visualization: what a viewer draws for one object, known by an
// identifier.
class KRV_PLATFORM_API KRVRep : public KRVInterface<KRVRep> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVRep"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVRep(std::string name, int identifier) : _Name(std::move(name)), _Identifier(identifier) {}

  const std::string& GetName() const { return _Name; }
  int GetIdentifier() const { return _Identifier; }

 private:
  std::string _Name;
  int _Identifier;
};

using KRVRep_var = KRVVar<KRVRep>;
