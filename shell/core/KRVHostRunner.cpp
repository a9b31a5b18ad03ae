#include "KRVHostRunner.h"

#include <algorithm>
#include <ostream>

#include "KRVApplication.h"
#include "KRVCommandDictionary.h"
#include "KRVDlgCheckButton.h"
#include "KRVDlgLineList.h"
#include "KRVDlgPushButton.h"
#include "KRVDlgRadioButton.h"
#include "KRVDlgScreen.h"
#include "KRVEnvironment.h"
#include "KRVFrmContext.h"
#include "KRVHostReport.h"
#include "KRVHostSceneReader.h"
#include "KRVHostSession.h"
#include "KRVSettingRepository.h"

namespace {

using Kind = KRVHostStep::Kind;
using json = nlohmann::json;

int g_FactoryArgument = 1;

class Player {
 public:
  Player(const KRVHostScript& script, KRVHostSession& session, const KRVHostRunOptions& options,
         std::ostream& out, std::ostream& err)
      : _Script(script),
        _Session(session),
        _Options(options),
        _Out(out),
        _Err(err),
        _Reporter(session) {}

  // Every step is possible in this session; false with an error on the first that is not.
  bool Check(KRVHostError& error) {
    for (const KRVHostStep& step : _Script._Steps) {
      switch (step._Kind) {
        case Kind::Select:
        case Kind::Preselect:
        case Kind::Pick:
          for (size_t i = 0; i < step._Paths.size(); ++i)
            if (!_Session.MakePath(step._Paths[i])) {
              std::string at = KRVHostPointer(step._Pointer, KRVHostStepKeyword(step._Kind));
              if (step._Kind == Kind::Select && step._Paths.size() > 1) at = KRVHostPointer(at, i);
              return Fail(error, step, at, _Session.DescribeMissing(step._Paths[i]));
            }
          break;
        case Kind::Start:
          if (!_Options._LibraryPath.empty() && !KRVCommandDictionary::Find(step._Name))
            return Fail(error, step, KRVHostPointer(step._Pointer, "start"),
                        "no command class \"" + step._Name + "\" is registered (registered: " +
                            KRVHostJoin(KRVCommandDictionary::Names()) + ")");
          break;
        case Kind::Click:
          if (!_Session.FindHeader(step._Name))
            return Fail(error, step, KRVHostPointer(step._Pointer, "click"),
                        "no command header \"" + step._Name + "\" in the scene (headers: " +
                            KRVHostJoin(_Session.HeaderNames()) + ")");
          break;
        case Kind::Editor:
          if (!_Session.HasEditor(step._Name))
            return Fail(error, step, KRVHostPointer(step._Pointer, "editor"),
                        "no editor \"" + step._Name + "\" in the scene (editors: " +
                            KRVHostJoin(_Session.EditorNames()) + ")");
          break;
        case Kind::Expect: {
          const auto& parts = KRVHostReporter::Parts();
          for (auto it = step._Expected.begin(); it != step._Expected.end(); ++it)
            if (std::find(parts.begin(), parts.end(), it.key()) == parts.end())
              return Fail(
                  error, step, KRVHostPointer(KRVHostPointer(step._Pointer, "expect"), it.key()),
                  "unknown report part \"" + it.key() + "\" (parts: " + KRVHostJoin(parts) + ")");
          // Steps neither make nor remove objects: an expected object must be in the model.
          const json* objects =
              step._Expected.contains("objects") ? &step._Expected["objects"] : nullptr;
          if (objects && objects->is_object())
            for (auto it = objects->begin(); it != objects->end(); ++it)
              if (!_Session.Scene().Find(it.key()))
                return Fail(error, step,
                            KRVHostPointer(
                                KRVHostPointer(KRVHostPointer(step._Pointer, "expect"), "objects"),
                                it.key()),
                            _Session.DescribeMissing(it.key()));
          break;
        }
        default:
          break;
      }
    }
    return true;
  }

  // Plays every step; KRVHostExitBadInput with `error` set when one cannot be done.
  int Play(KRVHostError& error) {
    for (const KRVHostStep& step : _Script._Steps) {
      if (!Do(step, error)) return KRVHostExitBadInput;
      // The end of the user's interaction: a command that finished meanwhile (from a dialog
      // button, a time-out) has ended, and what was handed to the delayed destruction goes.
      _Session.Commands().EndInteraction();
    }
    if (!_Options._Json) {
      _Out << "Played " << _Script._Steps.size() << " step"
           << (_Script._Steps.size() == 1 ? "" : "s") << ": " << _Reports << " report"
           << (_Reports == 1 ? "" : "s") << ", " << _Expectations << " expectation"
           << (_Expectations == 1 ? "" : "s") << ", " << _Failures << " failed.\n";
    }
    return _Failures ? KRVHostExitExpectationFailed : KRVHostExitSuccess;
  }

 private:
  bool Fail(KRVHostError& error, const KRVHostStep& step, const std::string& pointer,
            const std::string& message) const {
    error = KRVHostErrorAt(_Script._pDocument.get(), step._File, pointer, message);
    return false;
  }

  bool Do(const KRVHostStep& step, KRVHostError& error) {
    const std::string at = KRVHostPointer(step._Pointer, KRVHostStepKeyword(step._Kind));
    KRVFrmEditor* editor = KRVFrmEditor::GetCurrentEditor();
    switch (step._Kind) {
      case Kind::Select: {
        std::vector<KRVBaseUnknown_var> paths;
        for (const std::string& path : step._Paths)
          paths.emplace_back(_Session.MakePath(path).get());
        if (!editor) return Fail(error, step, at, "no editor is current");
        editor->GetCSO()->SetElements(paths);
        return true;
      }
      case Kind::Preselect:
        if (!editor) return Fail(error, step, at, "no editor is current");
        editor->GetPSO()->Empty();
        if (!step._Paths.empty())
          editor->GetPSO()->AddElement(_Session.MakePath(step._Paths.front()).get());
        return true;
      case Kind::Start:
      case Kind::Click: {
        HRESULT hr = step._Kind == Kind::Start
                         ? _Session.Commands().StartCommand(
                               step._Name, step._Argument ? &g_FactoryArgument : nullptr)
                         : _Session.FindHeader(step._Name)->StartCommand();
        if (SUCCEEDED(hr)) return true;
        return Fail(error, step, at,
                    std::string("the command could not be started: ") +
                        (hr == E_FAIL          ? "its class is not registered"
                         : hr == E_OUTOFMEMORY ? "its factory gave nothing"
                         : hr == E_NOINTERFACE ? "its factory gave no command"
                                               : "the host refused it"));
      }
      case Kind::Pick: {
        HRESULT hr = _Session.Commands().Pick(_Session.MakePath(step._Paths.front()).get());
        if (hr == E_FAIL)
          return Fail(error, step, at,
                      _Session.Commands().GetRunningCommand()
                          ? "the running command waits for no pick"
                          : "no command runs, so nothing waits for a pick");
        return true;  // S_FALSE: the agents refused it, which the journal shows
      }
      case Kind::Press:
        return Press(step, error);
      case Kind::Choose:
        return Choose(step, error);
      case Kind::Advance:
        KRVApplication::Advance(step._Milliseconds);
        return true;
      case Kind::Pointer: {
        KRVFrmLayout* layout = KRVFrmLayout::GetCurrentLayout();
        KRVFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
        if (!window || !window->GetViewer())
          return Fail(error, step, at, "no current window has a viewer");
        window->GetViewer()->SetMousePosition(step._X, step._Y);
        return true;
      }
      case Kind::Setting: {
        KRVSettingRepository& repository = step._Preference
                                               ? KRVSysPreferenceRepository::Create(step._Name)
                                               : KRVSettingRepository::Create(step._Name);
        std::visit([&](const auto& v) { repository.WriteSetting(step._Control.c_str(), v); },
                   step._Value);
        return true;
      }
      case Kind::Environment:
        for (const auto& [name, value] : step._Variables) {
          if (value)
            KRVEnvironment::Set(name, *value);
          else
            KRVEnvironment::Unset(name);
        }
        return true;
      case Kind::Workbench:
        KRVFrmContext::SetWorkbench(step._Name);
        return true;
      case Kind::Workshop:
        KRVFrmContext::SetWorkshop(step._Name);
        return true;
      case Kind::Editor:
        _Session.SwitchEditor(step._Name);
        return true;
      case Kind::Report: {
        json report = _Reporter.Snapshot(step._Name, step._Pointer);
        ++_Reports;
        if (_Options._Json)
          _Out << report.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
        else
          _Out << KRVHostReporter::RenderText(report, _Reports) << "\n";
        _Reporter.MarkReported();
        return true;
      }
      case Kind::Expect: {
        ++_Expectations;
        json report = _Reporter.Snapshot("", step._Pointer);
        std::vector<KRVHostMismatch> mismatches;
        if (KRVHostMatch(step._Expected, report, "", mismatches)) return true;
        ++_Failures;
        KRVHostError where =
            KRVHostErrorAt(_Script._pDocument.get(), step._File, at, "expectation failed");
        _Err << "krvhost: " << where.Format() << "\n";
        for (const KRVHostMismatch& m : mismatches)
          _Err << "  " << m._Where << "\n    expected: " << m._Expected
               << "\n    actual:   " << m._Actual << "\n";
        return true;
      }
    }
    return true;
  }

  KRVDialog* ShownDialog(const KRVHostStep& step, KRVHostError& error) {
    KRVDialog* dialog = KRVDlgScreen::FindShown(step._Name);
    if (dialog) return dialog;
    std::vector<std::string> shown;
    for (KRVDialog* d : KRVDlgScreen::Shown()) shown.push_back(d->GetName());
    Fail(error, step, KRVHostPointer(step._Pointer, "dialog"),
         "no dialog \"" + step._Name + "\" is shown (shown: " + KRVHostJoin(shown) + ")");
    return nullptr;
  }

  bool Press(const KRVHostStep& step, KRVHostError& error) {
    KRVDialog* dialog = ShownDialog(step, error);
    if (!dialog) return false;
    const std::string at = KRVHostPointer(step._Pointer, "press");
    static const std::pair<const char*, KRVDialog::Notification> kStandard[] = {
        {"OK", KRVDialog::Notification::OK},
        {"Apply", KRVDialog::Notification::Apply},
        {"Cancel", KRVDialog::Notification::Cancel},
        {"Close", KRVDialog::Notification::Close}};
    for (const auto& [name, notification] : kStandard)
      if (step._Control == name) {
        dialog->Send(notification);
        return true;
      }
    KRVDialog* control = dialog->GetChildByName(step._Control);
    if (!control)
      return Fail(error, step, at,
                  "the dialog \"" + step._Name + "\" has no button \"" + step._Control +
                      "\" (press OK, Apply, Cancel, Close or one of its push buttons)");
    if (!control->IsSensitive())
      return Fail(error, step, at, "the button \"" + step._Control + "\" cannot be pressed now");
    if (control->IsAKindOf("KRVDlgRadioButton"))
      static_cast<KRVDlgRadioButton*>(control)->Check();
    else if (control->IsAKindOf("KRVDlgCheckButton"))
      static_cast<KRVDlgCheckButton*>(control)->Toggle();
    else if (control->IsAKindOf("KRVDlgPushButton"))
      control->Send(KRVDialog::Notification::Activate);
    else
      return Fail(error, step, at,
                  "\"" + step._Control + "\" is a " + control->ClassName() + ", not a button");
    return true;
  }

  bool Choose(const KRVHostStep& step, KRVHostError& error) {
    KRVDialog* dialog = ShownDialog(step, error);
    if (!dialog) return false;
    KRVDialog* control = dialog->GetChildByName(step._Control);
    KRVDlgLineList_var list(control);
    if (!list)
      return Fail(error, step, KRVHostPointer(step._Pointer, "list"),
                  "the dialog \"" + step._Name + "\" has no list \"" + step._Control + "\"");
    if (!list->IsSensitive())
      return Fail(error, step, KRVHostPointer(step._Pointer, "list"),
                  "the list \"" + step._Control + "\" cannot be used now");
    int line = -1;
    if (step._Line) {
      line = static_cast<int>(*step._Line);
    } else {
      for (int i = 0; i < list->GetLineCount() && line < 0; ++i)
        if (list->GetLine(i).Std() == step._LineText) line = i;
    }
    if (line < 0 || line >= list->GetLineCount()) {
      std::vector<std::string> lines;
      for (int i = 0; i < list->GetLineCount(); ++i) lines.push_back(list->GetLine(i).Std());
      return Fail(error, step, KRVHostPointer(step._Pointer, "choose"),
                  "the list \"" + step._Control +
                      "\" has no such line (lines: " + KRVHostJoin(lines) + ")");
    }
    list->Choose(line);
    return true;
  }

  const KRVHostScript& _Script;
  KRVHostSession& _Session;
  const KRVHostRunOptions& _Options;
  std::ostream& _Out;
  std::ostream& _Err;
  KRVHostReporter _Reporter;
  int _Reports = 0, _Expectations = 0, _Failures = 0;
};

int Report(std::ostream& err, const KRVHostError& error) {
  err << "krvhost: " << error.Format() << "\n";
  return KRVHostExitBadInput;
}

}  // namespace

int KRVHostPlay(const KRVHostScene& scene, const KRVHostRunOptions& options, std::ostream& out,
                std::ostream& err) {
  KRVHostError error;
  KRVHostSession session;
  if (!session.Build(scene, options._LibraryPath, error)) return Report(err, error);
  Player player(scene._Script, session, options, out, err);
  if (!player.Check(error)) return Report(err, error);
  int status = player.Play(error);
  if (status == KRVHostExitBadInput) return Report(err, error);
  return status;
}

int KRVHostRunText(std::string_view sceneText, const std::string& sceneFile,
                   const std::string* scriptText, const std::string& scriptFile,
                   const KRVHostRunOptions& options, std::ostream& out, std::ostream& err) {
  KRVHostError error;
  KRVHostScene scene;
  if (!KRVHostSceneReader::ReadScene(sceneText, sceneFile, scene, error)) return Report(err, error);
  if (scriptText) {
    KRVHostScript script;
    if (!KRVHostSceneReader::ReadScript(*scriptText, scriptFile, script, error))
      return Report(err, error);
    scene._Script = std::move(script);
  }
  return KRVHostPlay(scene, options, out, err);
}
