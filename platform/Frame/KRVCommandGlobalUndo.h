#pragma once

#include "KRVBaseUnknown.h"
#include "KRVExport.h"

// What a command gives the undo stack for the step of its interaction, besides the model
// changes the step puts back: it is told after the step is undone and after it is redone.
// The step holds it (the command hands over a new reference).
class KRV_PLATFORM_API KRVCommandGlobalUndo : public KRVBaseUnknown {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVCommandGlobalUndo() = default;

  // After the step's changes were put back / made again; the base does nothing.
  virtual void AfterUndo() {}
  virtual void AfterRedo() {}

 protected:
  ~KRVCommandGlobalUndo() override;
};
