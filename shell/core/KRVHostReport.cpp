/*
 * Takes a picture of the session as JSON, renders such a picture as text and compares one with an
 * expected value. Snapshot runs the builders of PartTable and files each result under its part's
 * name, while RenderText and KRVHostMatch work on the JSON alone and never touch the session. Logs
 * such as the journal and the diagnostics are cut by marks: a builder shows the entries from its
 * mark on, and MarkReported moves the marks to the present ends. A caller therefore takes its
 * snapshots before it calls MarkReported, or the new entries are missing from them.
 */
#include "KRVHostReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "KRV3DBagRep.h"
#include "KRV3DViewer.h"
#include "KRVApplication.h"
#include "KRVBarView.h"
#include "KRVCommand.h"
#include "KRVContextualHelpHeader.h"
#include "KRVDfuHeaderCheckPreference.h"
#include "KRVDialog.h"
#include "KRVDlgScreen.h"
#include "KRVFrmContext.h"
#include "KRVFrmLayout.h"
#include "KRVFrmUndoStack.h"
#include "KRVHostAttribute.h"
#include "KRVHostCurrentWindow.h"
#include "KRVHostFilterState.h"
#include "KRVHostJson.h"
#include "KRVHostReviewDescription.h"
#include "KRVHostSession.h"
#include "KRVISYPIntrospectable.h"
#include "KRVJournal.h"
#include "KRVPLMModelerEventFilter.h"
#include "KRVPLMModelerEventProvider.h"
#include "KRVSYPStackItems.h"
#include "KRVStandInHuxTooltipDisplay.h"
#include "KRVStateCommand.h"
#include "KRVSysLog.h"
#include "KRVVidFraDialogBox.h"

namespace {

using json = nlohmann::json;

json Vector(const KRV3DViewpoint::Vector& v) {
  return json::array({v[0], v[1], v[2]});
}

// A null set, as when no editor is current, gives an empty array and not null. The selection parts
// thus stay arrays, which RenderText loops over and "$length" or "$includes" in an expectation
// need.
json Paths(const KRVHostSession& session, const KRVSO* set) {
  json paths = json::array();
  if (!set) return paths;
  for (const KRVBaseUnknown_var& element : set->Elements())
    paths.push_back(session.NameOf(element.get()));
  return paths;
}

// Flattens the tree below a dialog into one list, without the dialog itself and without the depth.
// A control is pushed before the call for its own children, so a frame A that holds B, followed by
// C, gives A, B, C.
void Controls(const KRVDialog& dialog, json& controls) {
  for (const KRVDialog_var& child : dialog.GetChildren()) {
    json control = {{"name", child->GetName()},
                    {"kind", child->ClassName()},
                    {"texts", child->GetTexts()},
                    {"sensitive", child->IsSensitive()}};
    // The key is absent, not null, when there is no short help, so an expectation that names it
    // reports a missing entry.
    if (!child->GetShortHelp().IsNull()) control["shortHelp"] = child->GetShortHelp().Std();
    controls.push_back(std::move(control));
    Controls(*child, controls);
  }
}

}  // namespace

// Pairs a part's name with the member function that builds it. Snapshot and Parts both walk this
// table, so one new row makes a part both built and listed. RenderText names its parts itself: one
// it does not mention, such as "undo", appears in the JSON but not in the text.
const std::vector<KRVHostReporter::Part>& KRVHostReporter::PartTable() {
  // "report", "step" and "clock" are the snapshot's own.
  static const std::vector<Part> parts = {
      {"frame", &KRVHostReporter::Frame},
      {"objects", &KRVHostReporter::Objects},
      {"cso", &KRVHostReporter::CSO},
      {"hso", &KRVHostReporter::HSO},
      {"pso", &KRVHostReporter::PSO},
      {"command", &KRVHostReporter::Command},
      {"dialogs", &KRVHostReporter::Dialogs},
      {"notifications", &KRVHostReporter::Notifications},
      {"window", &KRVHostReporter::Window},
      {"diagnostics", &KRVHostReporter::Diagnostics},
      {"journal", &KRVHostReporter::Journal},
      {"openedLinks", &KRVHostReporter::OpenedLinks},
      {"answers", &KRVHostReporter::Answers},
      {"undo", &KRVHostReporter::Undo},
      {"shortHelp", &KRVHostReporter::ShortHelp},
      {"immersiveTooltip", &KRVHostReporter::ImmersiveTooltip},
      {"viewerHooks", &KRVHostReporter::ViewerHooks},
      {"checkHeaders", &KRVHostReporter::CheckHeaders},
      {"tooltips", &KRVHostReporter::Tooltips},
      {"plmListener", &KRVHostReporter::PLMListener},
      {"filters", &KRVHostReporter::Filters},
      {"bubbleBars", &KRVHostReporter::BubbleBars},
  };
  return parts;
}

// The three names written out here are the ones Snapshot tests by hand, so the two places must
// change together.
std::vector<std::string> KRVHostReporter::Parts() {
  std::vector<std::string> names = {"report", "step", "clock"};
  for (const Part& part : PartTable()) names.emplace_back(part._Name);
  return names;
}

// A null `parts` builds everything, while an empty list builds nothing and gives {}. The builder
// of an unwanted part is not called at all, so a narrow snapshot also skips its side effect, such
// as the count kept by Journal.
json KRVHostReporter::Snapshot(const std::string& label, const std::string& step,
                               const std::vector<std::string>* parts) const {
  auto wanted = [&](const char* name) {
    return !parts || std::find(parts->begin(), parts->end(), name) != parts->end();
  };
  json report = json::object();
  if (wanted("report")) report["report"] = label;
  if (wanted("step")) report["step"] = step;
  if (wanted("clock")) report["clock"] = KRVApplication::Now();
  // The table fixes the order of building only: a nlohmann::json object keeps its keys sorted by
  // name, whatever order they are added in.
  for (const Part& part : PartTable())
    if (wanted(part._Name)) report[part._Name] = (this->*part._Build)();
  return report;
}

namespace {

// The windows of the current layout, in order.
std::vector<KRVFrmWindow*> Windows() {
  std::vector<KRVFrmWindow*> windows;
  if (KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout())
    for (const KRVFrmWindow_var& window : layout->GetWindows()) windows.push_back(window.get());
  return windows;
}

}  // namespace

json KRVHostReporter::ShortHelp() const {
  KRVFrmWindow* window = KRVHostCurrentWindow();
  // The window, its viewer and the viewer's help may each be missing. A null at one stage passes
  // through to the next, and the whole part is then reported as null.
  KRVVizViewer* viewer = window ? window->GetViewer() : nullptr;
  KRVRepShortHelp* help = viewer ? viewer->GetShortHelp() : nullptr;
  if (!help) return nullptr;
  return {{"window", window->GetName()},
          {"state", help->GetState()},
          {"text", help->GetShownText().Std()}};
}

json KRVHostReporter::ImmersiveTooltip() const {
  const auto& displays = KRVStandInHuxTooltipDisplay::Displays();
  if (displays.empty()) return nullptr;
  // Only the last display of the list is reported; the ones before it are left out.
  const KRVStandInHuxTooltipDisplay& display = *displays.back();
  // The window is found by comparing display handles, as the display is not asked for a window.
  // The name stays null when no window of the current layout matches, and the last match wins.
  json window = nullptr;
  for (KRVFrmWindow* w : Windows())
    if (w->GetViewer() && w->GetViewer()->GetDisplayHandle() == display.GetDisplayHandle())
      window = w->GetName();
  json links = json::array();
  for (const KRVStandInHuxTooltipDisplay::Link& link : display.ShownLinks())
    links.push_back({{"id", link._Id}, {"text", link._Text}});
  return {{"shown", display.IsShown()},
          {"window", window},
          {"lines", display.ShownLines()},
          {"links", std::move(links)},
          {"initialisations", display.Initializations()},
          {"refreshes", display.Refreshes()},
          {"shows", display.Shows()}};
}

json KRVHostReporter::ViewerHooks() const {
  json hooks = json::object();
  for (KRVFrmWindow* window : Windows()) {
    KRVVizViewer* viewer = window->GetViewer();
    if (!viewer) continue;
    KRVNotificationPublisher& publisher = viewer->GetPublisher();
    // Keyed by window name, so a later window of the same name replaces the entry of an earlier
    // one. Windows without a viewer get no entry.
    hooks[window->GetName()] = {
        {"shortHelp", publisher.CountOf(KRVRepShortHelp::SHORTHELP_PREACTIVATED)},
        {"manipulator", publisher.CountOf(KRVVizViewer::VIEWER_UPDATE_MANIPULATOR)},
        {"destroyed", publisher.CountOf(KRVVizViewer::VIEWER_DESTROYED)}};
  }
  return hooks;
}

json KRVHostReporter::CheckHeaders() const {
  json headers = json::object();
  // A header appears only if it converts to the check header type; the converted handle is tested
  // in the condition, so other headers are passed over.
  for (const std::string& name : _Session.HeaderNames())
    if (KRVDfuHeaderCheckPreference_var check{_Session.FindHeader(name)})
      headers[name] = {{"checked", check->IsChecked()}, {"setting", check->GetStateAttribute()}};
  return headers;
}

json KRVHostReporter::Frame() const {
  // Without a context the two names become empty strings and not null, so Str prints them as
  // nothing between the quotes.
  const KRVFrmContext* context = KRVFrmContext::GetContext();
  return {{"workbench", context ? context->GetWorkbenchName().Std() : ""},
          {"workshop", context ? context->GetWorkshopName().Std() : ""},
          {"editor", _Session.CurrentEditorName()}};
}

json KRVHostReporter::Objects() const {
  // What each object shows comes from the attribute rows that report state.
  static const std::vector<const KRVHostAttribute*> reporting = [] {
    // Collected once, on the first call, and kept for the life of the program. The list holds
    // pointers into the table of All(), so that table must stay in place and unchanged.
    std::vector<const KRVHostAttribute*> rows;
    for (const KRVHostAttribute& attribute : KRVHostAttribute::All())
      if (attribute._Report) rows.push_back(&attribute);
    return rows;
  }();
  json objects = json::object();
  for (const KRVStandInObject_var& object : _Session.Scene().Objects()) {
    json entry = {{"kind", object->IsA()}};
    // The rows write into the same entry one after the other, with "kind" already set, so a row
    // that writes a key already present replaces its value.
    for (const KRVHostAttribute* attribute : reporting) attribute->_Report(*object, entry);
    // The path is the key, so the objects come out sorted by path and not in the order of the
    // scene.
    objects[_Session.Scene().PathOf(object.get())] = std::move(entry);
  }
  return objects;
}

json KRVHostReporter::CSO() const {
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  return Paths(_Session, editor ? editor->GetCSO() : nullptr);
}

json KRVHostReporter::HSO() const {
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  return Paths(_Session, editor ? editor->GetHSO() : nullptr);
}

json KRVHostReporter::PSO() const {
  KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
  return Paths(_Session, editor ? editor->GetPSO() : nullptr);
}

json KRVHostReporter::Command() const {
  KRVCommand* command = _Session.Commands().GetRunningCommand();
  // Both arms are wrapped in json to give the conditional one type. With no running command the
  // value is then a JSON null, which RenderText tests for.
  return {{"running", command ? json(command->GetName().Std()) : json(nullptr)},
          {"waitingForPick", _Session.Commands().IsWaitingForPick()}};
}

json KRVHostReporter::Dialogs() const {
  json dialogs = json::array();
  for (KRVDialog* dialog : KRVDlgScreen::Shown()) {
    json controls = json::array();
    Controls(*dialog, controls);
    dialogs.push_back({{"name", dialog->GetName()},
                       {"kind", dialog->ClassName()},
                       {"title", dialog->GetTitle().Std()},
                       {"texts", dialog->GetTexts()},
                       {"controls", std::move(controls)}});
  }
  return dialogs;
}

json KRVHostReporter::Notifications() const {
  json boxes = json::array();
  const auto& blocked = KRVDlgScreen::BlockedBoxes();
  // Starts at the mark, so only boxes since the last MarkReported are shown: with a mark of 3 and
  // five boxes these are entries 3 and 4, and with a mark of 5 the array is empty.
  for (size_t i = std::min(_BoxesMark, blocked.size()); i < blocked.size(); ++i)
    boxes.push_back(
        {{"name", blocked[i]._Name},
         {"parent", blocked[i]._Parent.empty() ? json(nullptr) : json(blocked[i]._Parent)},
         {"style", blocked[i]._Style},
         {"title", blocked[i]._Title},
         {"text", blocked[i]._Text},
         {"answer", blocked[i]._Answer}});
  return boxes;
}

json KRVHostReporter::Window() const {
  KRVFrmWindow* window = KRVHostCurrentWindow();
  if (!window) return nullptr;
  json w = {{"name", window->GetName()}, {"type", window->IsAKindOf("KRV2DLWindow") ? "2D" : "3D"}};
  KRVVar<KRV3DViewer> viewer(window->GetViewer());
  // The camera and the view mode are either both filled or both null. RenderText relies on this:
  // it tests the camera alone and then reads the view mode as a number.
  if (viewer) {
    const KRV3DViewpoint& camera = viewer->GetMain3DViewpoint();
    w["camera"] = {{"origin", Vector(camera.GetOrigin())},
                   {"sight", Vector(camera.GetSightDirection())},
                   {"up", Vector(camera.GetUpDirection())},
                   {"target", Vector(camera.GetTarget())},
                   {"zoom", camera.GetZoom()},
                   {"angle", camera.GetViewAngle()}};
    w["viewMode"] = viewer->GetViewMode();
  } else {
    w["camera"] = nullptr;
    w["viewMode"] = nullptr;
  }
  // Without a viewer the pointer is reported as (0, 0), so the key still holds the two numbers
  // that RenderText reads without a test.
  int x = 0, y = 0;
  if (window->GetViewer()) window->GetViewer()->GetMousePosition(x, y);
  w["pointer"] = json::array({x, y});
  KRVBaseUnknown* clipping = window->GetAppliedClipping();
  KRVBaseUnknown* filter = window->GetAppliedFilter();
  // The review module's own objects in full; any other by name.
  auto described = [this](KRVBaseUnknown* object) -> json {
    if (!object) return nullptr;
    // Describe gives null for an object it has no description of, and the name is used instead.
    // The result is thus null, a name or a full description, the forms that `named` in RenderText
    // tells apart.
    json full = KRVHostReviewDescription::Describe(object);
    return full.is_null() ? json(_Session.NameOf(object)) : full;
  };
  w["clipping"] = described(clipping);
  w["filter"] = described(filter);
  // The temporary representations the viewer shows (a view's axis and the view).
  json representations = json::array();
  if (KRVVizViewer* shown = window->GetViewer())
    for (const KRVBaseUnknown_var& rep : shown->GetReps()) {
      json entry = {{"kind", rep->ClassName()}};
      // Only a bag gets "content" and "of"; for other representations both keys are absent, and
      // RenderText tests for "content" before it reads either.
      if (KRVVar<KRV3DBagRep> bag(rep); bag) {
        entry["content"] = bag->GetContentName();
        json of = json::array();
        for (const KRVBaseUnknown_var& object : bag->GetContentObjects())
          of.push_back(_Session.NameOf(object.get()));
        entry["of"] = std::move(of);
      }
      representations.push_back(std::move(entry));
    }
  w["representations"] = std::move(representations);
  return w;
}

json KRVHostReporter::Diagnostics() const {
  json diagnostics = json::array();
  const auto& log = KRVSysLog::Entries();
  // The log has its own mark, apart from those of the boxes and the journal. A level other than
  // Abend is reported as "error".
  for (size_t i = std::min(_DiagnosticsMark, log.size()); i < log.size(); ++i)
    diagnostics.push_back({{"level", log[i]._Level == KRVSysLog::Level::Abend ? "abend" : "error"},
                           {"message", log[i]._Message}});
  return diagnostics;
}

json KRVHostReporter::Journal() const {
  json journal = json::array();
  const auto& entries = KRVJournal::Entries();
  for (size_t i = std::min(_JournalMark, entries.size()); i < entries.size(); ++i)
    journal.push_back({{"operation", entries[i]._Operation},
                       {"object", entries[i]._Object},
                       {"arguments", entries[i]._Arguments}});
  // Adds up the entries each time this part is built, so entries rendered in two snapshots before
  // MarkReported count twice.
  _RenderedJournal += journal.size();
  return journal;
}

json KRVHostReporter::Undo() const {
  return KRVFrmUndoStack::Titles();
}

std::string KRVHostBarItemName(const KRVHostSession& session, KRVBaseUnknown* item) {
  // The type test must come before the static_cast, which checks nothing itself. A null item skips
  // the cast and goes to NameOf like an item that is no command.
  if (item && item->IsAKindOf(KRVCommand::MetaObject().ClassName()))
    return static_cast<KRVCommand*>(item)->GetName().Std();
  return session.NameOf(item);
}

json KRVHostReporter::Tooltips() const {
  // Each tooltip box the host keeps, in creation order: its viewer, whether it is visible, where
  // it floats, and what each item of each block of its tooltip shows, read as the style sheet
  // reads it.
  static const char* const kItemProperties[] = {"IsTitleHyperlink",  "TitleVisibility",
                                                "CommentVisibility", "Title",
                                                "LinkTooltip",       "Comment"};
  json boxes = json::array();
  for (const KRVVidFraDialogBox_var& box : KRVVidFraDialogBox::Boxes()) {
    json blocks = json::array();
    // The same helper serves two levels: the stack of the widget holds the blocks, and the stack
    // of a block holds its items.
    for (KRVBaseUnknown* block : KRVSYPStackItems(box->GetApplicativeWidget())) {
      json items = json::array();
      for (KRVBaseUnknown* item : KRVSYPStackItems(block)) {
        json properties = json::object();
        KRVISYPIntrospectable_var introspectable(item);
        for (const char* name : kItemProperties) {
          // A property the item does not give is left out of the object. An integer stays a number
          // and other values become text, so an expectation has to write 1 and not "1" for an
          // integer property.
          KRVSYPValue value;
          if (introspectable && SUCCEEDED(introspectable->GetProperty(name, value)))
            properties[name] = value.Int() ? json(*value.Int()) : json(value.ToText());
        }
        items.push_back(std::move(properties));
      }
      blocks.push_back(std::move(items));
    }
    const KRVVidPoint position = box->GetPosition();
    boxes.push_back({{"viewer", box->GetViewer() ? box->GetViewer()->GetName() : ""},
                     {"title", box->GetProperties().GetTitle()},
                     {"visible", box->IsVisible()},
                     {"position", {position._X, position._Y}},
                     {"blocks", std::move(blocks)}});
  }
  return boxes;
}

json KRVHostReporter::PLMListener() const {
  // The listeners registered with the modeler event register, with the events they want.
  json listeners = json::array();
  // Without an event register the loop is skipped and the part is an empty array, not null.
  if (KRVPLMModelerEventRegister* eventRegister = KRVPLMModelerEventProvider::GetEventRegister())
    for (const KRVIPLMModelerEventListener_var& listener : eventRegister->GetListeners()) {
      KRVPLMModelerEventFilter* filter = listener->GetEventFilter();
      listeners.push_back({{"listener", listener->IsA()},
                           {"filter", filter ? json(filter->Describe()) : json(nullptr)}});
    }
  return listeners;
}

json KRVHostReporter::OpenedLinks() const {
  // What the contextual help opened since the session began, in order.
  return KRVContextualHelpHeader::Opened();
}

json KRVHostReporter::Answers() const {
  // The rest of the list is copied by iterators, so the clamp to the size matters here: it keeps
  // the start within the vector should the list be shorter than the mark.
  const std::vector<json>& answers = _Session.Answers();
  return json(std::vector<json>(
      answers.begin() + static_cast<long>(std::min(_AnswersMark, answers.size())), answers.end()));
}

namespace {

// Keeps a missing list (null) apart from an empty one ([]), which RenderText prints as "none" and
// "(empty)".
json Names(const std::optional<std::vector<std::string>>& names) {
  return names ? json(*names) : json(nullptr);
}

}  // namespace

json KRVHostReporter::Filters() const {
  // The host modules read the library's filters; without them there is nothing to show.
  auto read = reinterpret_cast<void (*)(KRVHostFilterState&)>(
      _Session.Modules().FindSymbol(KRVHostReadFiltersSymbol));
  // The function is found by its symbol name at run time, and the cast alone fixes its signature.
  // The exported function must take one KRVHostFilterState reference and return nothing; the
  // compiler cannot check that the two sides agree.
  if (!read) return nullptr;
  KRVHostFilterState state;
  read(state);
  json registry = nullptr;
  // Null means there is no registry, while a registry without filters gives an empty array. The
  // text says ", no registry" for the first only.
  if (state._Registry) {
    registry = json::array();
    for (const KRVHostFilterState::Filter& f : *state._Registry) {
      json features = json::array();
      for (const KRVBaseUnknown_var& feature : f._Features)
        features.push_back(_Session.NameOf(feature.get()));
      // Guards the lookup in the table of choice names. A choice outside it is reported as its
      // number, so -1 appears as -1 and does not index the table.
      const bool known =
          f._Choice >= 0 && f._Choice < static_cast<int>(std::size(KRVHostFilterChoices));
      registry.push_back(
          {{"name", f._Name},
           {"choice", known ? json(KRVHostFilterChoices[f._Choice]) : json(f._Choice)},
           {"detail", f._Detail},
           {"value", f._Value},
           {"features", std::move(features)},
           {"group", f._Group},
           {"mode", f._Mode},
           {"color", f._Color ? json(*f._Color) : json(nullptr)}});
    }
  }
  return {{"registry", std::move(registry)},
          {"chain", Names(state._Chain)},
          {"committed", Names(state._Committed)},
          {"made", state._Made}};
}

json KRVHostReporter::BubbleBars() const {
  // Reading what a bar shows is no call of the library's, so the journal does not record it.
  KRVJournalQuiet quiet;
  // The quiet guard above stays in scope until the function returns, so it covers the model calls
  // in the loop; it has to stand before them.
  json bars = json::array();
  for (KRVBarView* bar : KRVBarView::LiveViews()) {
    KRVVizViewer* container = bar->GetParentContainer();
    // The anchor and the offset start as null and are replaced only when the model answers. A bar
    // without a model, or one whose model fails, thus still has both keys, with an empty list of
    // items in the first case.
    json entry = {{"name", bar->GetName()},
                  {"visible", bar->GetVisibility() != 0},
                  {"container", container ? json(container->GetName()) : json(nullptr)},
                  {"anchor", nullptr},
                  {"offset", nullptr}};
    json items = json::array();
    if (KRVIBarViewModel* model = bar->GetModel()) {
      KRVMathPointf anchor;
      KRVMathPoint2Df offset;
      if (SUCCEEDED(model->GetBarAnchorPoint(anchor)))
        entry["anchor"] = json::array({anchor.GetX(), anchor.GetY(), anchor.GetZ()});
      if (SUCCEEDED(model->GetBarOffset(offset)))
        entry["offset"] = json::array({offset.GetX(), offset.GetY()});
      KRVListValKRVBaseUnknown_var list;
      model->GetItems(bar, list);
      for (const KRVBaseUnknown_var& item : list) {
        // Declared inside the loop so that each item starts from empty values. The results of the
        // calls below are not tested, and with variables shared by the loop an item could show the
        // texts of the one before.
        int style = 0;
        KRVString icon;
        KRVUnicodeString shortHelp, help;
        model->GetItemStyle(item.get(), style);
        model->GetIconName(item.get(), 0, icon);
        model->GetShortHelp(item.get(), shortHelp);
        model->GetHelp(item.get(), help);
        items.push_back({{"name", KRVHostBarItemName(_Session, item.get())},
                         {"style", style},
                         {"icon", icon.Std()},
                         {"shortHelp", shortHelp.Std()},
                         {"help", help.Std()}});
      }
    }
    entry["items"] = std::move(items);
    bars.push_back(std::move(entry));
  }
  return bars;
}

// Moves the four marks to the present ends of their lists, so the next snapshot shows only what
// comes after. An entry added between a snapshot and this call is in neither that snapshot nor the
// next one. Parts without a mark, such as the opened links, are reported in full each time.
void KRVHostReporter::MarkReported() {
  _AnswersMark = _Session.Answers().size();
  _JournalMark = KRVJournal::Entries().size();
  _DiagnosticsMark = KRVSysLog::Entries().size();
  _BoxesMark = KRVDlgScreen::BlockedBoxes().size();
}

namespace {

// %g keeps six significant digits and drops trailing zeros: 2.50 becomes 2.5 and 1234567 becomes
// 1.23457e+06. The JSON keeps the full value.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A value that is not an array of three gives "?", which covers null. The elements themselves must
// be numbers, as get throws on a string.
std::string Triple(const json& v) {
  if (!v.is_array() || v.size() != 3) return "?";
  return "(" + Number(v[0].get<double>()) + ", " + Number(v[1].get<double>()) + ", " +
         Number(v[2].get<double>()) + ")";
}

// The tail is stripped before the line breaks are replaced, so "a\nb\n" becomes "a b" without a
// blank at the end.
std::string OneLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Text that fills the column gets two blanks, so it cannot run into the next one: with width 4,
// "ab" becomes four characters long and "abcdef" becomes eight.
std::string Pad(const std::string& text, size_t width) {
  return text.size() >= width ? text + "  " : text + std::string(width - text.size(), ' ');
}

// dump would put quotes around a string, so strings are taken as they are. Other values are
// printed as JSON, which makes null the word "null".
std::string Str(const json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// Needs a report that holds the label, step, clock, frame, objects, selection sets, command,
// dialogs, notifications, window, diagnostics and journal, because operator[] on a const json must
// not be given a missing key. The parts from the tooltips to the bubble bars are tested with
// contains first and may be absent. A snapshot restricted to a few parts is therefore no input for
// this method.
std::string KRVHostReporter::RenderText(const json& r, int number) {
  std::ostringstream out;
  out << "== Report " << number;
  if (!Str(r["report"]).empty()) out << " \"" << Str(r["report"]) << "\"";
  out << " (step " << Str(r["step"]) << ", clock " << r["clock"].dump() << " ms)\n";

  const json& frame = r["frame"];
  out << "Frame: editor " << Str(frame["editor"]) << ", workbench \"" << Str(frame["workbench"])
      << "\", workshop \"" << Str(frame["workshop"]) << "\"\n";

  out << "Objects:\n";
  // A first pass finds the longest path, so that the kinds line up in one column: with a longest
  // path of 9 characters, the kinds start 11 characters after the indent.
  size_t width = 0;
  for (auto it = r["objects"].begin(); it != r["objects"].end(); ++it)
    width = std::max(width, it.key().size());
  for (auto it = r["objects"].begin(); it != r["objects"].end(); ++it) {
    const json& o = it.value();
    std::string state;
    if (o.contains("displayEnabled"))
      state += o["displayEnabled"].get<bool>() ? "display enabled" : "display disabled";
    // value() gives false for a missing key, so this needs no contains test. The key is read as a
    // flag, and a false one adds nothing to the text.
    if (o.value("workbenchDisplay", false)) state += ", shown in the workbench";
    if (o.contains("shown")) {
      if (!state.empty()) state += ", ";
      state += o["shown"].get<bool>() ? "shown" : "hidden";
    }
    // A supertype without a type still gets its place: type A with supertype B gives "A (B)", and
    // supertype B alone gives "? (B)".
    if (o.contains("type") || o.contains("supertype"))
      state += ", " + (o.contains("type") ? Str(o["type"]) : std::string("?")) +
               (o.contains("supertype") ? " (" + Str(o["supertype"]) + ")" : std::string());
    out << "  " << Pad(it.key(), width + 2) << Pad(Str(o["kind"]), 28) << state << "\n";
  }

  out << "Selection:\n";
  for (const char* set : {"cso", "hso", "pso"}) {
    std::string upper = set;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    out << "  " << upper << ": ";
    if (r[set].empty()) out << "(empty)";
    for (size_t i = 0; i < r[set].size(); ++i) out << (i ? ", " : "") << Str(r[set][i]);
    out << "\n";
  }

  const json& command = r["command"];
  out << "Command: ";
  if (command["running"].is_null())
    out << "none running\n";
  else
    out << Str(command["running"])
        << (command["waitingForPick"].get<bool>() ? ", waiting for a pick\n" : ", running\n");

  out << "Dialogs:";
  if (r["dialogs"].empty()) out << " none";
  out << "\n";
  for (const json& d : r["dialogs"]) {
    out << "  " << Str(d["name"]) << " (" << Str(d["kind"]) << ")";
    if (!Str(d["title"]).empty()) out << " \"" << Str(d["title"]) << "\"";
    out << "\n";
    // Controls are printed at one indent whatever their depth in the dialog, as the list comes
    // flattened from Controls.
    for (const json& c : d["controls"]) {
      out << "    " << Str(c["name"]) << " (" << Str(c["kind"]) << ")";
      for (const json& t : c["texts"]) out << " | " << OneLine(Str(t));
      out << "\n";
    }
  }
  out << "Notifications:";
  if (r["notifications"].empty()) out << " none";
  out << "\n";
  for (const json& n : r["notifications"]) {
    out << "  " << Str(n["name"]);
    if (!n["parent"].is_null()) out << " (in " << Str(n["parent"]) << ")";
    out << " \"" << Str(n["title"]) << "\": " << OneLine(Str(n["text"])) << " -> "
        << Str(n["answer"]) << "\n";
  }

  const json& w = r["window"];
  out << "Window: ";
  if (w.is_null()) {
    out << "none\n";
  } else {
    out << Str(w["name"]);
    if (w["type"] == "2D") out << " (2D)";
    if (!w["camera"].is_null()) {
      const json& c = w["camera"];
      out << ": camera at " << Triple(c["origin"]) << " looking " << Triple(c["sight"]) << " up "
          << Triple(c["up"]) << ", zoom " << Number(c["zoom"].get<double>()) << ", angle "
          << Number(c["angle"].get<double>());
      char mode[24];
      // %X reads an unsigned int, so the JSON number is converted to exactly that type first. A
      // mode of 26 prints as 0x1A.
      std::snprintf(mode, sizeof mode, "0x%X", w["viewMode"].get<unsigned int>());
      out << "; view mode " << mode;
    }
    auto named = [](const json& applied) -> std::string {
      if (applied.is_null()) return "none";
      return applied.is_object() ? OneLine(applied.dump()) : Str(applied);
    };
    out << "; clipping " << named(w["clipping"]);
    out << "; filter " << named(w["filter"]);
    for (const json& rep : w["representations"]) {
      out << "; shows " << Str(rep["kind"]);
      if (rep.contains("content")) {
        out << " " << Str(rep["content"]);
        for (const json& of : rep["of"]) out << " " << Str(of);
      }
    }
    out << "; pointer (" << w["pointer"][0].dump() << ", " << w["pointer"][1].dump() << ")\n";
  }

  if (r.contains("tooltips") && !r["tooltips"].empty()) {
    out << "Tooltips:\n";
    for (const json& box : r["tooltips"]) {
      out << "  " << Str(box["viewer"]) << ": " << (box["visible"].get<bool>() ? "shown" : "hidden")
          << " at (" << box["position"][0].dump() << ", " << box["position"][1].dump() << ")\n";
      for (const json& block : box["blocks"]) {
        // Joins the items of one block on a single line. An item is its title, followed by its
        // comment if that is not empty, so a block can read [Title Comment | Title].
        std::string items;
        for (const json& item : block)
          items += (items.empty() ? "" : " | ") +
                   OneLine(Str(item["Title"]) +
                           (Str(item["Comment"]).empty() ? "" : " " + Str(item["Comment"])));
        out << "    [" << items << "]\n";
      }
    }
  }
  if (r.contains("plmListener") && !r["plmListener"].empty()) {
    out << "PLM listeners:\n";
    for (const json& listener : r["plmListener"])
      out << "  " << Str(listener["listener"]) << " ("
          << (listener["filter"].is_null() ? "no filter" : Str(listener["filter"])) << ")\n";
  }

  if (r.contains("openedLinks") && !r["openedLinks"].empty()) {
    out << "Opened links:\n";
    for (const json& link : r["openedLinks"]) out << "  " << OneLine(Str(link)) << "\n";
  }

  if (r.contains("answers") && !r["answers"].empty()) {
    out << "Answers:\n";
    for (const json& a : r["answers"]) {
      // An answer names either a class in "of" or an object with its interface. The test for "of"
      // picks the form, since the keys of the other one may be absent: "X of A" or "X of B (C)".
      out << "  " << OneLine(Str(a["ask"])) << " of "
          << OneLine(a.contains("of") ? Str(a["of"])
                                      : Str(a["object"]) + " (" + Str(a["interface"]) + ")")
          << ": " << Str(a["status"]);
      // empty() is true for null, [] and {}, but not for a number or a string, so an answer of 0
      // is printed. The replace handler puts a substitute character where the text is not valid
      // UTF-8; a plain dump would throw and lose the whole report.
      if (!a["answer"].empty())
        out << " " << OneLine(a["answer"].dump(-1, ' ', false, json::error_handler_t::replace));
      out << "\n";
    }
  }

  if (r.contains("filters") && !r["filters"].is_null()) {
    const json& filters = r["filters"];
    out << "Filters: " << filters["made"].dump() << " made";
    if (filters["registry"].is_null()) out << ", no registry";
    out << "\n";
    // A loop over a JSON null runs zero times, so a missing registry needs no branch of its own.
    for (const json& f : filters["registry"]) {
      out << "  " << Str(f["name"]) << " " << Str(f["choice"]);
      if (!Str(f["detail"]).empty()) out << " \"" << OneLine(Str(f["detail"])) << "\"";
      out << ", value " << Number(f["value"].get<double>()) << ", group " << f["group"].dump()
          << ", mode " << f["mode"].dump();
      if (!f["color"].is_null()) out << ", colour " << Triple(f["color"]);
      if (!f["features"].empty()) {
        out << ", features";
        for (const json& feature : f["features"]) out << " " << Str(feature);
      }
      out << "\n";
    }
    for (const auto& [key, title] :
         {std::pair{"chain", "current chain"}, std::pair{"committed", "committed chain"}}) {
      out << "  " << title << ":";
      // The null test has to come first, because empty() is true for a JSON null as well and would
      // print "(empty)" for a chain that does not exist.
      if (filters[key].is_null())
        out << " none";
      else if (filters[key].empty())
        out << " (empty)";
      for (const json& name : filters[key]) out << " " << Str(name);
      out << "\n";
    }
  }

  if (r.contains("bubbleBars") && !r["bubbleBars"].empty()) {
    out << "Bubble bars:\n";
    for (const json& b : r["bubbleBars"]) {
      out << "  " << Str(b["name"]) << (b["visible"].get<bool>() ? " shown" : " hidden") << " in "
          << (b["container"].is_null() ? "no viewer" : Str(b["container"]));
      if (!b["anchor"].is_null()) out << ", anchored at " << Triple(b["anchor"]);
      if (!b["offset"].is_null())
        out << ", offset (" << Number(b["offset"][0].get<double>()) << ", "
            << Number(b["offset"][1].get<double>()) << ")";
      out << "\n";
      for (const json& item : b["items"])
        out << "    " << Str(item["name"]) << " [" << Str(item["icon"]) << "] \""
            << OneLine(Str(item["shortHelp"])) << "\": " << OneLine(Str(item["help"])) << "\n";
    }
  }

  out << "Diagnostics:";
  if (r["diagnostics"].empty()) out << " none";
  out << "\n";
  for (const json& d : r["diagnostics"])
    out << "  [" << Str(d["level"]) << "] " << OneLine(Str(d["message"])) << "\n";

  out << "Journal: " << r["journal"].size() << " call" << (r["journal"].size() == 1 ? "" : "s")
      << "\n";
  for (const json& e : r["journal"]) {
    out << "  " << Pad(Str(e["operation"]), 22) << Str(e["object"]);
    if (!Str(e["arguments"]).empty()) out << "  " << Str(e["arguments"]);
    out << "\n";
  }
  // No line ends in blanks (a name without a state is padded for the column that follows).
  std::string text = out.str(), trimmed;
  // Takes one line per round, from `from` up to the newline at `end`, and gives a last line
  // without a newline one as well.
  for (size_t from = 0; from < text.size();) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    // The search runs back past the start of the line, so a line of blanks finds the newline
    // before it, below `from`. The test then gives a length of zero, where the subtraction would
    // wrap round. For "  ab  " at the start of the text, last is 3 and the length 4, so the indent
    // is kept.
    size_t last = text.find_last_not_of(' ', end == from ? from : end - 1);
    trimmed += text.substr(from, last == std::string::npos || last < from ? 0 : last + 1 - from);
    trimmed += '\n';
    from = end + 1;
  }
  return trimmed;
}

namespace {

// Extends the path shown in a mismatch. A key of letters, digits and underscores is joined by a
// dot, as in frame.editor; another key is quoted and escaped in brackets, as in objects["A/B"], so
// that a dot or slash in it is not taken for a part of the path. At the root a plain key stands
// alone.
std::string Child(const std::string& where, const std::string& key) {
  bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
  if (plain) return where.empty() ? key : where + "." + key;
  return where + "[" + json(key).dump() + "]";
}

std::string Item(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

// Keeps a mismatch readable: a text longer than 400 characters becomes its first 397 and three
// dots. Invalid UTF-8 is replaced, so reporting a difference does not itself throw.
std::string Show(const json& value) {
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > 400) text = text.substr(0, 397) + "...";
  return text;
}

// Numbers are compared as doubles, so 1 matches 1.0. The tolerance is 1e-9 times the larger
// magnitude, but at least 1e-9: near zero it is absolute, and at 1000000 it is 0.001. Other values
// must be equal in type and content, so the string "1" does not match the number 1.
bool Scalar(const json& expected, const json& actual) {
  if (expected.is_number() && actual.is_number()) {
    const double e = expected.get<double>(), a = actual.get<double>();
    return std::fabs(e - a) <= 1e-9 * std::max({1.0, std::fabs(e), std::fabs(a)});
  }
  return expected == actual;
}

// True when `expected` matches `actual`, without recording why not.
bool Matches(const json& expected, const json& actual) {
  std::vector<KRVHostMismatch> ignored;
  return KRVHostMatch(expected, actual, "", ignored);
}

}  // namespace

// Walks both values together and records differences with their paths, going on after one where it
// can. The expected value picks the rule: an object with one operator key tests an array, another
// object asks only for the keys it names, an array needs the same length and matching elements,
// and the rest goes to Scalar. `mismatches` may already hold entries from earlier calls; the
// result compares its size with the size at the start, so only this call counts.
bool KRVHostMatch(const json& expected, const json& actual, const std::string& where,
                  std::vector<KRVHostMismatch>& mismatches) {
  const size_t before = mismatches.size();
  auto differ = [&](std::string expectedText) {
    mismatches.push_back(
        {where.empty() ? "(report)" : where, std::move(expectedText), Show(actual)});
  };
  // An operator counts only as the sole key. An object such as {"$length": 2, "name": "A"} is read
  // as a plain one, and its "$length" is looked up as a key of the report.
  if (expected.is_object() && expected.size() == 1 &&
      (expected.contains("$includes") || expected.contains("$excludes") ||
       expected.contains("$length"))) {
    if (!actual.is_array()) {
      differ("an array, " + Show(expected));
      return false;
    }
    if (expected.contains("$length")) {
      if (!Scalar(expected["$length"], json(actual.size())))
        mismatches.push_back({where, "length " + Show(expected["$length"]),
                              "length " + std::to_string(actual.size()) + ": " + Show(actual)});
    } else if (expected.contains("$includes")) {
      const json& wanted = expected["$includes"];
      // The wanted elements must occur in this order, with gaps allowed. `from` moves past each
      // hit, so one element cannot serve twice. In [1, 2, 3], the wanted [1, 3] is found; [3, 1]
      // fails with "to include 1 after 3", and [1, 1] fails as well.
      size_t from = 0;
      for (size_t i = 0; wanted.is_array() && i < wanted.size(); ++i) {
        size_t found = from;
        while (found < actual.size() && !Matches(wanted[i], actual[found])) ++found;
        if (found == actual.size()) {
          mismatches.push_back({where,
                                "to include " + Show(wanted[i]) +
                                    (i ? " after " + Show(wanted[i - 1]) : std::string()),
                                Show(actual)});
          // Stops at the first miss, because the search for the later elements would start from
          // the place where this one was found.
          break;
        }
        from = found + 1;
      }
      if (!wanted.is_array()) differ("\"$includes\" to hold an array");
    } else {
      // Tries each pair and records a hit at the index of the offending element, such as
      // diagnostics[2]. The unwanted values may be partial: {"level": "abend"} hits an entry of
      // that level whatever its message.
      const json& unwanted = expected["$excludes"];
      for (size_t i = 0; unwanted.is_array() && i < unwanted.size(); ++i)
        for (size_t j = 0; j < actual.size(); ++j)
          if (Matches(unwanted[i], actual[j]))
            mismatches.push_back(
                {Item(where, j), "nothing like " + Show(unwanted[i]), Show(actual[j])});
      if (!unwanted.is_array()) differ("\"$excludes\" to hold an array");
    }
  } else if (expected.is_object()) {
    if (!actual.is_object()) {
      differ(Show(expected));
      return false;
    }
    // Only the expected keys are visited, so further keys in the report do not count as
    // differences. An expectation thus keeps holding when a part gains a key.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      const std::string at = Child(where, it.key());
      if (!actual.contains(it.key())) {
        // Lists up to 12 of the keys that are there, which makes a misspelt key easy to spot. The
        // dots follow only when there are more: 12 keys are listed in full, and the thirteenth
        // becomes "...".
        std::string keys;
        size_t shown = 0;
        for (auto a = actual.begin(); a != actual.end() && shown < 12; ++a, ++shown)
          keys += (keys.empty() ? "" : ", ") + a.key();
        if (actual.size() > shown) keys += ", ...";
        mismatches.push_back({at, Show(it.value()),
                              "nothing: the report has no such entry here (it has: " +
                                  (keys.empty() ? std::string("nothing") : keys) + ")"});
        continue;
      }
      // The nested result is not needed, since whatever the call records raises the count compared
      // at the end.
      KRVHostMatch(it.value(), actual[it.key()], at, mismatches);
    }
  } else if (expected.is_array()) {
    // Different lengths give one mismatch for the whole array. Going on by index would report
    // shifted pairs: [1, 2] against [0, 1, 2] would differ in both places although one element was
    // added.
    if (!actual.is_array() || actual.size() != expected.size()) {
      differ(Show(expected));
      return false;
    }
    for (size_t i = 0; i < expected.size(); ++i)
      KRVHostMatch(expected[i], actual[i], Item(where, i), mismatches);
  } else if (!Scalar(expected, actual)) {
    differ(Show(expected));
  }
  return mismatches.size() == before;
}
