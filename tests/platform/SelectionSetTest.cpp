#include <gtest/gtest.h>

#include <vector>

#include "KRVCSO.h"
#include "KRVITPSComponent.h"
#include "KRVPathElement.h"
#include "KRVStandInObject.h"

namespace {

KRVPathElement_var Path(std::vector<KRVBaseUnknown_var> elements) {
  return KRVPathElement_var::Adopt(new KRVPathElement(std::move(elements)));
}

// Adding to the current selection keeps one entry per selected thing, in the order of first
// addition: a path is the same as any path of the same objects in the same order (a copy, or
// one that holds a facet of an object instead of the object), an object is only itself.
TEST(SelectionSetTest, AddingKeepsOneEntryPerPathOrObjectInOrder) {
  const long baseline = KRVLiveObjectCount();
  {
    auto a = KRVStandInObject::Create("A", "KRVTPSFlatness");
    auto b = KRVStandInObject::Create("B", "KRVTPSFlatness");
    auto c = KRVStandInObject::Create("C", "KRVTPSFlatness");
    ASSERT_EQ(b->AddFacet("KRVITPSComponent"), S_OK);
    KRVBaseUnknown_var baseA(a), baseB(b), baseC(c);
    KRVITPSComponent_var component(b);
    KRVBaseUnknown_var facetB(static_cast<KRVBaseUnknown*>(component.get()));
    ASSERT_NE(facetB.get(), baseB.get());

    auto ab = Path({baseA, baseB});
    auto cso = KRVCSO_var::Adopt(new KRVCSO);
    cso->SetElements({KRVBaseUnknown_var(ab), baseA});
    int notified = 0;
    cso->AddCallback([&notified] { ++notified; });

    auto ba = Path({baseB, baseA});
    auto ac = Path({baseA, baseC});
    const std::vector<KRVBaseUnknown_var> elements = {
        KRVBaseUnknown_var(Path({baseA, baseB})),   // a copy of a member
        KRVBaseUnknown_var(ba),                     // the same objects in another order
        baseA,                                      // a member object
        KRVBaseUnknown_var(Path({baseA, facetB})),  // a member through a facet
        KRVBaseUnknown_var(ac),
        KRVBaseUnknown_var(Path({baseA, baseC})),  // a repeat within what is added
        baseC};
    auto added = KRVSO_var::Adopt(new KRVSO);
    for (const KRVBaseUnknown_var& element : elements) added->AddElement(element.get());
    cso->AddSO(added.get(), 1);

    const std::vector<KRVBaseUnknown*> expected = {ab.get(), baseA.get(), ba.get(), ac.get(),
                                                   baseC.get()};
    ASSERT_EQ(cso->GetSize(), static_cast<int>(expected.size()));
    for (int i = 1; i <= cso->GetSize(); ++i)
      EXPECT_EQ(cso->GetElement(i), expected[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(notified, 1);

    // Add type 0 replaces the selection with what is added.
    cso->AddSO(added.get(), 0);
    EXPECT_EQ(cso->GetSize(), added->GetSize());
    EXPECT_EQ(cso->GetElement(2), static_cast<KRVBaseUnknown*>(ba.get()));
    EXPECT_EQ(notified, 2);
    cso->Empty();
  }
  EXPECT_EQ(KRVLiveObjectCount(), baseline);
}

}  // namespace
