/*
 * Drives command sessions, editor switching, the undo stack and dialogs and compares what they
 * report with expected lists. Commands are registered under a name, started through a session and
 * followed in the journal, which Operations narrows to what a test asks about. The journal, the
 * undo stack and the current layout and editor are reached through static calls, so the fixture
 * resets the platform before and after a test and then compares the number of live objects with
 * the count it began with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVCommandDictionary.h"
#include "KRVDlgCheckButton.h"
#include "KRVDlgDialog.h"
#include "KRVDlgFrame.h"
#include "KRVDlgRadioButton.h"
#include "KRVDlgResources.h"
#include "KRVEventSubscriber.h"
#include "KRVFrmCommandSession.h"
#include "KRVFrmEditor.h"
#include "KRVFrmEditorEvent.h"
#include "KRVFrmLayout.h"
#include "KRVFrmTransaction.h"
#include "KRVFrmUndoStack.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"
#include "KRVStandInObject.h"
#include "KRVUndoCommand.h"

namespace {

using Strings = std::vector<std::string>;

// Lines come in journal order, not in the order of names, so a test that lists "CommandEnded" and
// "Destroyed" also checks which came first.
Strings Operations(std::initializer_list<const char*> names) {
  Strings lines;
  for (const KRVJournal::Entry& e : KRVJournal::Entries())
    for (const char* name : names)
      if (e._Operation == name) lines.push_back(e._Operation + " " + e._Object);
  return lines;
}

// A command of the given host mode that ends when told to.
class ModeCmd : public KRVCommand {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVMetaObject::Class("ModeCmd", KRVCommand::MetaObject(), "Tests");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
  ModeCmd(const char* name, int mode) : KRVCommand(name, mode) {}
};

KRVBaseUnknown* CreateShared(void*) {
  return new ModeCmd("Shared", KRVFrmCommandSession::SharedMode);
}
KRVBaseUnknown* CreateExclusive(void*) {
  return new ModeCmd("Exclusive", 0);
}

class SharedCommandsAndUndoTest : public ::testing::Test {
 protected:
  // The count is taken after the reset, so objects an earlier test left in static state do not
  // raise the baseline.
  void SetUp() override {
    KRVPlatformReset::Run();
    _Baseline = KRVLiveObjectCount();
  }
  void TearDown() override {
    // The reset has to precede the count, as static holders such as the undo stack may still keep
    // objects of the test.
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  long _Baseline = 0;
};

TEST_F(SharedCommandsAndUndoTest, ASharedCommandNeitherCancelsNorIsCancelled) {
  const KRVCommandRegistration shared("SharedCmd", &CreateShared);
  const KRVCommandRegistration exclusive("ExclusiveCmd", &CreateExclusive);
  {
    KRVFrmCommandSession session;
    ASSERT_EQ(session.StartCommand("ExclusiveCmd"), S_OK);
    ASSERT_EQ(session.StartCommand("SharedCmd"), S_OK);
    EXPECT_NE(session.GetRunningCommand(), nullptr) << "the exclusive one still runs";
    // Three starts, one cancel: the second exclusive start cancels the first exclusive command and
    // leaves the shared one in the list.
    ASSERT_EQ(session.StartCommand("ExclusiveCmd"), S_OK);
    EXPECT_EQ(session.GetSharedCommands().size(), 1u) << "the next one leaves it running";
    EXPECT_EQ(Operations({"CommandCancelled"}), (Strings{"CommandCancelled Exclusive"}));

    KRVJournal::Clear();
    KRVCommand* running = session.GetSharedCommands().front();
    // The request is made inside Interact, and by its return the command has ended and been
    // destroyed, in that order. The pointer running must not be used after this.
    session.Interact([running] { running->RequestDelayedDestruction(); });
    EXPECT_TRUE(session.GetSharedCommands().empty());
    EXPECT_EQ(Operations({"CommandEnded", "Destroyed"}),
              (Strings{"CommandEnded Shared", "Destroyed Shared"}));
    ASSERT_EQ(session.StartCommand("SharedCmd"), S_OK);
  }
  // The session's end cancels both kinds.
  EXPECT_EQ(Operations({"CommandCancelled"}),
            (Strings{"CommandCancelled Exclusive", "CommandCancelled Shared"}));
}

// Records the editor events it hears, and removes its activation subscription on the first.
class EditorListener : public KRVEventSubscriber {
 public:
  // The cast relies on the subscriptions: this method is attached to three editor events and
  // nothing else. An editor other than _pFirst is written as "second".
  void Heard(KRVCallbackManager* manager, KRVNotification* notification, void*) {
    auto* event = static_cast<KRVFrmEditorEvent*>(notification);
    _Heard.push_back(std::string(notification->ClassName()) + " " +
                     (event->GetEditor() == _pFirst ? "first" : "second"));
    // Removes the subscription from within its own call, so the manager has to cope with its
    // callbacks changing while it notifies.
    if (notification->IsAKindOf(KRVFrmEditor::EDITOR_ACTIVATED()))
      manager->RemoveCallback(_ActivatedCB);
  }
  Strings _Heard;
  KRVFrmEditor* _pFirst = nullptr;
  KRVCallback _ActivatedCB = 0;
};

TEST_F(SharedCommandsAndUndoTest, EditorEventsComeDeactivationFirst) {
  auto layout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  KRVFrmLayout::SetCurrentLayout(layout.get());
  auto first = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
  auto second = KRVFrmEditor_var::Adopt(new KRVFrmEditor);
  KRVFrmEditor::SetCurrentEditor(first.get());
  auto listener = KRVVar<EditorListener>::Adopt(new EditorListener);
  listener->_pFirst = first.get();
  KRVCallbackManager* manager = layout->GetCallbackManager();
  const auto heard = KRVSubscriberMethodOf(&EditorListener::Heard);
  for (const char* event : {KRVFrmEditor::EDITOR_DEACTIVATED(), KRVFrmEditor::EDITOR_CLOSE_ENDED()})
    listener->AddCallback(manager, event, heard);
  // The returned handle must be stored before the first switch, since Heard passes it to
  // RemoveCallback.
  listener->_ActivatedCB = listener->AddCallback(manager, KRVFrmEditor::EDITOR_ACTIVATED(), heard);

  // Five lines result: the first switch gives a deactivation and an activation, the repeated one
  // nothing, the switch back just a deactivation, and the close a deactivation followed by the
  // close event.
  KRVFrmEditor::SwitchCurrentEditor(second.get());
  KRVFrmEditor::SwitchCurrentEditor(second.get());  // already current: nothing
  KRVFrmEditor::SwitchCurrentEditor(first.get());   // no activation heard: removed in its own
  KRVFrmEditor::CloseEditor(first.get());
  EXPECT_EQ(KRVFrmEditor::GetCurrentEditor(), nullptr);
  EXPECT_EQ(listener->_Heard,
            (Strings{"KRVFrmEditorDeactivated first", "KRVFrmEditorActivated second",
                     "KRVFrmEditorDeactivated second", "KRVFrmEditorDeactivated first",
                     "KRVFrmEditorCloseEnded first"}));
  manager->RemoveSubscriberCallbacks(listener.get());
  KRVFrmLayout::SetCurrentLayout(nullptr);
}

// Counts what it is told.
class CountingUndo : public KRVCommandGlobalUndo {
 public:
  // Undo and redo share one counter, so the test reads 1 after the undo and 2 after the redo.
  void AfterUndo() override { ++_Calls; }
  void AfterRedo() override { ++_Calls; }
  int _Calls = 0;
};

TEST_F(SharedCommandsAndUndoTest, AnInteractionAddedToAnUndoCommandIsAStepEvenUnchanged) {
  KRVStandInObject_var note = KRVStandInObject::Create("Note", "KRVTPSText");
  {
    KRVFrmTransactionScope interaction;
    note->SetShowAttr(1);
  }
  EXPECT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  EXPECT_EQ(KRVFrmUndoStack::RedoTitles().size(), 1u);

  // An interaction that changed nothing but was added to an undo command is a step of its own;
  // pushing it drops what could be redone.
  auto* undo = new CountingUndo;
  int& calls = undo->_Calls;
  {
    KRVFrmTransactionScope interaction;
    KRVFrmTransaction* transaction = KRVAfrGetCurrentTransaction();
    EXPECT_EQ(KRVAfrIsEmptyTransaction(transaction), 1);
    KRVUndoCommand* command = KRVUndoCommand::Create("Title", undo, OmbUndoRedoContext());
    command->SetExclusive(false);
    // The transaction is still empty here; having been added to a command is what sets it apart
    // from the scope further down, which leaves no step.
    EXPECT_EQ(command->AddTransaction(transaction), S_OK);
  }
  EXPECT_EQ(KRVFrmUndoStack::Titles(), Strings{"Title"});
  EXPECT_TRUE(KRVFrmUndoStack::RedoTitles().empty());
  ASSERT_EQ(KRVFrmUndoStack::Undo(), S_OK);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(KRVFrmUndoStack::Redo(), S_OK);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(KRVFrmUndoStack::Redo(), S_FALSE);
  {
    KRVFrmTransactionScope nothing;  // records nothing: no step
  }
  EXPECT_EQ(KRVFrmUndoStack::Titles(), Strings{"Title"});
  undo->Release();
}

// A dialog class with a resource file of its own.
class FileDialog : public KRVDlgDialog {
 public:
  using KRVDlgDialog::KRVDlgDialog;
  // Level 0 is the class's own file; higher levels are the base's, shifted by one, so level 2 here
  // asks the base for its level 1.
  KRVString GetResourceFilename(int level) const override {
    return level == 0 ? KRVString("FileDialog") : KRVDlgDialog::GetResourceFilename(level - 1);
  }
};

TEST_F(SharedCommandsAndUndoTest, DialogsReadTheirFilesAndKeepRadioButtonsExclusive) {
  auto dialog = KRVVar<FileDialog>::Adopt(new FileDialog(nullptr, "Box"));
  KRVDlgResources::Set("FileDialog", "Title", "A title");
  EXPECT_EQ(dialog->GetResourceValueFromKey("Title").Std(), "A title");
  EXPECT_EQ(dialog->GetResourceValueFromKey("Missing").Std(), "");

  auto* frame = new KRVDlgFrame(dialog.get(), "Frame");
  auto* a = new KRVDlgRadioButton(frame, "A");
  auto* b = new KRVDlgRadioButton(frame, "B");
  auto* check = new KRVDlgCheckButton(frame, "Check");
  auto* other = new KRVDlgRadioButton(dialog.get(), "Other");  // another group
  check->SetState(KRVDlgCheckButton::Checked);
  other->SetChecked(true);
  a->SetChecked(true);
  // a is on before the press, so pressing b has something to turn off; check and other are on too,
  // to show that the change stops at radio buttons with the same parent.
  EXPECT_EQ(b->Press(), S_OK);
  EXPECT_FALSE(a->IsChecked());
  EXPECT_TRUE(b->IsChecked());
  EXPECT_TRUE(check->IsChecked()) << "a check box is not one of the group";
  EXPECT_TRUE(other->IsChecked()) << "nor a radio button of another frame";
}

}  // namespace
