#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KRVCommandDictionary.h"
#include "KRVComponentRegistry.h"
#include "KRVExtensionDictionary.h"
#include "KRVStandInObject.h"
#include "KRVStateCommand.h"
#include "KRVTPSBrowserUIBase.h"

// What the library registers with the host. Each table lists every entry registered so far;
// a class that is added to the library gets its row here, and the completeness tests below
// fail until it has one.
namespace {

struct CommandEntry {
  const char* _Key;   // the dictionary key and class name
  const char* _Base;  // a host class it is a kind of
};

struct ExtensionEntry {
  const char* _Class;
  const char* _Interface;
  std::vector<std::string> _ExtendedTypes;  // in the order they are attached
  KRVClassKind _Kind;
  const char* _Creator;  // CreateBOA... or CreateTIE...
};

struct ComponentEntry {
  const char* _Name;
  const char* _Interface;
  const char* _Class;
};

const std::vector<CommandEntry> kCommands = {
    {._Key = "KRVDfuEnableDisableDisplayCmd", ._Base = "KRVStateCommand"},
};
const std::vector<ExtensionEntry> kExtensions = {
    {._Class = "KRVEKRVTPSLightSet3DMViewsOfComponent",
     ._Interface = "KRVI3DMViewsOfComponent",
     ._ExtendedTypes = {"KRVTPSLightSet", "KRVTPSSet"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightSet3DMViewsOfComponent"},
    {._Class = "KRVEKRVTPSLightView3DMViewsOfComponent",
     ._Interface = "KRVI3DMViewsOfComponent",
     ._ExtendedTypes = {"KRVTPSLightView", "KRVTPSView"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVI3DMViewsOfComponentKRVEKRVTPSLightView3DMViewsOfComponent"},
    {._Class = "KRVETPSLightViewDisplayArea",
     ._Interface = "KRVIDlrDisplayArea",
     ._ExtendedTypes = {"KRVTPSLightView"},
     ._Kind = KRVClassKind::TypeExtension,
     ._Creator = "CreateBOAKRVIDlrDisplayAreaKRVETPSLightViewDisplayArea"},
};
const std::vector<ComponentEntry> kComponents = {};

constexpr KRVInterfaceId kNotImplemented{"KRVINotImplementedByTheLibrary"};

bool IsLibraryClass(const KRVBaseUnknown& object) {
  return std::string(object.GetMetaObject().Framework()) == KRVTPSBrowserUIBaseFramework;
}

void PrintTo(const CommandEntry& e, std::ostream* os) {
  *os << e._Key;
}
void PrintTo(const ExtensionEntry& e, std::ostream* os) {
  *os << e._Class << "/" << e._Interface;
}
void PrintTo(const ComponentEntry& e, std::ostream* os) {
  *os << e._Name;
}

class RegistrationTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(KRVLiveObjectCount(), _Baseline); }
  long _Baseline = KRVLiveObjectCount();
};

class CommandTableTest : public RegistrationTest,
                         public ::testing::WithParamInterface<CommandEntry> {};

TEST_P(CommandTableTest, ResolvesByNameToTheExportedFactoryOfItsClass) {
  const CommandEntry& e = GetParam();
  KRVCommandFactory factory = KRVCommandDictionary::Find(e._Key);
  ASSERT_NE(factory, nullptr);
  std::string symbol = KRVCommandDictionary::FactoryName(e._Key);
  EXPECT_EQ(reinterpret_cast<void*>(factory), dlsym(RTLD_DEFAULT, symbol.c_str()));

  int argument = 0;
  for (void* arg : {static_cast<void*>(nullptr), static_cast<void*>(&argument)}) {
    auto object = KRVBaseUnknown_var::Adopt(factory(arg));
    ASSERT_TRUE(object);
    EXPECT_STREQ(object->IsA(), e._Key);
    EXPECT_TRUE(object->IsAKindOf(e._Key));
    EXPECT_TRUE(object->IsAKindOf(e._Base));
    EXPECT_TRUE(object->ClassId() == KRVInterfaceId{e._Key});
    const KRVMetaObject& meta = object->GetMetaObject();
    EXPECT_EQ(&meta, &object->GetMetaObject());  // one cached descriptor
    EXPECT_EQ(meta.Kind(), KRVClassKind::Ordinary);
    EXPECT_STREQ(meta.LateType(), "KRVnull");
    EXPECT_TRUE(IsLibraryClass(*object));
    EXPECT_TRUE(KRVVar<KRVCommand>(object));

    void* none = &argument;
    EXPECT_LT(object->QueryInterface(kNotImplemented, &none), 0);
    EXPECT_EQ(none, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Library, CommandTableTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param._Key); });

class ExtensionTableTest : public RegistrationTest,
                           public ::testing::WithParamInterface<ExtensionEntry> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExtensionTableTest);

TEST_P(ExtensionTableTest, AnswersItsInterfaceOnEveryExtendedTypeInOrder) {
  const ExtensionEntry& e = GetParam();
  std::vector<std::string> attached;
  for (const KRVExtensionDictionary::Entry& entry : KRVExtensionDictionary::Entries())
    if (entry._Interface == e._Interface &&
        entry._pImplementation->ClassName() == std::string_view(e._Class))
      attached.push_back(entry._LateType);
  EXPECT_EQ(attached, e._ExtendedTypes);

  for (const std::string& type : e._ExtendedTypes) {
    const KRVExtensionDictionary::Entry* entry = KRVExtensionDictionary::Find(type, e._Interface);
    ASSERT_NE(entry, nullptr) << type;
    EXPECT_EQ(entry->_CreatorName, e._Creator);
    EXPECT_EQ(entry->_pImplementation->Kind(), e._Kind);
    EXPECT_STREQ(entry->_pImplementation->Framework(), KRVTPSBrowserUIBaseFramework);

    KRVStandInObject_var object = KRVStandInObject::Create("Probe", type);
    void* extension = nullptr;
    ASSERT_EQ(object->QueryInterface(KRVInterfaceId{e._Interface}, &extension), S_OK) << type;
    ASSERT_NE(extension, nullptr);
    EXPECT_STREQ(static_cast<KRVBaseUnknown*>(extension)->IsA(), e._Class);
    KRVReleaseInterface(extension);

    void* none = &extension;
    EXPECT_LT(object->QueryInterface(kNotImplemented, &none), 0);
    EXPECT_EQ(none, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Library, ExtensionTableTest, ::testing::ValuesIn(kExtensions),
                         [](const auto& info) {
                           return std::string(info.param._Class) + "_" + info.param._Interface;
                         });

class ComponentTableTest : public RegistrationTest,
                           public ::testing::WithParamInterface<ComponentEntry> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ComponentTableTest);

TEST_P(ComponentTableTest, InstantiatesByNameOnlyWithTheInterfacesItImplements) {
  const ComponentEntry& e = GetParam();
  void* component = nullptr;
  ASSERT_EQ(KRVInstantiateComponent(e._Name, KRVInterfaceId{e._Interface}, &component), S_OK);
  ASSERT_NE(component, nullptr);
  EXPECT_STREQ(static_cast<KRVBaseUnknown*>(component)->IsA(), e._Class);
  EXPECT_TRUE(IsLibraryClass(*static_cast<KRVBaseUnknown*>(component)));
  KRVReleaseInterface(component);

  void* none = &component;
  EXPECT_LT(KRVInstantiateComponent(e._Name, kNotImplemented, &none), 0);
  EXPECT_EQ(none, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Library, ComponentTableTest, ::testing::ValuesIn(kComponents),
                         [](const auto& info) { return std::string(info.param._Name); });

// Every entry the library put into the host's dictionaries has its row above.
TEST_F(RegistrationTest, EveryLibraryEntryIsInTheTables) {
  for (const std::string& name : KRVCommandDictionary::Names()) {
    auto object = KRVBaseUnknown_var::Adopt(KRVCommandDictionary::Find(name)(nullptr));
    if (!object || !IsLibraryClass(*object)) continue;
    EXPECT_TRUE(std::any_of(kCommands.begin(), kCommands.end(), [&](const CommandEntry& e) {
      return name == e._Key;
    })) << name;
  }
  for (const KRVExtensionDictionary::Entry& entry : KRVExtensionDictionary::Entries()) {
    if (entry._pImplementation->Framework() != std::string_view(KRVTPSBrowserUIBaseFramework))
      continue;
    EXPECT_TRUE(std::any_of(kExtensions.begin(), kExtensions.end(),
                            [&](const ExtensionEntry& e) {
                              return entry._pImplementation->ClassName() ==
                                         std::string_view(e._Class) &&
                                     entry._Interface == e._Interface;
                            }))
        << entry._pImplementation->ClassName() << " " << entry._Interface;
  }
  for (const std::string& name : KRVComponentRegistry::Names()) {
    auto object = KRVBaseUnknown_var::Adopt(KRVComponentRegistry::Find(name)());
    if (!object || !IsLibraryClass(*object)) continue;
    EXPECT_TRUE(std::any_of(kComponents.begin(), kComponents.end(), [&](const ComponentEntry& e) {
      return name == e._Name;
    })) << name;
  }
}

}  // namespace
