/*
 * Checks styled widgets: a style sheet given as text is applied to a control whose class,
 * properties and events are declared in a registry. The fixture declares the test class and
 * registers the sheet, and each test creates controls by class name. Applying a style writes
 * properties, keeps the remaining rules as attributes and connects triggers to events, whose
 * handlers hold their target weakly. Teardown unregisters the sheet, resets the platform and
 * compares the live object count, so a leaked control or collection fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KRVBaseUnknown_WR.h"
#include "KRVExtension.h"
#include "KRVISYPCollection.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVSYPMetaClassRegistry.h"
#include "KRVSYPStyleSheet.h"
#include "KRVSYPWeakMethodEventHandler.h"
#include "KRVVidCtl.h"

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// A control of the tests' own styled-widget class "KRVTestBox": a writable "Count", a
// read-only "Name", a writable "Stack" and the event "Left", which counts its calls.
class KRVTestBox : public KRVVidCtl {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVMetaObject::Class("KRVTestBox", KRVVidCtl::MetaObject(), "KRVPlatformTests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static void Declare() {
    // SetUp calls this for each test, but the class is declared once per process. The declaration
    // must therefore survive KRVPlatformReset::Run, or later tests could not create a box.
    static bool declared = false;
    if (declared) return;
    declared = true;
    auto meta = std::make_unique<KRVSYPMetaClass>();
    meta->DeclareClass("KRVTestBox", "KRVVidCtl",
                       []() -> KRVBaseUnknown* { return new KRVTestBox; });
    meta->DeclareProperty(
        "Count", "int",
        [](KRVBaseUnknown* o, KRVSYPValue& v) {
          // The static_cast is valid as long as these accessors are given KRVTestBox objects;
          // nothing here checks it.
          v = static_cast<KRVTestBox*>(o)->_Count;
          return S_OK;
        },
        [](KRVBaseUnknown* o, const KRVSYPValue& v) {
          // A value that is not an integer is refused with S_FALSE and leaves _Count as it was.
          if (!v.Int()) return S_FALSE;
          static_cast<KRVTestBox*>(o)->_Count = *v.Int();
          return S_OK;
        });
    // No setter is passed, which makes the property read-only. The text is built on each read, so
    // it follows _Count: 4 gives "Box 4".
    meta->DeclareProperty("Name", "KRVUnicodeString", [](KRVBaseUnknown* o, KRVSYPValue& v) {
      v = KRVUnicodeString("Box " + std::to_string(static_cast<KRVTestBox*>(o)->_Count));
      return S_OK;
    });
    meta->DeclareProperty(
        "Stack", "KRVISYPCollection",
        [](KRVBaseUnknown* o, KRVSYPValue& v) {
          // Hands out a pointer into the box's own handle. The setter below stores a counted
          // handle, so a collection created by a style lives as long as the box refers to it.
          v = KRVSYPValue(static_cast<KRVTestBox*>(o)->_pStack.get());
          return S_OK;
        },
        [](KRVBaseUnknown* o, const KRVSYPValue& v) {
          static_cast<KRVTestBox*>(o)->_pStack = KRVBaseUnknown_var(v.Object());
          return S_OK;
        });
    meta->DeclareEvent("Left", "KRVSYPEventArgs", [](KRVBaseUnknown* target) {
      // A target that is not a KRVTestBox becomes null through the dynamic_cast before Create sees
      // it.
      return KRVSYPWeakMethodEventHandler<KRVTestBox>::Create(dynamic_cast<KRVTestBox*>(target),
                                                              &KRVTestBox::OnLeft);
    });
    // The registry takes ownership, so meta is empty afterwards and all declarations have to be
    // made above.
    KRVSYPMetaClassRegistry::Declare(std::move(meta));
  }

  // Ignores its argument, which lets a test invoke a handler with null.
  void OnLeft(KRVSYPEventArgs*) { ++_Left; }

  int _Count = 0;
  int _Left = 0;
  KRVBaseUnknown_var _pStack;

 protected:
  // Protected so that a box cannot be deleted directly or placed on the stack; it ends when its
  // last reference is released.
  ~KRVTestBox() override = default;
};

// An extension standing for a box: a handler must not take it as its target.
class KRVTestBoxExtension : public KRVExtension<KRVTestBox> {
 public:
  using KRVExtension<KRVTestBox>::KRVExtension;
};

// Count and Stack name declared properties and are written to the box. Label.Text and Background
// do not, so they become attributes. Braces bind to a property, "new" creates an object of a
// registered class, and "on" connects a trigger to an event.
constexpr const char* kSheet = R"(# Test.sypstyle
[Box]
Count = 3
Label.Text = {Name}
Background = "#FFFFFF"
Stack = new KRVSYPCollection
on PointerLeave = Left

[Plain]
Padding = 2
)";

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVPlatformReset::Run();
    KRVTestBox::Declare();
    // A failed assertion here makes the test framework skip the test body, so no case runs without
    // its sheet.
    ASSERT_EQ(KRVSYPStyleSheet::Register("Test.sypstyle", kSheet), S_OK);
  }
  void TearDown() override {
    KRVSYPStyleSheet::Unregister("Test.sypstyle");
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  static KRVVar<KRVTestBox> Box() {
    // Adopt takes over the reference that CreateInstance returns; adding another would leave the
    // box alive past teardown.
    return KRVVar<KRVTestBox>::Adopt(
        dynamic_cast<KRVTestBox*>(KRVSYPMetaClassRegistry::CreateInstance("KRVTestBox")));
  }
  long _Baseline = KRVLiveObjectCount();
};

// A style writes the properties it names, shows the others as attributes (bindings read when
// asked), creates objects for properties and binds triggers to the class's events.
TEST_F(WidgetsTest, AStyleSetsPropertiesBindsAttributesAndTriggers) {
  auto box = Box();
  ASSERT_TRUE(box);
  ASSERT_EQ(box->SetCustomStyle("Test.sypstyle", "Box", ""), S_OK);
  EXPECT_EQ(box->_Count, 3);
  EXPECT_EQ(box->GetAppliedStyle(), "Test.sypstyle/Box");
  ASSERT_TRUE(KRVISYPCollection_var(box->_pStack.get()));
  // Changed after the style was applied, to show that the {Name} binding is evaluated on request:
  // the attribute reads "Box 4", not "Box 3".
  box->_Count = 4;
  EXPECT_EQ(box->GetStyleAttributes(),
            (Attributes{{"Label.Text", "Box 4"}, {"Background", "#FFFFFF"}}));
  EXPECT_EQ(box->RaiseTrigger("PointerLeave"), S_OK);
  EXPECT_EQ(box->_Left, 1);
  // The style has no rule for this trigger, which gives S_FALSE and not a failure.
  EXPECT_EQ(box->RaiseTrigger("Click"), S_FALSE);

  // Another style drops the bindings and handlers of the first.
  ASSERT_EQ(box->SetCustomStyle("Test.sypstyle", "Plain", ""), S_OK);
  EXPECT_EQ(box->CountEventHandlers("Left"), 0);
  EXPECT_EQ(box->RaiseTrigger("PointerLeave"), S_FALSE);
  EXPECT_EQ(box->GetStyleAttributes(), (Attributes{{"Padding", "2"}}));
}

TEST_F(WidgetsTest, AnUnknownSheetOrStyleKeepsThePreviousLook) {
  auto box = Box();
  ASSERT_EQ(box->SetCustomStyle("Test.sypstyle", "Plain", ""), S_OK);
  // Both lookups fail before anything of the current style is dropped, so the applied style is
  // still Plain at the end.
  EXPECT_EQ(box->SetCustomStyle("Test.sypstyle", "Missing", ""), E_FAIL);
  EXPECT_EQ(box->SetCustomStyle("Missing.sypstyle", "Box", ""), E_FAIL);
  EXPECT_EQ(box->GetAppliedStyle(), "Test.sypstyle/Plain");

  std::string error;
  EXPECT_EQ(KRVSYPStyleSheet::Register("Bad.sypstyle", "[S]\nno rule here\n", &error),
            E_INVALIDARG);
  EXPECT_EQ(error, "Bad.sypstyle:2: not a rule");
  EXPECT_FALSE(KRVSYPStyleSheet::Find("Bad.sypstyle"));
}

TEST_F(WidgetsTest, PropertiesAreTypedReadOnlyWithoutSetterAndInheritedFromTheBase) {
  auto box = Box();
  EXPECT_EQ(box->SetProperty("Count", KRVSYPValue(7)), S_OK);
  EXPECT_EQ(box->SetProperty("Count", KRVSYPValue(KRVUnicodeString("7"))), S_FALSE);
  EXPECT_EQ(box->SetProperty("Name", KRVSYPValue(KRVUnicodeString("x"))), E_UNEXPECTED);
  KRVSYPValue value;
  // Name is computed from _Count, so "Box 7" also proves that the refused text value changed
  // nothing.
  ASSERT_EQ(box->GetProperty("Name", value), S_OK);
  EXPECT_EQ(value.ToText(), "Box 7");
  const KRVSYPMetaClass* meta = KRVSYPMetaClassRegistry::Find("KRVTestBox");
  ASSERT_TRUE(meta);
  EXPECT_TRUE(meta->IsAKindOf("KRVVidCtl"));
  EXPECT_FALSE(meta->IsAKindOf("KRVISYPCollection"));
  // An interface a class is declared with counts as a kind of it, not just its base classes.
  EXPECT_TRUE(KRVSYPMetaClassRegistry::Find("KRVSYPCollection")->IsAKindOf("KRVISYPCollection"));
  EXPECT_EQ(KRVSYPMetaClassRegistry::CreateInstance("KRVNoSuchClass"), nullptr);
}

// A handler holds its target weakly and calls nothing once it is gone; an extension is refused
// as a target.
TEST_F(WidgetsTest, WeakHandlersNeitherKeepNorOutliveTheirTarget) {
  auto box = Box();
  KRVSYPEventHandler_var handler = KRVSYPEventHandler_var::Adopt(
      KRVSYPWeakMethodEventHandler<KRVTestBox>::Create(box.get(), &KRVTestBox::OnLeft));
  ASSERT_TRUE(handler);
  handler->Invoke(nullptr);
  EXPECT_EQ(box->_Left, 1);
  // A weak handle does not keep the box alive, so once the test's own handle is cleared, Expired
  // tells whether the handler held a reference.
  KRVBaseUnknown_WR weak(box.get());
  box = nullptr;
  EXPECT_TRUE(weak.Expired()) << "the handler keeps its target alive";
  // Must do nothing: calling OnLeft here would write to a box that no longer exists.
  handler->Invoke(nullptr);

  auto other = Box();
  auto* extension = new KRVTestBoxExtension(other.get());
  other->Release();  // the reference the extension handed over
  // Emptied so that the single entry expected below can come from nothing but the refusal.
  KRVJournal::Clear();
  EXPECT_EQ(KRVSYPWeakMethodEventHandler<KRVTestBox>::Create(extension, &KRVTestBox::OnLeft),
            nullptr);
  ASSERT_EQ(KRVJournal::Entries().size(), 1u);
  EXPECT_EQ(KRVJournal::Entries()[0]._Operation, "EventHandlerRefused");
}

}  // namespace
