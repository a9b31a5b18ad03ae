/*
 * Checks the object model: handles that query for interfaces, extensions and ties found through a
 * dictionary keyed by type and interface name, weak references, components created by name, and
 * paths. Small shape classes serve as implementations. A registration object keeps its creation
 * function in the dictionary for as long as it lives, so the scope of that object decides when an
 * extension can be found. A new object starts with one reference, which Adopt takes over, while a
 * handle built from a raw pointer adds its own. The fixture compares live object counts, so a
 * missing or surplus release makes a test fail.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "KRVBaseUnknown_WR.h"
#include "KRVComponentRegistry.h"
#include "KRVExtension.h"
#include "KRVExtensionDictionary.h"
#include "KRVJournal.h"
#include "KRVPathElement.h"
#include "KRVSysLog.h"
#include "KRVTie.h"
#include "KRVVar.h"
#include "KRVWeakVar.h"

namespace {

class KRVITestShape : public KRVInterface<KRVITestShape> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITestShape"}; }
  virtual int Corners() = 0;
};

// Square does not implement this interface, so a colour obtained from a square must come from the
// dictionary.
class KRVITestColour : public KRVInterface<KRVITestColour> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVITestColour"}; }
  virtual int Colour() = 0;
};

class Square : public KRVITestShape {
 public:
  // Built once, on first use, so its address is stable and can identify the class. The name in
  // braces, "TestSquare", is the one extensions are registered for; IsA answers "Square".
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta("Square", KRVClassKind::Ordinary, &KRVBaseUnknown::MetaObject(),
                                    {"TestSquare"}, "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  int Corners() override { return 4; }
};

// Implements both interfaces in one object, so a query needs no entry in the dictionary.
class PaintedTriangle : public KRVImplements<KRVITestShape, KRVITestColour> {
 public:
  int Corners() override { return 3; }
  int Colour() override { return 7; }
};

// A direct extension that gives squares a colour.
class SquareColour : public KRVExtension<KRVITestColour> {
 public:
  using KRVExtension<KRVITestColour>::KRVExtension;
  // For an extension the braces list the types it extends. One registration therefore enters both
  // TestSquare and TestCube.
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta("SquareColour", KRVClassKind::TypeExtension,
                                    &KRVBaseUnknown::MetaObject(), {"TestSquare", "TestCube"},
                                    "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  int Colour() override { return 2; }
};

// Called with the object that is being extended. The extension needs it to pass on queries it
// cannot answer itself.
KRVBaseUnknown* CreateBOAKRVITestColourSquareColour(KRVBaseUnknown* object) {
  return new SquareColour(object);
}

class ObjectModelTest : public ::testing::Test {
 protected:
  // The locals of the test body are gone by now, so what is still alive beyond the baseline has
  // leaked.
  void TearDown() override { EXPECT_EQ(KRVLiveObjectCount(), _Baseline); }
  long _Baseline = KRVLiveObjectCount();
};

TEST_F(ObjectModelTest, HandlesQueryOnAssignmentAndReleaseThemselves) {
  auto square = KRVVar<KRVITestShape>::Adopt(new Square);
  // Assigning between handle types runs a query. A query that fails gives an empty handle, not an
  // error, so the result has to be tested before use.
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
  // The two interface pointers may lie at different addresses within the object. Handles compare
  // by identity, so they are equal all the same.
  EXPECT_TRUE(colour == triangle);
  KRVBaseUnknown_var fromColour = colour;
  KRVBaseUnknown_var fromShape = triangle;
  EXPECT_TRUE(fromColour == fromShape);
}

TEST_F(ObjectModelTest, ExtensionsAnswerForEveryExtendedTypeUntilRemoved) {
  {
    // Lives until the end of the block; its destruction takes both entries out again, as the last
    // two checks confirm.
    KRVExtensionRegistration entry(SquareColour::MetaObject(), "KRVITestColour",
                                   "CreateBOAKRVITestColourSquareColour",
                                   &CreateBOAKRVITestColourSquareColour);
    // No class here belongs to TestCube: the dictionary works by name and needs no such object.
    ASSERT_NE(KRVExtensionDictionary::Find("TestCube", "KRVITestColour"), nullptr);
    auto square = KRVVar<KRVITestShape>::Adopt(new Square);
    KRVVar<KRVITestColour> colour = square;
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->Colour(), 2);
    // The extension stands for the square: same identity, and what it lacks is the square's.
    EXPECT_TRUE(colour == square);
    // The extension has no shape of its own and passes the query on to the square, which answers
    // with 4 corners.
    KRVVar<KRVITestShape> back = colour;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Corners(), 4);
    EXPECT_STREQ(KRVBaseUnknown_var(colour)->IsA(), "Square");
  }
  EXPECT_EQ(KRVExtensionDictionary::Find("TestSquare", "KRVITestColour"), nullptr);
  EXPECT_EQ(KRVExtensionDictionary::Find("TestCube", "KRVITestColour"), nullptr);
}

// The tie of KRVITestColour: every implementation has colour 5.
template <class Impl>
class TIEKRVITestColour : public KRVTie<KRVITestColour, Impl> {
 public:
  using KRVTie<KRVITestColour, Impl>::KRVTie;
  int Colour() override { return 5; }
};

// Counts the colour changes of the square it extends: its state must last as long as the
// square does.
class SquarePaint : public KRVExtension<KRVITestColour> {
 public:
  using KRVExtension<KRVITestColour>::KRVExtension;
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta("SquarePaint", KRVClassKind::TypeExtension,
                                    &KRVBaseUnknown::MetaObject(), {"TestSquare"}, "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  // Returns how often it has been called on this extension, so one that had been created anew
  // would give itself away by starting at 1 again.
  int Colour() override { return ++_Coats; }

 private:
  int _Coats = 0;
};

KRVBaseUnknown* CreateBOAKRVITestColourSquarePaint(KRVBaseUnknown* object) {
  return new SquarePaint(object);
}

TEST_F(ObjectModelTest, AnExtensionIsCreatedOncePerObjectAndGoesWithIt) {
  KRVExtensionRegistration entry(SquarePaint::MetaObject(), "KRVITestColour",
                                 "CreateBOAKRVITestColourSquarePaint",
                                 &CreateBOAKRVITestColourSquarePaint);
  // Taken after the registration, so that the differences below count just the objects created by
  // the test.
  long before = KRVLiveObjectCount();
  auto square = KRVVar<KRVITestShape>::Adopt(new Square);
  KRVJournal::Clear();
  // The temporary handle is gone at the end of the statement. The extension stays with its square,
  // so the next query finds it with its counter at 1 and gets 2.
  EXPECT_EQ(KRVVar<KRVITestColour>(square)->Colour(), 1);
  EXPECT_EQ(KRVVar<KRVITestColour>(square)->Colour(), 2);
  EXPECT_EQ(KRVJournal::Of("ExtensionCreated").size(), 1u);
  // Another square has an extension of its own.
  auto other = KRVVar<KRVITestShape>::Adopt(new Square);
  EXPECT_EQ(KRVVar<KRVITestColour>(other)->Colour(), 1);
  // Frees the second square and its extension, which would otherwise upset the count below.
  other = nullptr;

  // Holding only the extension keeps the square; releasing it frees both, no cycle.
  KRVVar<KRVITestColour> colour(square);
  square = nullptr;
  // The two are the square and its extension, both held by the colour handle alone. The counter
  // goes on to 3, so it is still the same extension.
  EXPECT_EQ(KRVLiveObjectCount(), before + 2);
  EXPECT_EQ(colour->Colour(), 3);
  EXPECT_EQ(KRVVar<KRVITestShape>(colour)->Corners(), 4);
  colour = nullptr;
  EXPECT_EQ(KRVLiveObjectCount(), before);
}

// A creation function whose product lacks the interface it is registered for.
KRVBaseUnknown* CreateBOAKRVITestColourSquare(KRVBaseUnknown* object) {
  return new Square;
}

TEST_F(ObjectModelTest, ACreationFunctionWhoseProductLacksTheInterfaceAnswersNoInterface) {
  // Registered with the description of SquareColour, so that the lookup for a square succeeds and
  // the fault shows only in the created object. That object has to be freed too, or the fixture's
  // count would not match.
  KRVExtensionRegistration entry(SquareColour::MetaObject(), "KRVITestColour",
                                 "CreateBOAKRVITestColourSquare", &CreateBOAKRVITestColourSquare);
  auto square = KRVBaseUnknown_var::Adopt(new Square);
  // Starts as a non-null pointer so that the test can tell whether the failed query cleared it.
  void* colour = &colour;
  EXPECT_EQ(square->QueryInterface(KRVITestColour::Iid(), &colour), E_NOINTERFACE);
  EXPECT_EQ(colour, nullptr);
}

// Implements its interface itself and extends nothing: its entry is keyed by its own class.
class Circle : public KRVITestShape {
 public:
  // "KRVnull" in place of a type name says that the class extends nothing.
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta("Circle", KRVClassKind::Ordinary, &KRVBaseUnknown::MetaObject(),
                                    {"KRVnull"}, "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  int Corners() override { return 0; }
};

KRVBaseUnknown* CreateTIEKRVITestColourCircle(KRVBaseUnknown* object) {
  // Valid because the entry is keyed by Circle, so the function is called for circles alone.
  auto* circle = static_cast<Circle*>(object->GetImpl());
  // The tie takes over one reference on its implementation and gives it back when it goes. Without
  // this AddRef the circle would be released once too often.
  circle->AddRef();
  return new TIEKRVITestColour<Circle>(circle);
}

// An object of another class that extends nothing either.
class Plain : public KRVBaseUnknown {};

TEST_F(ObjectModelTest, AnEntryOfAClassThatExtendsNothingAnswersOnlyForThatClass) {
  KRVExtensionRegistration entry(Circle::MetaObject(), "KRVITestColour",
                                 "CreateTIEKRVITestColourCircle", &CreateTIEKRVITestColourCircle);
  // Entered under the name of the class. A key of "KRVnull" could not tell Circle from other
  // classes that extend nothing, such as Plain.
  EXPECT_EQ(entry.EnteredTypes(), std::vector<std::string>{"Circle"});
  EXPECT_EQ(KRVExtensionDictionary::Find("KRVnull", "KRVITestColour"), nullptr);

  auto circle = KRVVar<KRVITestShape>::Adopt(new Circle);
  KRVVar<KRVITestColour> colour(circle);
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->Colour(), 5);
  // The colour comes from a separate tie object, yet it compares equal to the circle it stands
  // for.
  EXPECT_TRUE(colour == circle);

  auto plain = KRVBaseUnknown_var::Adopt(new Plain);
  EXPECT_FALSE(KRVVar<KRVITestColour>(plain));
}

TEST_F(ObjectModelTest, ASecondExtensionForATypeAndInterfaceIsADiagnostic) {
  // Both logs are global, and the checks below count their entries from here on.
  KRVSysLog::Clear();
  KRVJournal::Clear();
  KRVExtensionRegistration first(SquareColour::MetaObject(), "KRVITestColour",
                                 "CreateBOAKRVITestColourSquareColour",
                                 &CreateBOAKRVITestColourSquareColour);
  {
    // TestSquare already has a colour extension, so this registration enters nothing and leaves
    // one message. Its destruction at the end of the block must then leave the first one's entry
    // alone.
    KRVExtensionRegistration second(SquarePaint::MetaObject(), "KRVITestColour",
                                    "CreateBOAKRVITestColourSquarePaint",
                                    &CreateBOAKRVITestColourSquarePaint);
    EXPECT_TRUE(second.EnteredTypes().empty());
    ASSERT_EQ(KRVSysLog::Entries().size(), 1u);
    EXPECT_NE(KRVSysLog::Entries()[0]._Message.find("TestSquare/KRVITestColour"),
              std::string::npos);
  }
  // The first entry survives the refused one, for both of its types.
  const auto* entry = KRVExtensionDictionary::Find("TestSquare", "KRVITestColour");
  ASSERT_NE(entry, nullptr);
  // Comparing addresses works because a class has a single description object.
  EXPECT_EQ(entry->_pImplementation, &SquareColour::MetaObject());
  std::vector<std::string> registered;
  // The journal names the two types of the first registration; the refused one leaves no record.
  for (const auto& e : KRVJournal::Of("ExtensionRegistered")) registered.push_back(e._Object);
  EXPECT_EQ(registered,
            (std::vector<std::string>{"TestSquare/KRVITestColour", "TestCube/KRVITestColour"}));
}

// A handle takes a new object over only when told so: `KRVVar<X> v = new X;` would hold the
// creator's reference and its own, and does not compile.
static_assert(!std::is_convertible_v<Square*, KRVVar<KRVITestShape>>);
static_assert(!std::is_assignable_v<KRVVar<KRVITestShape>&, Square*>);
// Construction is possible when written out. It adds a reference and leaves the caller's own in
// place.
static_assert(std::is_constructible_v<KRVVar<KRVITestShape>, Square*>);  // a borrowed pointer

TEST_F(ObjectModelTest, AdoptingTakesTheNewReferenceAndSharingAddsOne) {
  auto square = KRVVar<KRVITestShape>::Adopt(new Square);
  KRVITestShape* borrowed = square.get();
  {
    // The count goes from 1 to 2 here and back to 1 at the end of the block. Had Adopt added a
    // reference, the AddRef below would answer 3 instead of 2.
    KRVVar<KRVITestShape> shared(borrowed);
    EXPECT_TRUE(shared == square);
  }
  // The adopted reference is still there, and is the last one.
  EXPECT_EQ(borrowed->AddRef(), 2u);
  EXPECT_EQ(borrowed->Release(), 1u);
}

TEST_F(ObjectModelTest, InterfaceIdentifiersCompareByNameWhateverTheirStorage) {
  std::string name = "KRVITestShape";
  // This identifier is built on a string object and the other on a literal, so comparing addresses
  // would fail. Equal names must also give equal hashes, or a lookup by hash would miss.
  EXPECT_TRUE(KRVInterfaceId(name) == KRVITestShape::Iid());
  EXPECT_EQ(KRVInterfaceId(name).Hash(), KRVITestShape::Iid().Hash());
  // One letter more makes a different interface: a common beginning is not enough.
  EXPECT_FALSE(KRVInterfaceId("KRVITestShapes") == KRVITestShape::Iid());
  static_assert(KRVITestShape::Iid() == KRVInterfaceId("KRVITestShape"));
}

TEST_F(ObjectModelTest, WeakReferenceLocksToNullOnceTheObjectDies) {
  KRVWeakVar<KRVITestShape> weak;
  {
    auto square = KRVBaseUnknown_var::Adopt(new Square);
    // Takes no counted reference, so the square still dies at the end of the block.
    weak = square.get();
    // Lock gives a counted handle, which keeps the object alive while it is in use.
    KRVVar<KRVITestShape> locked = weak.Lock();
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->Corners(), 4);
    EXPECT_TRUE(locked == square);
    // A weak reference on an interface the object lacks locks to null.
    EXPECT_FALSE(KRVWeakVar<KRVITestColour>(square).Lock());
  }
  EXPECT_TRUE(weak.Expired());
  EXPECT_FALSE(weak.Lock());
}

// Locks its weak reference on itself while it is destroyed, as a listener that unsubscribes
// through a weak back-link does, and reports what the lock gave.
class SelfWatcher : public KRVITestShape {
 public:
  // The weak reference to itself is not counted, so the object does not keep itself alive. The
  // result goes into a variable of the caller because the object is gone when it is read.
  explicit SelfWatcher(bool& lockedAlive) : _Self(this), _LockedAlive(lockedAlive) {}
  int Corners() override { return 0; }

 protected:
  // Members are destroyed after this body, so `_Self` can still be used here. Destruction has
  // begun, and the lock must not hand out a new reference.
  ~SelfWatcher() override { _LockedAlive = static_cast<bool>(_Self.Lock()); }

 private:
  KRVBaseUnknown_WR _Self;
  bool& _LockedAlive;
};

TEST_F(ObjectModelTest, WeakReferenceLockedDuringDestructionGivesNull) {
  // Starts as true, so the check also fails if the destructor did not run.
  bool lockedAlive = true;
  (new SelfWatcher(lockedAlive))->Release();
  EXPECT_FALSE(lockedAlive);
}

// Takes and gives back references while it goes, as a destructor that hands itself to a
// helper does: the object is destroyed once.
class Juggler : public KRVITestShape {
 public:
  int Corners() override { return 1; }

 protected:
  ~Juggler() override {
    // The count rises and falls back while the object is going. A Release that deleted whenever it
    // reached zero would enter this destructor a second time.
    KRVBaseUnknown_var self(this);
    self = nullptr;
  }
};

// Has no check of its own: a second destruction would crash or leave the live object count below
// the baseline.
TEST_F(ObjectModelTest, ReferencesTakenDuringDestructionDoNotDestroyTwice) {
  (new Juggler)->Release();
}

TEST_F(ObjectModelTest, WeakReferenceTakenThroughATieNamesTheObject) {
  auto square = KRVBaseUnknown_var::Adopt(new Square);
  KRVWeakVar<KRVITestShape> weak;
  {
    square->AddRef();  // the tie's reference on its implementation
    auto tie = KRVVar<KRVITestColour>::Adopt(
        new TIEKRVITestColour<Square>(static_cast<Square*>(square.get())));
    // The tie offers only the colour, but the weak reference is bound to the square behind it and
    // so outlives the tie.
    weak = tie.get();
  }
  // The tie is gone; the square is not.
  KRVVar<KRVITestShape> locked = weak.Lock();
  ASSERT_TRUE(locked);
  EXPECT_TRUE(locked == square);
  // A locked handle counts as well, so both handles must be given up before the square can die.
  locked = nullptr;
  square = nullptr;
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
  // The raw pointer came with a reference of its own, which has to be given back by hand.
  shape->Release();
  KRVITestColour* colour = nullptr;
  // Failure codes are negative. The square created for the request has to be freed again, which
  // the fixture's count confirms.
  EXPECT_LT(KRVInstantiateComponent("TestSquareComponent", &colour), 0);
  EXPECT_EQ(colour, nullptr);
  EXPECT_LT(KRVInstantiateComponent("NoSuchComponent", &colour), 0);
}

TEST_F(ObjectModelTest, PathCutsAtTheElementNearestTheLeafAnsweringAnInterfaceName) {
  auto a = KRVBaseUnknown_var::Adopt(new Square);
  KRVBaseUnknown_var b = KRVVar<KRVITestShape>::Adopt(new PaintedTriangle);
  auto c = KRVBaseUnknown_var::Adopt(new Square);
  auto path = KRVPathElement_var::Adopt(new KRVPathElement({a, b, c}));
  // GetSubPath returns a new reference, so it is adopted. From the leaf upwards c has no colour
  // and b has, so the path is cut after b and keeps a and b.
  auto sub = KRVPathElement_var::Adopt(path->GetSubPath("KRVITestColour"));
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->GetSize(), 2);
  EXPECT_TRUE(KRVBaseUnknown_var(sub->GetLeaf()) == b);
  // No element answers the name, so there is no path to return and nothing to release.
  EXPECT_EQ(path->GetSubPath("KRVINothing"), nullptr);
  // Sets the cursor to the leaf. The first call then returns the leaf itself, the next ones climb
  // to the root, and null marks the end.
  path->InitToLeafElement();
  EXPECT_EQ(path->NextFatherElement(), c.get());
  EXPECT_EQ(path->NextFatherElement(), b.get());
  EXPECT_EQ(path->NextFatherElement(), a.get());
  EXPECT_EQ(path->NextFatherElement(), nullptr);
}

}  // namespace
