#pragma once

#include <string>
#include <vector>

#include "KRVVar.h"
#include "KRVWeakVar.h"

// A bag representation of the visualization: a temporary representation made of what is put
// into it (a view's axis, ...), which a viewer shows once it is added to it. Made by CreateRep
// with one reference, the creator's; Destroy ends it ("DestroyRep" in the journal) and drops
// that reference.
class KRV_PLATFORM_API KRV3DBagRep : public KRVInterface<KRV3DBagRep> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRV3DBagRep"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  // A new empty bag, journaled ("CreateRep", "3DBagRep").
  static KRV3DBagRep* CreateRep();
  void Destroy();

  // What the bag draws: a name for what was built into it, and the objects it was built for,
  // held weakly (graphics do not keep the model alive): those still alive, in order.
  void SetContent(std::string name, KRVBaseUnknown* object);
  const std::string& GetContentName() const { return _Content; }
  std::vector<KRVBaseUnknown_var> GetContentObjects() const;
  // Its display property (the host's setter of a bag representation; 0 until set).
  void SetDisplayProperty(int value);
  int GetDisplayProperty() const { return _DisplayProperty; }

 protected:
  ~KRV3DBagRep() override = default;

 private:
  KRV3DBagRep() = default;
  std::string _Content;
  std::vector<KRVWeakVar<KRVBaseUnknown>> _Objects;
  int _DisplayProperty = 0;
};

using KRV3DBagRep_var = KRVVar<KRV3DBagRep>;
