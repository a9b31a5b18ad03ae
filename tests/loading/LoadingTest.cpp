/*
 * Tests opening and closing the library at run time: what it enters into the host's dictionaries,
 * what its factories create, and that closing takes all of it out again. The tests read the
 * dictionaries and the journal, while the LoadingTest fixture compares the number of live objects
 * before and after each test. These tests need the library to be unloaded when they start, so each
 * has to close what it opens or leave that to the loader going out of scope. One test also starts
 * a command from a header and has it cancelled before the library is closed.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "KRVApplicationFrame.h"
#include "KRVCommandDictionary.h"
#include "KRVComponentRegistry.h"
#include "KRVExtensionDictionary.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmEditor.h"
#include "KRVJournal.h"
#include "KRVLibraryLoader.h"

namespace {

// The commands the library registers, in the order of its source files.
// What the library enters into the command dictionary, in registration order: its commands,
// and the builders of the introspection of its widgets.
const std::vector<std::string> kLibraryCommands = {"KRVDfuDisplayTooltipCmd",
                                                   "KRVDfuEnableDisableDisplayCmd",
                                                   "KRVDfuHideShowAllAnnotationsCmd",
                                                   "KRVDfuShowGeomAttachCmd",
                                                   "KRVDfuShowRelatedAnnotationCmd",
                                                   "KRVTPSCmdCaptureDisplay",
                                                   "KRVTPSCmdDeleteResultFeature",
                                                   "KRVTPSCmdDisableDisplay",
                                                   "KRVTPSCmdDisplayAndSetCurrentCapture",
                                                   "KRVTPSCmdEnableDisplay",
                                                   "KRVTPSCmdFilter",
                                                   "KRVTPSCmdHideAll",
                                                   "KRVTPSCmdLightViewDisplay",
                                                   "KRVTPSCmdShow",
                                                   "KRVTPSCmdShowAll",
                                                   "KRVTPSViewsManager",
                                                   "KRVDfuTooltipBlockSYPMetaClassBuilder",
                                                   "KRVDfuTooltipItemSYPMetaClassBuilder",
                                                   "KRVDfuTooltipSYPMetaClassBuilder"};

// The commands without a class descriptor of their own: the host sees state commands named
// after their class.
const std::vector<std::string> kWithoutDescriptor = {"KRVTPSCmdDisableDisplay",
                                                     "KRVTPSCmdEnableDisplay", "KRVTPSCmdHideAll",
                                                     "KRVTPSCmdShow", "KRVTPSCmdShowAll"};

// Keeps only the object names of one operation, in the order in which the journal gives them.
// SetUp clears the journal, so the names belong to the running test, but they add up when a test
// opens the library more than once.
std::vector<std::string> Journaled(std::string_view operation) {
  std::vector<std::string> objects;
  for (const KRVJournal::Entry& e : KRVJournal::Of(operation)) objects.push_back(e._Object);
  return objects;
}

// What the host's dictionaries hold, to compare before opening and after closing.
struct Dictionaries {
  // The member initialisers take the snapshot, so merely declaring a Dictionaries object records
  // the state at that point. Commands and components are compared name by name, in order;
  // extensions only by their number.
  std::vector<std::string> _Commands = KRVCommandDictionary::Names();
  std::vector<std::string> _Components = KRVComponentRegistry::Names();
  size_t _Extensions = KRVExtensionDictionary::Entries().size();

  bool operator==(const Dictionaries&) const = default;
};

bool IsLoaded(const char* path) {
  // With RTLD_NOLOAD, dlopen gives a handle only if the library is already loaded and does not
  // load it. Such a handle counts as one more reference, so it must be closed again, or the
  // question itself would keep the library loaded after the loader lets go.
  void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KRVJournal::Clear();
    // The main window is made on first use and kept: every test starts without it.
    KRVApplicationFrame::Reset();
    // Taken after the main window is reset, so that a window left by an earlier test does not
    // count as part of the baseline.
    _Baseline = KRVLiveObjectCount();
    // A library that is still loaded would not run its static initialisers on the next open, and
    // the registration checks would find an empty journal.
    ASSERT_FALSE(IsLoaded(KRV_DFC_LIBRARY));
  }
  // Runs after the locals of the test body are gone, so handles and loaders declared there no
  // longer count.
  void TearDown() override { EXPECT_EQ(KRVLiveObjectCount(), _Baseline); }

  long _Baseline = KRVLiveObjectCount();
};

TEST_F(LoadingTest, OpeningRegistersTheLibraryAndClosingLeavesNothingBehind) {
  const Dictionaries before;
  KRVLibraryLoader loader;
  ASSERT_EQ(loader.Open(KRV_DFC_LIBRARY), S_OK) << loader.LastError();
  // A second open on the same loader succeeds without doing anything. The journal comparison below
  // would also catch a repeated registration, since it expects each name once.
  EXPECT_EQ(loader.Open(KRV_DFC_LIBRARY), S_FALSE);
  EXPECT_TRUE(loader.CallModuleMarker("KRVDfcBaseModule"));
  EXPECT_FALSE(loader.CallModuleMarker("KRVNoSuchModule"));
  EXPECT_EQ(Journaled("CommandRegistered"), kLibraryCommands);
  for (const std::string& name : kLibraryCommands) {
    KRVCommandFactory factory = KRVCommandDictionary::Find(name);
    ASSERT_NE(factory, nullptr) << name;
    // The entry in the host's dictionary and the one looked up in the library itself must be the
    // same function.
    EXPECT_EQ(factory, loader.FindCommandFactory(name)) << name;
    // The handle lives for one round of the loop, so each object is released before the next one
    // is made.
    auto command = KRVBaseUnknown_var::Adopt(factory(nullptr));
    ASSERT_TRUE(command) << name;
    // A class with a descriptor is recognised by IsA. The five without one cannot be told apart
    // that way, so they are converted to KRVCommand and checked by the name they carry.
    if (std::find(kWithoutDescriptor.begin(), kWithoutDescriptor.end(), name) ==
        kWithoutDescriptor.end()) {
      EXPECT_STREQ(command->IsA(), name.c_str());
    } else {
      KRVVar<KRVCommand> light(command);
      ASSERT_TRUE(light) << name;
      EXPECT_EQ(light->GetName(), name.c_str());
    }
    // Commands (the browser commands are plain commands); the other objects created by name
    // are what they are.
    if (name.find("SYPMetaClassBuilder") == std::string::npos && name != "KRVTPSViewsManager") {
      // KRVTPSCmdFilter is the one browser command in the list; the other commands must be state
      // commands.
      EXPECT_TRUE(
          command->IsAKindOf(name == "KRVTPSCmdFilter" ? "KRVTPSCmdBrowser" : "KRVStateCommand"));
    }
  }
  // What the commands handed to the frame (a dialog) goes at the end of the interaction.
  KRVFrmDelayedDestruction::Run();
  // This and the delayed destruction have to come before Close: an object whose class lives in the
  // library needs the library's code to be destroyed.
  KRVApplicationFrame::Reset();
  EXPECT_EQ(KRVLiveObjectCount(), _Baseline);

  ASSERT_EQ(loader.Close(), S_OK) << loader.LastError();
  EXPECT_FALSE(IsLoaded(KRV_DFC_LIBRARY));
  // `before` was taken ahead of the first open, and the temporary takes its snapshot now, so an
  // entry left behind in a dictionary makes the two differ.
  EXPECT_TRUE(Dictionaries() == before);
  // The static destructors ran at unload, in reverse order.
  std::vector<std::string> removed(kLibraryCommands.rbegin(), kLibraryCommands.rend());
  EXPECT_EQ(Journaled("CommandRemoved"), removed);
  EXPECT_EQ(loader.Close(), S_FALSE);
}

TEST_F(LoadingTest, CommandRunFromAHeaderAndCancelledBeforeUnloadLeavesNoObject) {
  KRVLibraryLoader loader;
  ASSERT_EQ(loader.Open(KRV_DFC_LIBRARY), S_OK) << loader.LastError();
  {
    // The inner block makes the session, the header and the editor go, in that order, before the
    // checks below and before the library is closed.
    auto editor = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
    KRVFrmEditor::SetCurrentEditor(editor.get());
    // Passed to the header by address and declared ahead of it, so it is still alive when the
    // header is destroyed.
    int enable = 1;
    auto header = KRVCommandHeader_var::Adopt(new KRVCommandHeader(
        "EnableDisplayHdr", "KRVDfcBase", "KRVDfuEnableDisableDisplayCmd", &enable));
    KRVFrmCommandSession session;
    ASSERT_EQ(header->StartCommand(), S_OK);
    EXPECT_TRUE(session.IsWaitingForPick());  // nothing selected
    // The current editor is cleared while `editor` still holds the object.
    KRVFrmEditor::SetCurrentEditor(nullptr);
  }
  EXPECT_EQ(Journaled("CommandCancelled"),
            std::vector<std::string>{"KRVDfuEnableDisableDisplayCmd"});
  EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  EXPECT_EQ(loader.Close(), S_OK);
}

TEST_F(LoadingTest, ReopeningRunsTheInitialisersAgain) {
  for (int round = 0; round < 2; ++round) {
    // Declared inside the loop so that its destructor unloads the library at the end of each
    // round; the second round then loads it from scratch.
    KRVLibraryLoader loader;
    ASSERT_EQ(loader.Open(KRV_DFC_LIBRARY), S_OK) << loader.LastError();
    EXPECT_NE(KRVCommandDictionary::Find(kLibraryCommands.front()), nullptr);
  }  // each loader closes its library
  EXPECT_EQ(KRVCommandDictionary::Find(kLibraryCommands.front()), nullptr);
  // The journal is not cleared between the rounds, so the 19 names appear twice, which makes 38
  // entries for registering and 38 for removing.
  EXPECT_EQ(Journaled("CommandRegistered").size(), 2 * kLibraryCommands.size());
  EXPECT_EQ(Journaled("CommandRemoved").size(), 2 * kLibraryCommands.size());
}

TEST_F(LoadingTest, OpenFailsWithAReasonAndNoEntry) {
  KRVLibraryLoader loader;
  EXPECT_EQ(loader.Open("/nonexistent/libKRVDfcBase.so"), E_FAIL);
  EXPECT_FALSE(loader.IsOpen());
  EXPECT_FALSE(loader.LastError().empty());
  EXPECT_EQ(loader.Open(""), E_FAIL);
  EXPECT_EQ(loader.FindCommandFactory(kLibraryCommands.front()), nullptr);
  // Two opens have failed by now, one on a missing path and one on an empty path, but only one
  // entry is expected in the journal.
  EXPECT_EQ(Journaled("LibraryOpenFailed").size(), 1u);
  EXPECT_EQ(loader.Close(), S_FALSE);
}

TEST(LibraryLocationTest, BuildPutsTheLibraryNextToTheExecutable) {
  std::string path = KRVLibraryLoader::PathNextToExecutable("libKRVDfcBase.so");
  ASSERT_FALSE(path.empty());
  // Compares the files themselves and not the spelling of the paths, so a relative path or a
  // symbolic link to the same library passes. A missing file fails the test as well.
  EXPECT_TRUE(std::filesystem::equivalent(path, KRV_DFC_LIBRARY)) << path;
}

}  // namespace
