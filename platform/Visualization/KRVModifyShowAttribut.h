/*
 * Carries a show-attribute change as a model event, keeping the attribute, flag and reserved
 * number unchanged from construction.
 */
#pragma once

#include "KRVModelEvent.h"
#include "KRVShowAttribut.h"

// The show attribute of an object changed.
class KRVModifyShowAttribut : public KRVModelEvent {
 public:
  KRVModifyShowAttribut(KRVBaseUnknown* object, KRVShowAttribut attribute, unsigned int flag,
                        int reserved)
      : KRVModelEvent(object), _Attribute(attribute), _Flag(flag), _Reserved(reserved) {}

  KRVShowAttribut GetAttribute() const { return _Attribute; }
  unsigned int GetFlag() const { return _Flag; }

  // Keeps the order attribute, flag, reserved: attribute 0, flag 1 and reserved 0 give
  // "ModifyShowAttribut,0,1,0".
  std::string Describe() const override {
    return "ModifyShowAttribut," + std::to_string(static_cast<int>(_Attribute)) + "," +
           std::to_string(_Flag) + "," + std::to_string(_Reserved);
  }

 private:
  KRVShowAttribut _Attribute;
  unsigned int _Flag;
  int _Reserved;
};
