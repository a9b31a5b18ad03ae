#pragma once

#include "KRVJournal.h"
#include "KRVSYPEventHandler.h"

// A handler that calls a method of its target through a weak reference: it does not keep the
// target alive and does nothing once the target is gone. The target must be the object itself:
// an extension (an object that stands for another, GetImpl() != itself) is refused, since the
// extension would die long before the object whose events it handles.
template <class T>
class KRVSYPWeakMethodEventHandler final : public KRVSYPEventHandler {
 public:
  using Method = void (T::*)(KRVSYPEventArgs* args);

  // A new handler (the caller owns its reference), or null for a null target or method and for
  // an extension ("EventHandlerRefused" in the journal, with the target's class name).
  static KRVSYPEventHandler* Create(T* target, Method method) {
    if (!target || !method) return nullptr;
    if (target->GetImpl() != static_cast<KRVBaseUnknown*>(target)) {
      KRVJournal::Record("EventHandlerRefused", target->ClassName(), "extension");
      return nullptr;
    }
    return new KRVSYPWeakMethodEventHandler(target, method);
  }

  void Invoke(KRVSYPEventArgs* args) override {
    KRVBaseUnknown_var target = _Target.Lock();
    if (T* self = dynamic_cast<T*>(target.get())) (self->*_Method)(args);
  }

 private:
  KRVSYPWeakMethodEventHandler(T* target, Method method) : _Target(target), _Method(method) {}

  KRVBaseUnknown_WR _Target;
  Method _Method;
};
