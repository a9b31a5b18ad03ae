#include <gtest/gtest.h>

#include "KRVBaseUnknown_WR.h"
#include "KRVComponentRegistry.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVPathElement.h"
#include "KRVVar.h"

namespace {

class KRVITestShape : public KRVInterface<KRVITestShape> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITestShape"}; }
  virtual int Corners() = 0;
};

class KRVITestColour : public KRVInterface<KRVITestColour> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITestColour"}; }
  virtual int Colour() = 0;
};

class Square : public KRVITestShape {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta("Square", KRVClassKind::Ordinary, &KRVBaseUnknown::MetaObject(),
                                    {"TestSquare"}, "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  int Corners() override { return 4; }
};

class PaintedTriangle : public KRVImplements<KRVITestShape, KRVITestColour> {
 public:
  int Corners() override { return 3; }
  int Colour() override { return 7; }
};

// A direct extension that gives squares a colour.
class SquareColour : public KRVExtension<KRVITestColour> {
 public:
  using KRVExtension<KRVITestColour>::KRVExtension;
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta("SquareColour", KRVClassKind::TypeExtension,
                                    &KRVBaseUnknown::MetaObject(), {"TestSquare", "TestCube"},
                                    "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  int Colour() override { return 2; }
};

KRVBaseUnknown* CreateBOAKRVITestColourSquareColour(KRVBaseUnknown* object) {
  return new SquareColour(object);
}

class ObjectModelTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(KRVLiveObjectCount(), _Baseline); }
  long _Baseline = KRVLiveObjectCount();
};

TEST_F(ObjectModelTest, HandlesQueryOnAssignmentAndReleaseThemselves) {
  auto square = KRVVar<KRVITestShape>::Adopt(new Square);
  KRVVar<KRVITestColour> colour = square;  // squares have no colour of their own
  EXPECT_FALSE(colour);
  KRVBaseUnknown_var base = square;
  ASSERT_TRUE(base);
  EXPECT_TRUE(base == square);
  EXPECT_STREQ(base->IsA(), "Square");
  EXPECT_TRUE(base->IsAKindOf("KRVBaseUnknown"));
  EXPECT_FALSE(base->IsAKindOf("Circle"));
}

TEST_F(ObjectModelTest, SeveralInterfacesShareOneCountAndIdentity) {
  auto triangle = KRVVar<KRVITestShape>::Adopt(new PaintedTriangle);
  KRVVar<KRVITestColour> colour = triangle;
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->Colour(), 7);
  EXPECT_TRUE(colour == triangle);
  KRVBaseUnknown_var fromColour = colour;
  KRVBaseUnknown_var fromShape = triangle;
  EXPECT_TRUE(fromColour == fromShape);
}

TEST_F(ObjectModelTest, ExtensionsAnswerForEveryExtendedTypeUntilRemoved) {
  {
    KRVExtensionRegistration entry(SquareColour::MetaObject(), "KRVITestColour",
                                   "CreateBOAKRVITestColourSquareColour",
                                   &CreateBOAKRVITestColourSquareColour);
    ASSERT_NE(KRVExtensionDictionary::Find("TestCube", "KRVITestColour"), nullptr);
    auto square = KRVVar<KRVITestShape>::Adopt(new Square);
    KRVVar<KRVITestColour> colour = square;
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->Colour(), 2);
    // The extension stands for the square: same identity, and what it lacks is the square's.
    EXPECT_TRUE(colour == square);
    KRVVar<KRVITestShape> back = colour;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Corners(), 4);
    EXPECT_STREQ(KRVBaseUnknown_var(colour)->IsA(), "Square");
  }
  EXPECT_EQ(KRVExtensionDictionary::Find("TestSquare", "KRVITestColour"), nullptr);
  EXPECT_EQ(KRVExtensionDictionary::Find("TestCube", "KRVITestColour"), nullptr);
}

TEST_F(ObjectModelTest, WeakReferenceLocksToNullOnceTheObjectDies) {
  KRVBaseUnknown_WR weak;
  {
    auto square = KRVBaseUnknown_var::Adopt(new Square);
    weak = square.get();
    EXPECT_TRUE(weak.Lock() == square);
  }
  EXPECT_TRUE(weak.Expired());
  EXPECT_FALSE(weak.Lock());
}

KRVBaseUnknown* CreateSquare() {
  return new Square;
}

TEST_F(ObjectModelTest, NamedComponentAnswersOnlyItsInterfaces) {
  KRVComponentRegistration entry("TestSquareComponent", &CreateSquare);
  KRVITestShape* shape = nullptr;
  ASSERT_EQ(KRVInstantiateComponent("TestSquareComponent", &shape), S_OK);
  EXPECT_EQ(shape->Corners(), 4);
  shape->Release();
  KRVITestColour* colour = nullptr;
  EXPECT_LT(KRVInstantiateComponent("TestSquareComponent", &colour), 0);
  EXPECT_EQ(colour, nullptr);
  EXPECT_LT(KRVInstantiateComponent("NoSuchComponent", &colour), 0);
}

TEST_F(ObjectModelTest, PathCutsAtTheElementNearestTheLeafAnsweringAnInterfaceName) {
  auto a = KRVBaseUnknown_var::Adopt(new Square);
  KRVBaseUnknown_var b = KRVVar<KRVITestShape>::Adopt(new PaintedTriangle);
  auto c = KRVBaseUnknown_var::Adopt(new Square);
  auto path = KRVPathElement_var::Adopt(new KRVPathElement({a, b, c}));
  auto sub = KRVPathElement_var::Adopt(path->GetSubPath("KRVITestColour"));
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->GetSize(), 2);
  EXPECT_TRUE(KRVBaseUnknown_var(sub->GetLeaf()) == b);
  EXPECT_EQ(path->GetSubPath("KRVINothing"), nullptr);
  path->InitToLeafElement();
  EXPECT_EQ(path->NextFatherElement(), c.get());
  EXPECT_EQ(path->NextFatherElement(), b.get());
  EXPECT_EQ(path->NextFatherElement(), a.get());
  EXPECT_EQ(path->NextFatherElement(), nullptr);
}

}  // namespace
