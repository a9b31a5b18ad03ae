#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "KRVTypes.h"

// One parameter of a STEP entity record.
struct KRVStepValue {
  enum class Kind { Unset, Derived, Number, String, Enumeration, Reference, List, Typed, Binary };
  Kind _Kind = Kind::Unset;
  double _Number = 0.0;
  long _Reference = 0;
  std::string _Text;  // strings, enumerations (without dots), the keyword of a typed value
  std::vector<KRVStepValue> _Items;  // lists; a typed value holds its one parameter here
};

// A record: a keyword and its parameters. A simple instance has one, a complex instance one
// per entity type it combines.
struct KRVStepRecord {
  std::string _Type;
  std::vector<KRVStepValue> _Params;
};

struct KRVStepEntity {
  long _Id = 0;
  int _Line = 0;
  std::vector<KRVStepRecord> _Records;

  // The record of this type, null when the entity is not of it.
  const KRVStepRecord* Record(std::string_view type) const;
};

// The data section of a STEP (ISO 10303-21) exchange file, read strictly into entity records
// in file order, so that a second look at the model does not depend on what a reader kept.
// A file that is not of this format, or that ends before its end marker, is refused with a
// message naming the line.
class KRVStepFile {
 public:
  // S_OK, or E_FAIL with `message` saying why the text is no STEP file.
  HRESULT Parse(std::string_view text, std::string& message);

  const std::vector<KRVStepEntity>& Entities() const { return _Entities; }
  const KRVStepEntity* Find(long id) const;
  // The entity a value refers to, null when it refers to none.
  const KRVStepEntity* Follow(const KRVStepValue& value) const;
  // The names of the header's FILE_SCHEMA.
  const std::vector<std::string>& Schemas() const { return _Schemas; }

 private:
  std::vector<KRVStepEntity> _Entities;
  std::unordered_map<long, std::size_t> _ById;
  std::vector<std::string> _Schemas;
};
