#pragma once

#include <string>

#include "KRVVar.h"

// A modification of a model object, dispatched through the object's KRVIModelEvents so that
// the views of the model follow it.
class KRVModelEvent {
 public:
  explicit KRVModelEvent(KRVBaseUnknown* object) : _pObject(object) {}
  virtual ~KRVModelEvent() = default;

  KRVBaseUnknown* GetObject() const { return _pObject.get(); }
  // The event's kind and arguments, as the journal records them ("ModifyShowAttribut,0,1").
  virtual std::string Describe() const = 0;

 private:
  KRVBaseUnknown_var _pObject;
};
