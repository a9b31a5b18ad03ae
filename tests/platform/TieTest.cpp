/*
 * Checks that a tie, a small object implementing an interface by forwarding to a separate
 * implementation, behaves as one object with it. A box is asked for an interface it lacks, the
 * registered creation function builds the implementation and its tie, and calls then pass through
 * the tie. Ownership runs from tie to implementation to box. The live object count is compared at
 * the end of each test to show that this chain is released.
 */
#include <gtest/gtest.h>

#include "KRVExtensionDictionary.h"
#include "KRVTie.h"
#include "KRVVar.h"

namespace {

class KRVITestCounter : public KRVInterface<KRVITestCounter> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITestCounter"}; }
  virtual void Add(int amount) = 0;
  virtual int Total() const = 0;
};

class KRVITestReset : public KRVInterface<KRVITestReset> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITestReset"}; }
  virtual void Reset() = 0;
};

// The tie of KRVITestCounter, written once for every implementation.
template <class Impl>
class TIEKRVITestCounter : public KRVTie<KRVITestCounter, Impl> {
 public:
  using KRVTie<KRVITestCounter, Impl>::KRVTie;
  // Resolved at compile time, so Impl needs matching methods but need not derive from the
  // interface. BoxCounter relies on this.
  void Add(int amount) override { this->Implementation().Add(amount); }
  int Total() const override { return this->Implementation().Total(); }
};

// Counts for the box it is bound to; answers KRVITestReset itself, KRVITestCounter only
// through its tie.
class BoxCounter : public KRVITestReset {
 public:
  static const KRVMetaObject& MetaObject() {
    // The list naming "TestBox" ties this extension to objects whose late type is that string, so
    // it must match Box::GetLateType.
    static const KRVMetaObject meta("BoxCounter", KRVClassKind::TypeExtension,
                                    &KRVBaseUnknown::MetaObject(), {"TestBox"}, "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  explicit BoxCounter(KRVBaseUnknown* box) : _Box(box) {}
  void Add(int amount) { _Total += amount; }
  int Total() const { return _Total; }
  void Reset() override { _Total = 0; }

  // A counted reference: the implementation keeps its box alive, which the lifetime test counts
  // on.
  KRVBaseUnknown_var _Box;
  int _Total = 0;
};

KRVBaseUnknown* CreateTIEKRVITestCounterBoxCounter(KRVBaseUnknown* box) {
  // Two objects are created here. The tie is handed to the caller with its reference, and the
  // implementation belongs to the tie.
  return new TIEKRVITestCounter<BoxCounter>(new BoxCounter(box));
}

class Box : public KRVBaseUnknown {
 public:
  const char* GetLateType() const override { return "TestBox"; }
};

class TieTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(KRVLiveObjectCount(), _Baseline); }
  long _Baseline = KRVLiveObjectCount();
};

TEST_F(TieTest, ForwardsEveryCallAndTakesItsImplementationsIdentity) {
  // Must come before the box is queried, since the conversion below finds the creation function
  // through this entry.
  KRVExtensionRegistration entry(BoxCounter::MetaObject(), "KRVITestCounter",
                                 "CreateTIEKRVITestCounterBoxCounter",
                                 &CreateTIEKRVITestCounterBoxCounter);
  auto box = KRVBaseUnknown_var::Adopt(new Box);
  KRVVar<KRVITestCounter> counter(box.get());
  ASSERT_TRUE(counter);
  counter->Add(3);
  counter->Add(4);
  EXPECT_EQ(counter->Total(), 7);
  // IsA names the implementation's class, while GetLateType names the type of the box being
  // extended.
  EXPECT_STREQ(counter->IsA(), "BoxCounter");
  EXPECT_STREQ(counter->GetLateType(), "TestBox");

  // The base interface and the implementation's own interfaces come from the implementation.
  KRVBaseUnknown_var implementation = counter;
  ASSERT_TRUE(implementation);
  // The pointers differ, because the base interface leads to the implementation and not to the
  // tie. The comparison after it still holds, so equality of these handles means same identity,
  // not same address.
  EXPECT_NE(static_cast<void*>(implementation.get()), static_cast<void*>(counter.get()));
  EXPECT_TRUE(implementation == counter);
  KRVVar<KRVITestReset> reset = counter;
  ASSERT_TRUE(reset);
  // Acts on the implementation that the tie forwards to, so the total of 3 + 4 = 7 drops to 0 for
  // the counter too.
  reset->Reset();
  EXPECT_EQ(counter->Total(), 0);

  // An interface neither the tie nor its implementation has: a failure and no object.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_LT(counter->QueryInterface(KRVInterfaceId{"KRVINotATestInterface"}, &none), 0);
  EXPECT_EQ(none, nullptr);
}

TEST_F(TieTest, HoldingOnlyTheTieKeepsTheImplementationAlive) {
  long before = KRVLiveObjectCount();
  KRVVar<KRVITestCounter> counter;
  {
    auto box = KRVBaseUnknown_var::Adopt(new Box);
    // Calls the creation function directly, so no registration is needed and nothing but this
    // handle owns the tie.
    counter = KRVVar<KRVITestCounter>::Adopt(
        static_cast<KRVITestCounter*>(CreateTIEKRVITestCounterBoxCounter(box.get())));
  }
  // Tie, implementation and the box the implementation holds.
  EXPECT_EQ(KRVLiveObjectCount(), before + 3);
  counter->Add(2);
  EXPECT_EQ(counter->Total(), 2);
  // Releasing the tie frees the implementation, which in turn frees the box, so all three counted
  // objects disappear.
  counter = nullptr;
  EXPECT_EQ(KRVLiveObjectCount(), before);
}

}  // namespace
