/*
 * Defines every kind of script step a host session can play, as rows of one table that pair a JSON
 * keyword with a reader, an optional check and an action. The reader turns the step's JSON into a
 * small struct, the check tests its names and paths against the session, and the action drives the
 * editor, viewer, dialogs, bars or scene. Rows without a check name things that exist only while
 * the script runs, such as shown dialogs, so their actions look these up and fail then. Failures
 * go through the player, which is given the JSON value at fault so that the message can point to
 * it. The member functions at the end look rows up by keyword and give a step access to its own
 * JSON.
 */
#include <algorithm>
#include <limits>
#include <ostream>

#include "KRVApplication.h"
#include "KRVApplicationFrame.h"
#include "KRVBarView.h"
#include "KRVCommandDictionary.h"
#include "KRVDfuHeaderCheckPreference.h"
#include "KRVDialog.h"
#include "KRVDlgEditor.h"
#include "KRVDlgScreen.h"
#include "KRVEnvironment.h"
#include "KRVFrmContext.h"
#include "KRVFrmLayout.h"
#include "KRVFrmUndoStack.h"
#include "KRVHostAskStep.h"
#include "KRVHostCurrentWindow.h"
#include "KRVHostPlayer.h"
#include "KRVHostReport.h"
#include "KRVHostSession.h"
#include "KRVHostStepRow.h"
#include "KRVHostValues.h"
#include "KRVIModelEvents.h"
#include "KRVIndicator.h"
#include "KRVJournal.h"
#include "KRVManipulator.h"
#include "KRVModify.h"
#include "KRVNotificationDispatcher.h"
#include "KRVNotificationPublisher.h"
#include "KRVPLMModelerEventProvider.h"
#include "KRVSYPStackItems.h"
#include "KRVSettingRepository.h"
#include "KRVStandInHuxTooltipDisplay.h"
#include "KRVStandInScene.h"
#include "KRVTPSErrorEvent.h"
#include "KRVTPSFilterModifEvent.h"
#include "KRVVid3DManipulator.h"
#include "KRVVidFraDialogBox.h"

namespace {

using json = nlohmann::json;
using Object = KRVHostReader::Object;
using Row = KRVHostStepRow;
using namespace KRVHostActions;

// Held as a long long so that it fits the long long bounds given to the reader, and so that
// -kIntMax - 1 gives the smallest int.
constexpr long long kIntMax = std::numeric_limits<int>::max();
// An advance of the clock is at most a day: enough for any time-out, and it keeps a script
// from spinning the loop for ever.
constexpr long long kMaxAdvance = 24LL * 3600 * 1000;

// What a factory receives when a step passes an argument: its content is not read, only that
// it is there.
int g_FactoryArgument = 1;

// --- Shared checks and reads

bool PathsExist(KRVHostPlayer& p, const KRVHostStep& step, const std::vector<std::string>& paths) {
  // A step may give one path or an array of them. For an array the error points at the very
  // element that is missing: with ["A", "B"] and no B, value[1] is blamed. A single path is blamed
  // as a whole. An empty list passes.
  const json& value = step.Value();
  for (size_t i = 0; i < paths.size(); ++i)
    if (!p.Session().MakePath(paths[i]))
      return p.Fail(value.is_array() ? value[i] : value, p.Session().DescribeMissing(paths[i]));
  return true;
}

// Reads one path that must be given. An empty string is refused here, so a reader that allows "no
// path" has to handle that case itself, as preselect does with null and uiActive with "".
bool ReadPath(KRVHostReader& r, const json& v, std::string& path) {
  if (!r.Read(v, path)) return false;
  return !path.empty() || r.Fail(v, "expected a path, found \"\"");
}

// Finds a dialog at the moment the step runs. On null the step has already been failed, with the
// names of the dialogs that are shown, so callers just return false and must not fail it a second
// time.
KRVDialog* ShownDialog(KRVHostPlayer& p, const KRVHostStep& step, const std::string& name) {
  KRVDialog* dialog = KRVDlgScreen::FindShown(name);
  if (dialog) return dialog;
  std::vector<std::string> shown;
  for (KRVDialog* d : KRVDlgScreen::Shown()) shown.push_back(d->GetName());
  p.Fail(step.At("dialog"),
         "no dialog " + KRVHostQuote(name) + " is shown (shown: " + KRVHostJoin(shown) + ")");
  return nullptr;
}

// Turns the result of starting a command into the step's result. Every success code passes,
// S_FALSE included; the failure codes told apart here only choose the wording, and others fall to
// the last text.
bool Started(KRVHostPlayer& p, const KRVHostStep& step, HRESULT hr) {
  if (SUCCEEDED(hr)) return true;
  return p.Fail(step.Value(), std::string("the command could not be started: ") +
                                  (hr == E_FAIL          ? "its class is not registered"
                                   : hr == E_OUTOFMEMORY ? "its factory gave nothing"
                                   : hr == E_NOINTERFACE ? "its factory gave no command"
                                                         : "the host refused it"));
}

// The expectation's report parts and objects must exist: steps neither make nor remove
// objects.
bool CheckExpectation(KRVHostPlayer& p, const KRVHostStep&, const Expect& e) {
  // Part names are checked first, then the keys under "objects", so that a misspelt name is
  // reported before the script runs and not as a mismatch. If "objects" is not a JSON object there
  // are no keys to look up and it is left to the comparison.
  const json& expected = *e._pExpected;
  const auto parts = KRVHostReporter::Parts();
  for (auto it = expected.begin(); it != expected.end(); ++it)
    if (std::find(parts.begin(), parts.end(), it.key()) == parts.end())
      return p.Fail(it.value(), "unknown report part " + KRVHostQuote(it.key()) +
                                    " (parts: " + KRVHostJoin(parts) + ")");
  if (const json* objects = KRVHostMember(expected, "objects"); objects && objects->is_object())
    for (auto it = objects->begin(); it != objects->end(); ++it)
      if (!p.Session().Scene().Find(it.key()))
        return p.Fail(it.value(), p.Session().DescribeMissing(it.key()));
  return true;
}

// Compares the report as it stands now with the expected values. A mismatch is counted and printed
// but still returns true: returning false means that a step could not be done, while a failed
// expectation lets the script go on.
bool Expectation(KRVHostPlayer& p, const KRVHostStep& step, const Expect& e) {
  // Only the parts the expectation names are built: an expectation on the selection does not
  // render the journal again.
  std::vector<std::string> parts;
  for (auto it = e._pExpected->begin(); it != e._pExpected->end(); ++it) parts.push_back(it.key());
  // The label is empty because this snapshot is only compared, not shown. MarkReported is not
  // called either, unlike in the report step.
  json report = p.Reporter().Snapshot("", step.Pointer(), &parts);
  std::vector<KRVHostMismatch> mismatches;
  const bool held = KRVHostMatch(*e._pExpected, report, "", mismatches);
  p.CountExpectation(held);
  if (held) return true;
  p.Err() << "krvhost: " << p.ErrorAt(step.Value(), "expectation failed").Format() << "\n";
  for (const KRVHostMismatch& m : mismatches)
    p.Err() << "  " << m._Where << "\n    expected: " << m._Expected
            << "\n    actual:   " << m._Actual << "\n";
  return true;
}

// Presses one of the four standard buttons, or else a child control found by name. The standard
// names are tried first, so a child that is itself named "OK" is not reached through this step.
bool DoPress(KRVHostPlayer& p, const KRVHostStep& step, const Press& s) {
  KRVDialog* dialog = ShownDialog(p, step, s._Dialog);
  if (!dialog) return false;
  static const std::pair<const char*, KRVDialog::Notification> kStandard[] = {
      {"OK", KRVDialog::Notification::OK},
      {"Apply", KRVDialog::Notification::Apply},
      {"Cancel", KRVDialog::Notification::Cancel},
      {"Close", KRVDialog::Notification::Close}};
  for (const auto& [name, notification] : kStandard)
    if (s._Control == name) {
      // The notification is sent inside Interact, like the other user gestures on dialogs here
      // (press, choose, type). Keep new dialog gestures inside it too.
      p.Session().Commands().Interact([&] { dialog->Send(notification); });
      return true;
    }
  KRVDialog* control = dialog->GetChildByName(s._Control);
  if (!control)
    return p.Fail(step.Value(), "the dialog " + KRVHostQuote(s._Dialog) + " has no button " +
                                    KRVHostQuote(s._Control) +
                                    " (press OK, Apply, Cancel, Close or one of its push buttons)");
  if (!control->IsSensitive())
    return p.Fail(step.Value(),
                  "the button " + KRVHostQuote(s._Control) + " cannot be pressed now");
  // Press reports E_NOTIMPL for a control that is not a button, and only that fails the step. Any
  // other code from the control lets the step succeed.
  HRESULT pressed = S_OK;
  p.Session().Commands().Interact([&] { pressed = control->Press(); });
  if (pressed == E_NOTIMPL)
    return p.Fail(step.Value(),
                  KRVHostQuote(s._Control) + " is a " + control->ClassName() + ", not a button");
  return true;
}

// Chooses a line of a list in a shown dialog. The dialog, the list and its sensitivity are tested
// before the line, so the message names the first obstacle.
bool DoChoose(KRVHostPlayer& p, const KRVHostStep& step, const Choose& s) {
  KRVDialog* dialog = ShownDialog(p, step, s._Dialog);
  if (!dialog) return false;
  KRVDialog* list = dialog->GetChildByName(s._List);
  // A child with the right name but without lines gets the same message as no child at all.
  if (!list || !list->HasLines())
    return p.Fail(step.At("list"), "the dialog " + KRVHostQuote(s._Dialog) + " has no list " +
                                       KRVHostQuote(s._List));
  if (!list->IsSensitive())
    return p.Fail(step.At("list"), "the list " + KRVHostQuote(s._List) + " cannot be used now");
  const std::vector<std::string> lines = list->GetLineTexts();
  // -1 stands for "not found" and fails the range test below, so an unknown text needs no branch
  // of its own.
  int line = -1;
  if (s._Line) {
    line = *s._Line;
  } else {
    // When several lines have the same text, the first one is chosen; the others can only be
    // reached by position.
    auto it = std::find(lines.begin(), lines.end(), s._Text);
    if (it != lines.end()) line = static_cast<int>(it - lines.begin());
  }
  HRESULT chosen = E_INVALIDARG;
  if (line >= 0 && line < static_cast<int>(lines.size()))
    p.Session().Commands().Interact([&] { chosen = list->ChooseLine(line); });
  if (FAILED(chosen))
    return p.Fail(step.Value(), "the list " + KRVHostQuote(s._List) +
                                    " has no such line (lines: " + KRVHostJoin(lines) + ")");
  return true;
}

// Shared by the "setting" and "preference" rows. The action key holds the repository name, while
// "attribute" and "value" are separate keys that must both be present.
bool ReadSetting(KRVHostReader& r, Object& o, const json& v, Setting& s) {
  KRVHostSettingValue value;
  if (!r.Read(v, s._Repository) || !o.Need("attribute", s._Attribute)) return false;
  // The value is taken as raw JSON, not read as a fixed type, because its JSON type decides which
  // alternative of KRVHostSetting is stored.
  const json* at = o.Take("value");
  if (!at) return o.Missing("value");
  if (!KRVHostReadSetting(r, *at, value)) return false;
  s._Value = value._Value;
  return true;
}

// Writes one attribute. The flag set by the "preference" row picks which repository class is
// asked; the write itself is the same for both.
bool DoSetting(KRVHostPlayer&, const KRVHostStep&, const Setting& s) {
  KRVSettingRepository& repository = s._Preference
                                         ? KRVSysPreferenceRepository::Create(s._Repository)
                                         : KRVSettingRepository::Create(s._Repository);
  // The visitor is generic, so the type held by the variant selects the WriteSetting overload: an
  // int is written as an int and not as a double or a bool.
  std::visit([&](const auto& v) { repository.WriteSetting(s._Attribute.c_str(), v); }, s._Value);
  return true;
}

// Shared by "workbench" and "workshop". Only a workbench may be null, which asks for an access
// change without a workbench; a null workshop goes on to Read as a name. The workshop row must
// therefore set _Workshop before calling this.
bool ReadContext(KRVHostReader& r, Object&, const json& v, Context& s) {
  // The assignment is intended: it sets the flag and returns true in one go.
  if (v.is_null() && !s._Workshop) return s._NoWorkbench = true;
  return r.Read(v, s._Name);
}

// The frame tells its subscribers of the access change after the context changed.
bool DoContext(KRVHostPlayer&, const KRVHostStep&, const Context& s) {
  // Tested first because _Name is empty in this case and must not be passed on as the name of a
  // workbench.
  if (s._NoWorkbench)
    KRVApplicationFrame::SendAccessChangedWithoutWorkbench();
  else if (s._Workshop)
    KRVApplicationFrame::SwitchWorkshop(s._Name);
  else
    KRVApplicationFrame::SwitchWorkbench(s._Name);
  return true;
}

// The current window's viewer, or null after failing the step.
KRVVizViewer* CurrentViewer(KRVHostPlayer& p, const KRVHostStep& step) {
  // Both a missing window and a window without a viewer end in the same message. Callers return
  // false on null, as the step has already been failed.
  KRVFrmWindow* window = KRVHostCurrentWindow();
  KRVVizViewer* viewer = window ? window->GetViewer() : nullptr;
  if (!viewer) p.Fail(step.Value(), "no current window has a viewer");
  return viewer;
}

// The manipulator event kinds by name, in the host's order.
const std::vector<std::string>& ManipulatorKinds() {
  // The position in this list is the number sent to the viewer, so entries must not be sorted, and
  // one inserted in the middle would shift all that follow.
  static const std::vector<std::string> kinds = {"stopped", "moved",     "entered",
                                                 "pressed", "released",  "dragStarted",
                                                 "dragged", "dragEnded", "left"};
  return kinds;
}
const std::vector<std::string>& ManipulatorSources() {
  static const std::vector<std::string> sources = {"navigation", "indicator", "handle"};
  return sources;
}

// Reads the event's name and the optional kind of manipulator that sends it. Both are checked
// against fixed lists here, so this row needs no check before the run.
bool ReadManipulator(KRVHostReader& r, Object& o, const json& v, Manipulator& s) {
  std::string kind;
  if (!r.Read(v, kind)) return false;
  const auto& kinds = ManipulatorKinds();
  auto it = std::find(kinds.begin(), kinds.end(), kind);
  if (it == kinds.end())
    return r.Fail(v, "unknown manipulator event " + KRVHostQuote(kind) +
                         " (expected one of: " + KRVHostJoin(kinds) + ")");
  // The index in the list becomes the event kind: "stopped" gives 0, "pressed" 3 and "left" 8.
  s._Kind = static_cast<int>(it - kinds.begin());
  // Set before Get, so a step without "source" keeps the navigation manipulator.
  s._Source = "navigation";
  if (!o.Get("source", s._Source)) return false;
  const auto& sources = ManipulatorSources();
  // The default is itself in the list, so an unknown name can only come from a "source" given in
  // the step. That is why the key can be dereferenced for the error.
  if (std::find(sources.begin(), sources.end(), s._Source) == sources.end())
    return r.Fail(*o.Take("source"), "unknown manipulator " + KRVHostQuote(s._Source) +
                                         " (expected one of: " + KRVHostJoin(sources) + ")");
  return true;
}

// Makes a new manipulator of the wanted class for this one event. Two events in a script therefore
// never come from the same manipulator object, and nothing carries over between them through it.
bool DoManipulator(KRVHostPlayer& p, const KRVHostStep& step, const Manipulator& s) {
  KRVVizViewer* viewer = CurrentViewer(p, step);
  if (!viewer) return false;
  KRVBaseUnknown_var manipulator;
  if (s._Source == "indicator")
    manipulator = KRVBaseUnknown_var::Adopt(new KRVIndicator);
  else if (s._Source == "handle")
    manipulator = KRVBaseUnknown_var::Adopt(new KRVVid3DManipulator);
  else
    manipulator = KRVBaseUnknown_var::Adopt(new KRVManipulator);
  // The manipulator is held by the local variable for the length of this call and released when
  // the function returns.
  viewer->UpdateManipulator(manipulator.get(), s._Kind);
  return true;
}

// The chain stops at the first part that cannot be read. "entity" and "action" are optional and
// keep the struct's defaults, 4 and 1; when given they must lie between 0 and the largest int.
bool ReadPLMCommit(KRVHostReader& r, Object& o, const json& v, PLMCommit& s) {
  return KRVHostReadPaths(r, v, s._Paths) && o.Get("entity", s._Entity, 0, kIntMax) &&
         o.Get("action", s._Action, 0, kIntMax);
}

// Commits a single event that carries the leaf objects of all the paths, not one event per path: a
// step with three paths gives one event with three objects.
bool DoPLMCommit(KRVHostPlayer& p, const KRVHostStep& step, const PLMCommit& s) {
  KRVPLMModelerEventRegister* eventRegister = KRVPLMModelerEventProvider::GetEventRegister();
  if (!eventRegister) return p.Fail(step.Value(), "the host has no modeler event register");
  KRVListValKRVBaseUnknown_var objects;
  for (const std::string& path : s._Paths)
    objects.Append(KRVBaseUnknown_var(p.Session().MakePath(path)->GetLeaf()));
  eventRegister->Commit(
      {KRVPLMModelerEvent_var::Adopt(new KRVPLMModelerEvent(s._Entity, s._Action, objects))});
  return true;
}

// The tooltip box shown in the current viewer, or null after failing the step.
KRVVidFraDialogBox* ShownTooltipBox(KRVHostPlayer& p, const KRVHostStep& step) {
  // A box counts only if it belongs to the current window's viewer and is visible, so a tooltip
  // left open in another window is passed over. The first match is returned.
  KRVFrmWindow* window = KRVHostCurrentWindow();
  for (const KRVVidFraDialogBox_var& box : KRVVidFraDialogBox::Boxes())
    if (window && box->GetViewer() == window->GetViewer() && box->IsVisible()) return box.get();
  p.Fail(step.Value(), "no tooltip is shown in the current viewer");
  return nullptr;
}

// Serves two rows: "leaveTooltip" sets _Leave and the position the pointer goes to, while
// "clickLink" with a number sets _Item.
bool DoTooltipBox(KRVHostPlayer& p, const KRVHostStep& step, const TooltipBox& s) {
  KRVVidFraDialogBox* box = ShownTooltipBox(p, step);
  if (!box) return false;
  KRVVidCtl* tooltip = box->GetApplicativeWidget();
  if (s._Leave) {
    // The pointer is moved before the trigger is raised, so whatever reacts to the leave already
    // finds the new position.
    box->GetViewer()->SetMousePosition(s._X, s._Y);
    // Compared with S_OK and not through FAILED, so a success code such as S_FALSE also counts as
    // no reaction.
    if (tooltip->RaiseTrigger("PointerLeave") != S_OK)
      return p.Fail(step.Value(), "the tooltip does not react to the pointer leaving it");
    return true;
  }
  // The tooltip is a stack of blocks and each block a stack of items. They are flattened so that
  // one number runs through all blocks: with blocks of 2 and 3 items, item 4 is index 3, the
  // second item of the second block.
  std::vector<KRVBaseUnknown*> items;
  for (KRVBaseUnknown* block : KRVSYPStackItems(tooltip))
    for (KRVBaseUnknown* item : KRVSYPStackItems(block)) items.push_back(item);
  // Only the upper bound is tested here. The reader of "clickLink" already refuses numbers below
  // 1, which keeps _Item - 1 from wrapping when it is cast to size_t.
  if (s._Item > static_cast<int>(items.size()))
    return p.Fail(step.Value(), "the tooltip shows " + std::to_string(items.size()) + " items");
  // The conversion gives null when the item is not a KRVVidCtl, and such an item is reported like
  // one without a link.
  KRVVar<KRVVidCtl> item(items[static_cast<size_t>(s._Item - 1)]);
  if (!item || item->RaiseTrigger("TitleLabel.Click") != S_OK)
    return p.Fail(step.Value(), "the item has no link to click");
  return true;
}

// A click on a hyperlink of the immersive tooltip shown in the current viewer.
bool DoImmersiveLink(KRVHostPlayer& p, const KRVHostStep& step, const std::string& identifier) {
  // Displays are matched to the current window through the viewer's display handle, as they are
  // not asked for a viewer. Only the first shown display with that handle is tried: it either
  // takes the click or fails the step.
  KRVFrmWindow* window = KRVHostCurrentWindow();
  void* handle = window && window->GetViewer() ? window->GetViewer()->GetDisplayHandle() : nullptr;
  for (KRVStandInHuxTooltipDisplay* display : KRVStandInHuxTooltipDisplay::Displays()) {
    if (!display->IsShown() || display->GetDisplayHandle() != handle) continue;
    // The link is looked up before the click, so an identifier that is not shown and a click that
    // is refused get different messages.
    const auto& links = display->ShownLinks();
    if (std::none_of(links.begin(), links.end(),
                     [&](const auto& link) { return link._Id == identifier; }))
      return p.Fail(step.Value(),
                    "the immersive tooltip shows no hyperlink " + KRVHostQuote(identifier));
    if (FAILED(display->ClickLink(identifier)))
      return p.Fail(step.Value(), "the immersive tooltip refuses the click");
    return true;
  }
  return p.Fail(step.Value(), "no immersive tooltip is shown in the current viewer");
}

// Types into an editor field of a shown dialog, looked up when the step runs.
bool DoType(KRVHostPlayer& p, const KRVHostStep& step, const Type& s) {
  KRVDialog* dialog = ShownDialog(p, step, s._Dialog);
  if (!dialog) return false;
  // dynamic_cast of a null pointer is null, so a missing child and a child that is not an editor
  // both end in the "no field" message.
  auto* field = dynamic_cast<KRVDlgEditor*>(dialog->GetChildByName(s._Field));
  if (!field)
    return p.Fail(step.At("field"), "the dialog " + KRVHostQuote(s._Dialog) + " has no field " +
                                        KRVHostQuote(s._Field));
  if (!field->IsSensitive())
    return p.Fail(step.At("field"), "the field " + KRVHostQuote(s._Field) + " cannot be used now");
  p.Session().Commands().Interact([&] { field->Type(KRVUnicodeString(s._Text)); });
  return true;
}

// The parent path and the name of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  // Splits at the last slash: "A/B/C" gives "A/B" and "C". Without a slash the parent is empty, as
  // "A" gives "" and "A"; the climb in DoModify relies on this to end.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {std::string(), path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// Tells whether an addition or a deletion is possible in the scene as it is now. It changes
// nothing itself, and DoModify calls it right before it changes the scene.
bool CheckModify(KRVHostPlayer& p, const KRVHostStep& step, const Modify& s) {
  const KRVStandInScene& scene = p.Session().Scene();
  // What a modification adds or deletes: an annotation set or a member of one.
  const auto setOrMember = [](const KRVStandInKind* kind) {
    return kind && (kind->_Link == KRVStandInKind::Link::Set ||
                    kind->_Link == KRVStandInKind::Link::SetMember);
  };
  if (s._Delete) {
    const KRVStandInObject* object = scene.Find(s._Path);
    if (!object) return p.Fail(step.At("path"), p.Session().DescribeMissing(s._Path));
    // KindOf takes a pointer to a non-const object, hence the cast; the object is only asked for
    // its kind.
    const KRVStandInKind* kind = scene.KindOf(const_cast<KRVStandInObject*>(object));
    if (!setOrMember(kind))
      return p.Fail(step.At("path"), "only an annotation set or a member of a set can be deleted");
    return true;
  }
  // For an addition the path names an object that does not exist yet: its parent must be there and
  // its own name must be free. Both are settled before the kind is looked at.
  const auto [parent, name] = SplitPath(s._Path);
  const KRVStandInObject* father = scene.Find(parent);
  if (!father) return p.Fail(step.At("path"), p.Session().DescribeMissing(parent));
  if (scene.Find(s._Path))
    return p.Fail(step.At("path"), "the name " + KRVHostQuote(name) + " is taken");
  const KRVStandInKind* kind = KRVStandInKind::Find(s._Kind);
  if (!setOrMember(kind))
    return p.Fail(step.At("kind"), "expected a kind of annotation set or of set member, found " +
                                       KRVHostQuote(s._Kind));
  const KRVStandInKind* parentKind = scene.KindOf(const_cast<KRVStandInObject*>(father));
  // The kind decides which parents it may stand under, by the name of the parent's kind. A parent
  // without a kind accepts nothing.
  if (!parentKind || !kind->StandsUnder(parentKind->_Name))
    return p.Fail(step.At("path"),
                  "a " + KRVHostQuote(s._Kind) + " cannot stand under " + KRVHostQuote(parent));
  return true;
}

// Checked when the step comes: earlier steps may have added or deleted what it names.
bool DoModify(KRVHostPlayer& p, const KRVHostStep& step, const Modify& s) {
  // The row has no check of its own, so this is the only place where the step is validated.
  if (!CheckModify(p, step, s)) return false;
  KRVStandInScene& scene = p.Session().Scene();
  // Worked out from the path text, so it stays usable after the object itself has been removed.
  std::string from = SplitPath(s._Path).first;
  if (s._Delete) {
    if (!scene.Remove(s._Path))
      return p.Fail(step.At("path"), p.Session().DescribeMissing(s._Path));
  } else if (!scene.Add(*KRVStandInKind::Find(s._Kind), from, SplitPath(s._Path).second)) {
    return p.Fail(step.At("path"), "cannot add " + KRVHostQuote(s._Path));
  }
  // The set manager above announces the modification through its model events.
  for (; !from.empty(); from = SplitPath(from).first) {
    KRVStandInObject* manager = scene.Find(from);
    if (!manager || !manager->HasFacet("KRVITPSSetManager")) continue;
    KRVIModelEvents_var events(manager);
    if (!events)
      return p.Fail(step.At("path"), "the set manager " + KRVHostQuote(from) +
                                         " has no model events (give it the facet "
                                         "\"KRVIModelEvents\")");
    auto event = KRVVar<KRVModify>::Adopt(new KRVModify);
    // Only the nearest manager announces the change; managers further up are not told by this
    // step. The publisher comes from the manager's model events, while the connection is looked up
    // for the manager object itself.
    events->GetPublisher()->Dispatch(KRVNotificationDispatcher::GetConnexion(manager), event.get());
    return true;
  }
  return p.Fail(step.At("path"), "no set manager holds " + KRVHostQuote(s._Path));
}

// --- What the host's other modules and the bar views do

bool ReadErrorEvent(KRVHostReader& r, Object&, const json& v, ErrorEvent& s) {
  // The action's value is an object of its own, so it gets its own reader, finished here after its
  // keys have been read. The code may be negative and covers the whole range of int.
  Object e(r, v);
  return e.Valid() && e.Note() && e.Get("code", s._Code, -kIntMax - 1, kIntMax) &&
         e.Get("message", s._Message) && e.Get("detail", s._Detail) && e.Finish();
}

// A host module dispatches the event made by `make` through the current layout's callback
// manager.
template <typename Make>
bool DispatchThroughLayout(KRVHostPlayer& p, const KRVHostStep& step, Make make) {
  // The layout is tested before `make` runs, so no event is created when there is nowhere to send
  // it. The local variable then holds the event until the dispatch returns.
  KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
  if (!layout) return p.Fail(step.Value(), "no layout is current to dispatch through");
  auto event = make();
  layout->GetCallbackManager()->DispatchCallbacks(event.get(), layout);
  return true;
}

bool DoErrorEvent(KRVHostPlayer& p, const KRVHostStep& step, const ErrorEvent& s) {
  return DispatchThroughLayout(p, step, [&] {
    return KRVVar<KRVTPSErrorEvent>::Adopt(
        new KRVTPSErrorEvent(s._Code, KRVUnicodeString(s._Message), KRVUnicodeString(s._Detail)));
  });
}

// The step has nothing to say beyond its keyword, so its value must be true. A false is refused
// with an error and does not mean "skip this step".
bool ReadFilterModified(KRVHostReader& r, Object&, const json& v, FilterModified&) {
  bool given = false;
  if (!r.Read(v, given)) return false;
  return given || r.Fail(v, "expected true");
}

bool DoFilterModified(KRVHostPlayer& p, const KRVHostStep& step, const FilterModified&) {
  return DispatchThroughLayout(
      p, step, [] { return KRVVar<KRVTPSFilterModifEvent>::Adopt(new KRVTPSFilterModifEvent); });
}

// A string names the item and a whole number gives its position. The JSON type alone decides, so
// the string "2" looks for an item named 2 and not for the second item. "bar" is optional and
// narrows the search.
bool ReadBarClick(KRVHostReader& r, Object& o, const json& v, BarClick& s) {
  if (v.is_string()) {
    s._Item = v.get<std::string>();
    if (s._Item.empty()) return r.Fail(v, "expected an item, found \"\"");
  } else {
    if (!v.is_number_integer() && !v.is_number_unsigned())
      return r.Fail(v, std::string("expected an item: the name of its command or its position "
                                   "from 1, found ") +
                           KRVHostTypeName(v));
    int position = 0;
    // Positions start at 1, so 0 is never stored and DoBarClick can use it to mean "no position
    // given".
    if (!r.Read(v, position, 1LL, kIntMax)) return false;
    s._Position = position;
  }
  return o.Get("bar", s._Bar);
}

// Goes through the live bars and clicks the first one that has the item. The names of the bars and
// items passed on the way are kept only for the message when no bar has it.
bool DoBarClick(KRVHostPlayer& p, const KRVHostStep& step, const BarClick& s) {
  std::vector<std::string> shown, items;
  for (KRVBarView* bar : KRVBarView::LiveViews()) {
    // A hidden bar cannot be clicked by a user, and one without a model has no items to list.
    // Neither counts as shown in the messages.
    if (!bar->GetVisibility() || !bar->GetModel()) continue;
    if (!s._Bar.empty() && bar->GetName() != s._Bar) continue;
    shown.push_back(bar->GetName());
    KRVListValKRVBaseUnknown_var list;
    {
      // Looking at the bar is the user's, not a call of the library's.
      KRVJournalQuiet quiet;
      bar->GetModel()->GetItems(bar, list);
    }
    int position = s._Position.value_or(0);
    // The list counts from 1. With a name, the first match sets position and later items of the
    // same name no longer change it; with a given position, the loop only collects names.
    for (int i = 1; i <= list.Size(); ++i) {
      items.push_back(KRVHostBarItemName(p.Session(), list[i].get()));
      if (!position && items.back() == s._Item) position = i;
    }
    // A position beyond this bar's end moves on to the next bar. Without "bar", position 4 over
    // shown bars of 2 and 5 items clicks the fourth item of the second bar.
    if (position < 1 || position > list.Size()) continue;
    // The click stands outside the quiet block above, so it is made after the journal's silence
    // has ended. A refusal fails the step at once, and no other bar is tried.
    if (FAILED(bar->ClickItem(position)))
      return p.Fail(step.Value(), "the bar " + KRVHostQuote(bar->GetName()) +
                                      " refused the click on its item " + std::to_string(position));
    return true;
  }
  if (shown.empty())
    return p.Fail(s._Bar.empty() ? step.Value() : step.At("bar"),
                  s._Bar.empty() ? std::string("no bar is shown")
                                 : "no bar " + KRVHostQuote(s._Bar) + " is shown");
  return p.Fail(step.Value(), "no shown bar has that item (bars shown: " + KRVHostJoin(shown) +
                                  "; items: " + KRVHostJoin(items, "none") + ")");
}

// The step table, in the order the keywords are listed in messages.
const std::vector<KRVHostStepRow> kSteps = {
    Row::Row<Select>(
        "select",
        [](KRVHostReader& r, Object& o, const json& v, Select& s) {
          return KRVHostReadPaths(r, v, s._Paths) && o.Get("transaction", s._Transaction);
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Select& s) {
          return PathsExist(p, step, s._Paths);
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Select& s) {
          KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
          if (!editor) return p.Fail(step.Value(), "no editor is current");
          // The paths are made before the transaction opens, so it encloses only the change of the
          // selection.
          std::vector<KRVBaseUnknown_var> paths;
          for (const std::string& path : s._Paths)
            paths.emplace_back(p.Session().MakePath(path).get());
          // Begin and End are tied to the same flag, with no return between them. Keep it so: a
          // return added in between would leave the transaction open.
          if (s._Transaction) KRVFrmContext::BeginTransaction();
          editor->GetCSO()->SetElements(paths);
          if (s._Transaction) KRVFrmContext::EndTransaction();
          return true;
        }),
    Row::Row<Preselect>(
        "preselect",
        [](KRVHostReader& r, Object&, const json& v, Preselect& s) {
          // Null leaves _Path unset, which later means "empty the preselection". An empty string
          // is an error instead.
          if (v.is_null()) return true;
          s._Path.emplace();
          return ReadPath(r, v, *s._Path);
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Preselect& s) {
          return !s._Path || PathsExist(p, step, {*s._Path});
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Preselect& s) {
          KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
          if (!editor) return p.Fail(step.Value(), "no editor is current");
          // The preselection is emptied first, so the new path replaces the old one and does not
          // join it.
          editor->GetPSO()->Empty();
          if (s._Path) editor->GetPSO()->AddElement(p.Session().MakePath(*s._Path).get());
          return true;
        }),
    Row::Row<Start>(
        "start",
        [](KRVHostReader& r, Object& o, const json& v, Start& s) {
          if (!r.Read(v, s._Class) || !o.Get("argument", s._Argument)) return false;
          return !s._Class.empty() || r.Fail(v, "expected a command class name, found \"\"");
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Start& s) {
          // Without a library path the name is not checked here. An unregistered class then shows
          // up only when the step runs, as a failure of the command's start.
          if (p.Options()._LibraryPath.empty() || KRVCommandDictionary::Find(s._Class)) return true;
          return p.Fail(step.Value(), "no command class " + KRVHostQuote(s._Class) +
                                          " is registered (registered: " +
                                          KRVHostJoin(KRVCommandDictionary::Names()) + ")");
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Start& s) {
          // The factory gets the address of a shared dummy or null; whether there is a pointer is
          // all that the step controls.
          return Started(p, step,
                         p.Session().Commands().StartCommand(
                             s._Class, s._Argument ? &g_FactoryArgument : nullptr));
        }),
    Row::Row<Click>(
        "click",
        [](KRVHostReader& r, Object&, const json& v, Click& s) { return r.Read(v, s._Header); },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Click& s) {
          if (p.Session().FindHeader(s._Header)) return true;
          return p.Fail(step.Value(), "no command header " + KRVHostQuote(s._Header) +
                                          " in the scene (headers: " +
                                          KRVHostJoin(p.Session().HeaderNames()) + ")");
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Click& s) {
          // Dereferenced without a test, as the check before the run has found this header by the
          // same name.
          return Started(p, step, p.Session().FindHeader(s._Header)->StartCommand());
        }),
    Row::Row<Pick>(
        "pick",
        [](KRVHostReader& r, Object&, const json& v, Pick& s) { return ReadPath(r, v, s._Path); },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Pick& s) {
          return PathsExist(p, step, {s._Path});
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Pick& s) {
          HRESULT hr = p.Session().Commands().Pick(p.Session().MakePath(s._Path).get());
          if (hr != E_FAIL) return true;  // S_FALSE: the agents refused it, as the journal shows
          // E_FAIL covers two situations, and whether a command is running tells them apart for
          // the message.
          return p.Fail(step.Value(), p.Session().Commands().GetRunningCommand()
                                          ? "the running command waits for no pick"
                                          : "no command runs, so nothing waits for a pick");
        }),
    Row::Row<Press>(
        "press",
        [](KRVHostReader& r, Object& o, const json& v, Press& s) {
          // The dialog cannot be checked before the run, because an earlier step may be what opens
          // it.
          return r.Read(v, s._Control) && o.Need("dialog", s._Dialog);
        },
        nullptr, DoPress),
    Row::Row<Choose>(
        "choose",
        [](KRVHostReader& r, Object& o, const json& v, Choose& s) {
          // Text and position are told apart by JSON type. _Line stays unset for a text, since 0
          // is a valid position and could not serve as the mark for "none".
          if (v.is_string()) {
            s._Text = v.get<std::string>();
          } else {
            if (!v.is_number_integer() && !v.is_number_unsigned())
              return r.Fail(v, std::string("expected a line: its text or its position from 0, "
                                           "found ") +
                                   KRVHostTypeName(v));
            int line = 0;
            if (!r.Read(v, line, 0LL, kIntMax)) return false;
            s._Line = line;
          }
          return o.Need("dialog", s._Dialog) && o.Need("list", s._List);
        },
        nullptr, DoChoose),
    Row::Row<Type>(
        "type",
        [](KRVHostReader& r, Object& o, const json& v, Type& s) {
          // An empty text is accepted, unlike an empty path or item.
          return r.Read(v, s._Text) && o.Need("dialog", s._Dialog) && o.Need("field", s._Field);
        },
        nullptr, DoType),
    Row::Row<Advance>(
        "advance",
        [](KRVHostReader& r, Object&, const json& v, Advance& s) {
          // From 0 to 86,400,000 milliseconds; anything beyond is refused when the script is read.
          return r.Read(v, s._Milliseconds, 0LL, kMaxAdvance);
        },
        nullptr,
        [](KRVHostPlayer&, const KRVHostStep&, const Advance& s) {
          KRVApplication::Advance(s._Milliseconds);
          return true;
        }),
    Row::Row<Toggle>(
        "toggle",
        [](KRVHostReader& r, Object&, const json& v, Toggle& s) { return r.Read(v, s._Header); },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Toggle& s) {
          KRVCommandHeader* header = p.Session().FindHeader(s._Header);
          if (!header)
            return p.Fail(step.Value(), "no header " + KRVHostQuote(s._Header) +
                                            " in the scene (headers: " +
                                            KRVHostJoin(p.Session().HeaderNames()) + ")");
          // Only a header that gives this interface has a state to flip. The action converts it
          // again without a test and relies on this check.
          if (!KRVDfuHeaderCheckPreference_var(header))
            return p.Fail(step.Value(),
                          "the header " + KRVHostQuote(s._Header) + " is not a check header");
          return true;
        },
        [](KRVHostPlayer& p, const KRVHostStep&, const Toggle& s) {
          KRVDfuHeaderCheckPreference_var(p.Session().FindHeader(s._Header))->Toggle();
          return true;
        }),
    Row::Row<ShortHelp>(
        "shortHelp",
        [](KRVHostReader& r, Object&, const json& v, ShortHelp& s) {
          // Null leaves the list empty, the same as an empty array: the pointer then rests on
          // nothing.
          return v.is_null() || KRVHostReadPaths(r, v, s._Paths);
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const ShortHelp& s) {
          return PathsExist(p, step, s._Paths);
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const ShortHelp& s) {
          // Editor and viewer are both required before the preselection is touched, so a step that
          // fails for want of either leaves it as it was.
          KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
          if (!editor) return p.Fail(step.Value(), "no editor is current");
          KRVVizViewer* viewer = CurrentViewer(p, step);
          if (!viewer) return false;
          // What the pointer rests on is preselected; then the short help is about to show.
          editor->GetPSO()->Empty();
          for (const std::string& path : s._Paths)
            editor->GetPSO()->AddElement(p.Session().MakePath(path).get());
          viewer->PreactivateShortHelp();
          return true;
        }),
    Row::Row<Undo>(
        "undo",
        [](KRVHostReader& r, Object&, const json& v, Undo& s) {
          return r.Read(v, s._Count, 1LL, kIntMax);
        },
        nullptr,
        [](KRVHostPlayer& p, const KRVHostStep& step, const Undo& s) {
          // Undoes one step at a time and stops at the first that fails. With a count of 3 and two
          // steps on the stack, both are undone and stay so, and the step fails with "only 2
          // step(s) could be undone".
          for (long long i = 0; i < s._Count; ++i)
            if (KRVFrmUndoStack::Undo() != S_OK)
              return p.Fail(step.Value(),
                            i == 0 ? "nothing to undo"
                                   : "only " + std::to_string(i) + " step(s) could be undone");
          return true;
        }),
    Row::Row<Redo>(
        "redo",
        [](KRVHostReader& r, Object&, const json& v, Redo& s) {
          return r.Read(v, s._Count, 1LL, kIntMax);
        },
        nullptr,
        [](KRVHostPlayer& p, const KRVHostStep& step, const Redo& s) {
          // Works as undo does: the steps redone before a failure remain redone, and i is their
          // number when the message is built.
          for (long long i = 0; i < s._Count; ++i)
            if (KRVFrmUndoStack::Redo() != S_OK)
              return p.Fail(step.Value(),
                            i == 0 ? "nothing to redo"
                                   : "only " + std::to_string(i) + " step(s) could be redone");
          return true;
        }),
    Row::Row<Pointer>(
        "pointer",
        [](KRVHostReader& r, Object&, const json& v, Pointer& s) {
          return KRVHostReadPoint(r, v, s._X, s._Y);
        },
        nullptr,
        [](KRVHostPlayer& p, const KRVHostStep& step, const Pointer& s) {
          KRVVizViewer* viewer = CurrentViewer(p, step);
          if (!viewer) return false;
          viewer->SetMousePosition(s._X, s._Y);
          return true;
        }),
    Row::Row<Setting>("setting", ReadSetting, nullptr, DoSetting),
    Row::Row<Setting>(
        "preference",
        [](KRVHostReader& r, Object& o, const json& v, Setting& s) {
          // Must be set before the action runs, as the flag is all that separates this row from
          // "setting" in DoSetting.
          s._Preference = true;
          return ReadSetting(r, o, v, s);
        },
        nullptr, DoSetting),
    Row::Row<Environment>(
        "environment",
        [](KRVHostReader& r, Object&, const json& v, Environment& s) {
          // Used only to make sure that the value is an object. Its keys are names of variables
          // chosen by the script, so there is no fixed set to read them against.
          Object e(r, v);
          if (!e.Valid()) return false;
          if (v.empty()) return r.Fail(v, "expected at least one variable");
          for (auto it = v.begin(); it != v.end(); ++it) {
            // Null and "" differ: null unsets the variable, while an empty string sets it to an
            // empty value.
            if (it.value().is_null()) {
              s._Variables.emplace_back(it.key(), std::nullopt);
              continue;
            }
            if (!it.value().is_string())
              return r.Fail(it.value(), std::string("expected a string, or null to unset, found ") +
                                            KRVHostTypeName(it.value()));
            s._Variables.emplace_back(it.key(), it.value().get<std::string>());
          }
          return true;
        },
        nullptr,
        [](KRVHostPlayer&, const KRVHostStep&, const Environment& s) {
          // Variables are applied one after the other in the order the object was walked, which
          // for nlohmann::json is by sorted key and not as written in the script.
          for (const auto& [name, value] : s._Variables) {
            if (value)
              KRVEnvironment::Set(name, *value);
            else
              KRVEnvironment::Unset(name);
          }
          return true;
        }),
    Row::Row<Context>("workbench", ReadContext, nullptr, DoContext),
    Row::Row<Context>(
        "workshop",
        [](KRVHostReader& r, Object& o, const json& v, Context& s) {
          s._Workshop = true;
          return ReadContext(r, o, v, s);
        },
        nullptr, DoContext),
    Row::Row<Editor>(
        "editor",
        [](KRVHostReader& r, Object&, const json& v, Editor& s) { return r.Read(v, s._Name); },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Editor& s) {
          if (p.Session().HasEditor(s._Name)) return true;
          return p.Fail(step.Value(), "no editor " + KRVHostQuote(s._Name) +
                                          " in the scene (editors: " +
                                          KRVHostJoin(p.Session().EditorNames()) + ")");
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const Editor& s) {
          // The check only proved that the scene has an editor of this name. It may have been
          // closed since, so the switch is tested again here.
          if (!p.Session().SwitchEditor(s._Name))
            return p.Fail(step.Value(), "the editor " + KRVHostQuote(s._Name) + " is closed");
          return true;
        }),
    Row::Row<CloseEditor>(
        "closeEditor",
        [](KRVHostReader& r, Object&, const json& v, CloseEditor& s) {
          return r.Read(v, s._Name);
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const CloseEditor& s) {
          if (p.Session().HasEditor(s._Name)) return true;
          return p.Fail(step.Value(), "no editor " + KRVHostQuote(s._Name) +
                                          " in the scene (editors: " +
                                          KRVHostJoin(p.Session().EditorNames()) + ")");
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const CloseEditor& s) {
          // Closing an editor that is already closed fails the step, so a script cannot close the
          // same one twice unnoticed.
          if (!p.Session().CloseEditor(s._Name))
            return p.Fail(step.Value(), "the editor " + KRVHostQuote(s._Name) + " is closed");
          return true;
        }),
    Row::Row<Modify>(
        "modify",
        [](KRVHostReader& r, Object& o, const json& v, Modify& s) {
          std::string what;
          if (!r.Read(v, what) || !o.Need("path", s._Path)) return false;
          if (what != "add" && what != "delete")
            return r.Fail(v, "expected \"add\" or \"delete\", found " + KRVHostQuote(what));
          // Any other word was refused above, so false here can only mean "add". Only an addition
          // needs "kind"; a deletion is done before that key is read.
          s._Delete = what == "delete";
          if (s._Delete) return true;
          return o.Need("kind", s._Kind);
        },
        nullptr, DoModify),
    Row::Row<UIActive>(
        "uiActive",
        [](KRVHostReader& r, Object&, const json& v, UIActive& s) { return r.Read(v, s._Path); },
        [](KRVHostPlayer& p, const KRVHostStep& step, const UIActive& s) {
          return s._Path.empty() || PathsExist(p, step, {s._Path});
        },
        [](KRVHostPlayer& p, const KRVHostStep& step, const UIActive& s) {
          KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
          if (!editor) return p.Fail(step.Value(), "no editor is current");
          // An empty name becomes an empty path element, so the editor is handed an object and not
          // a null pointer when nothing is to be UI-active.
          KRVPathElement_var path =
              s._Path.empty() ? KRVPathElement_var::Adopt(new KRVPathElement)
                              : p.Session().MakePath(s._Path);
          editor->ChangeUIActiveObject(path.get());
          return true;
        }),
    Row::Row<PLMCommit>(
        "plmCommit", ReadPLMCommit,
        [](KRVHostPlayer& p, const KRVHostStep& step, const PLMCommit& s) {
          return PathsExist(p, step, s._Paths);
        },
        DoPLMCommit),
    Row::Row<Manipulator>("manipulator", ReadManipulator, nullptr, DoManipulator),
    Row::Row<TooltipBox>(
        "leaveTooltip",
        [](KRVHostReader& r, Object&, const json& v, TooltipBox& s) {
          s._Leave = true;
          return KRVHostReadPoint(r, v, s._X, s._Y);
        },
        nullptr, DoTooltipBox),
    Row::Row<TooltipBox>(
        "clickLink",
        [](KRVHostReader& r, Object&, const json& v, TooltipBox& s) {
          // A string is the identifier of a hyperlink in the immersive tooltip; a number is an
          // item of the tooltip box, counted from 1.
          if (v.is_string())
            return r.Read(v, s._Identifier) &&
                   (!s._Identifier.empty() || r.Fail(v, "expected a hyperlink identifier"));
          return r.Read(v, s._Item, 1, kIntMax);
        },
        nullptr,
        [](KRVHostPlayer& p, const KRVHostStep& step, const TooltipBox& s) {
          // The reader refuses an empty identifier, so an empty one here means that a number was
          // given.
          return s._Identifier.empty() ? DoTooltipBox(p, step, s)
                                       : DoImmersiveLink(p, step, s._Identifier);
        }),
    Row::Row<CloseWindow>(
        "closeWindow",
        [](KRVHostReader& r, Object&, const json& v, CloseWindow&) {
          bool close = false;
          if (!r.Read(v, close)) return false;
          return close || r.Fail(v, "expected true");
        },
        nullptr,
        [](KRVHostPlayer& p, const KRVHostStep& step, const CloseWindow&) {
          KRVFrmWindow* window = KRVHostCurrentWindow();
          // A window can still be current after its viewer was destroyed, for example by an
          // earlier step of this kind. Closing it again is an error.
          if (!window || window->GetFrameViewer()->IsDestroyed())
            return p.Fail(step.Value(), "no current window is open");
          window->GetFrameViewer()->Destroy();
          return true;
        }),
    Row::Row<Report>(
        "report",
        [](KRVHostReader& r, Object&, const json& v, Report& s) { return r.Read(v, s._Label); },
        nullptr,
        [](KRVHostPlayer& p, const KRVHostStep& step, const Report& s) {
          json report = p.Reporter().Snapshot(s._Label, step.Pointer());
          // Counted before rendering, because the text form is given the number of reports and
          // must include this one.
          p.CountReport();
          if (p.Options()._Json)
            p.Out() << report.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
          else
            p.Out() << KRVHostReporter::RenderText(report, p.Reports()) << "\n";
          // Done after the output, so this report is still built and rendered against the earlier
          // mark.
          p.Reporter().MarkReported();
          return true;
        }),
    Row::Row<Expect>(
        "expect",
        [](KRVHostReader& r, Object&, const json& v, Expect& s) {
          Object e(r, v);
          if (!e.Valid()) return false;
          if (v.empty()) return r.Fail(v, "expected at least one part of the report to compare");
          // Points into the script's document and copies nothing, so the document has to outlive
          // the step; KRVHostScript holds it together with its steps.
          s._pExpected = &v;
          return true;
        },
        CheckExpectation, Expectation),
    Row::Row<Ask>("ask", KRVHostReadAsk, KRVHostCheckAsk, KRVHostDoAsk),
    Row::Row<ErrorEvent>("errorEvent", ReadErrorEvent, nullptr, DoErrorEvent),
    Row::Row<BarClick>("barClick", ReadBarClick, nullptr, DoBarClick),
    Row::Row<FilterModified>("filterModified", ReadFilterModified, nullptr, DoFilterModified),
};

}  // namespace

// The table is built when this unit's globals are initialized, so it must not be asked for from
// the initializer of a global elsewhere.
const std::vector<KRVHostStepRow>& KRVHostStepRow::All() {
  return kSteps;
}

// Compares whole keywords, case included, one row after the other. The pointer stays valid for the
// rest of the program's run because the table is const and never grows.
const KRVHostStepRow* KRVHostStepRow::Find(std::string_view keyword) {
  for (const KRVHostStepRow& row : All())
    if (keyword == row._Keyword) return &row;
  return nullptr;
}

// Gives the keywords in table order, as fresh strings that the caller owns.
std::vector<std::string> KRVHostStepRow::Keywords() {
  std::vector<std::string> keywords;
  for (const KRVHostStepRow& row : All()) keywords.emplace_back(row._Keyword);
  return keywords;
}

// Needs _pRow to be set. The keyword is also the key that holds the action's value, so a "click"
// step gives what stands under "click".
const nlohmann::json& KRVHostStep::Value() const {
  return At(_pRow->_Keyword);
}

// Falls back to the whole step when the key is absent, so an error always has a place to point to.
// A caller that needs the member itself cannot tell the two cases apart.
const nlohmann::json& KRVHostStep::At(const char* key) const {
  const json* member = KRVHostMember(*_pAt, key);
  return member ? *member : *_pAt;
}
