/*
 * Builds a small annotated part, a window on it and the texts a filter dialog reads, then offers
 * helpers that turn dialog and scene state into strings to compare. SetUp goes from the scene to
 * the layout and then to the catalogs, whose entries match the type names given to the
 * annotations. A test acts on the dialog or command and reads the result through Lines,
 * LastBoxText or Shown. TearDown clears the shared managers, filters and current layout before the
 * base fixture counts live objects.
 */
#pragma once

#include <string>
#include <vector>

#include "KRVApplicationFrame.h"
#include "KRVDisplaySceneTest.h"
#include "KRVDlgCombo.h"
#include "KRVDlgResources.h"
#include "KRVDlgScreen.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmLayout.h"
#include "KRVFrmNavigGraphicWindow.h"
#include "KRVMsgCatalog.h"
#include "KRVRscCatalog.h"
#include "KRVSettingRepository.h"
#include "KRVTPSFilter.h"
#include "KRVTPSUpdateManager.h"
#include "KRVTPSViewsManager.h"

// A session for the filter dialog and command. Part ("Part1") holds Set.1 with Flatness.1
// (sub-type "Flatness", type "Form"), Dim.1 ("Dimension", "Size"), Text.1 ("Text", "Note"), the
// view View.1 of Flatness.1 and the capture Capture.1 of Dim.1. The layout has one window over
// the editor. The dialog's texts and the catalogs that order and describe are filled.
class KRVFilterSceneTest : public KRVDisplaySceneTest {
 protected:
  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    KRVStandInScene& s = Scene();
    s.AddPart("", "Part");
    s.AddSet("Part", "Set.1");
    Named(s.AddTolerance("Part/Set.1", "Flatness.1", 0.5), "Flatness", "Form");
    Named(s.AddDimension("Part/Set.1", "Dim.1", 10.0, 10.25), "Dimension", "Size");
    Named(s.AddAnnotation("Part/Set.1", "Text.1"), "Text", "Note");
    s.AddView("Part/Set.1", "View.1", {"Part/Set.1/Flatness.1"});
    s.AddCapture("Part/Set.1", "Capture.1", {"Part/Set.1/Dim.1"});
    // The alias differs from the scene name for the part alone: the path stays "Part" while its
    // alias text is "Part1", so a test can tell which of the two was used.
    for (auto [path, alias] : {std::pair{"Part", "Part1"},
                               {"Part/Set.1/View.1", "View.1"},
                               {"Part/Set.1/Capture.1", "Capture.1"}}) {
      Object(path)->AddFacet("KRVIAlias");
      Object(path)->SetText("Alias", alias);
    }
    s.SetUIActivePath("Part");

    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    _pViewer = KRVVizViewer_var::Adopt(new KRVVizViewer("Main"));
    _pWindow =
        KRVFrmWindow_var::Adopt(new KRVFrmNavigGraphicWindow("Window", _pViewer.get(), s.Editor()));
    _pLayout->AddWindow(_pWindow.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
    KRVSettingRepository::Create("KRVTPSEditorVisu");

    // These two texts go to the dialog resources and the next group to the message catalog, both
    // under "KRVTPSWndFilter". A text put in the other store would not be found by the same
    // lookup.
    for (auto [key, text] : {std::pair{"_FrameGlobal._ComboFilterDetail.NotAvailable", "(none)"},
                             {"NoTolerance", "(no annotation)"}})
      KRVDlgResources::Set("KRVTPSWndFilter", key, text);
    for (auto [key, text] : {std::pair{"NoCurrentFilter", "No filter"},
                             {"LblCurrentFilter", "Filter: "},
                             {"LblTotalTPSinSession", "Annotations: "},
                             {"LblTPSFiltered", "Shown: "},
                             {"LblDefaultTPSSep", ", default tolerances: "},
                             {"LblDefaultTPS", "."},
                             {"Title", "Filter"},
                             {"_FrameGlobal._EditorCurrentFilter.Tous", "All"},
                             {"_FrameGlobal._EditorCurrentFilter.Type", "Sub-type"},
                             {"_FrameGlobal._EditorCurrentFilter.Supertype", "Type"},
                             {"_FrameGlobal._EditorCurrentFilter.Valeur", "Value"}})
      KRVMsgCatalog::SetMessage("KRVTPSWndFilter", key, text);
    // The spaces, the newline and the tab around the keys exercise trimming: the keys meant are
    // T1, T2 and T3, as in the messages below. The supertype list has no such blanks.
    KRVRscCatalog::SetResource("KRVTPSLightBase", "KRVTPS.type", " T1,\n\tT2, T3 ");
    KRVRscCatalog::SetResource("KRVTPSLightBase", "KRVTPS.supertype", "S1,S2,S3");
    // The texts equal the names set through Named: T1 and S1 give "Flatness" and "Form", the pair
    // Flatness.1 carries. Changing one side alone breaks the match.
    for (auto [key, text] : {std::pair{"T1", "Flatness"},
                             {"T2", "Dimension"},
                             {"T3", "Text"},
                             {"S1", "Form"},
                             {"S2", "Size"},
                             {"S3", "Note"}})
      KRVMsgCatalog::SetMessage("KRVTPSLightBase", key, text);
  }
  void TearDown() override {
    // Pending destructions run first, while the layout, window and viewer are still held. Whatever
    // stayed alive past this method would count as a leak in the base TearDown.
    KRVFrmDelayedDestruction::Run();
    KRVTPSViewsManager::DeleteViewsManager();
    KRVTPSUpdateManager::RemoveUpdateManager();
    KRVTPSFilter::DeleteAllFilters();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pWindow = nullptr;
    _pViewer = nullptr;
    _pLayout = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  // Returns the annotation it was given, so a call can wrap the scene's Add call directly.
  static KRVStandInObject* Named(KRVStandInObject* annotation, const char* type,
                                 const char* superType) {
    annotation->SetText("TypeName", type);
    annotation->SetText("SuperTypeName", superType);
    return annotation;
  }
  // The lines of a list, the selected one marked "> ".
  static std::vector<std::string> Lines(const KRVDlgLineList* list) {
    std::vector<std::string> lines;
    // With two lines "All" and "Value" and index 1 selected, the result is "  All" and "> Value".
    // Both prefixes are two characters wide, and a selection index outside the list marks no line.
    for (int i = 0; i < list->GetLineCount(); ++i)
      lines.push_back((i == list->GetSelect() ? "> " : "  ") + list->GetLine(i).Std());
    return lines;
  }
  static KRVDlgCombo* Combo(KRVDialog* dialog, const char* name) {
    // The cast is unchecked, so the name must be that of a combo.
    return static_cast<KRVDlgCombo*>(dialog->GetChildByName(name));
  }
  // The text of the last blocking box shown.
  static std::string LastBoxText() {
    const auto& boxes = KRVDlgScreen::BlockedBoxes();
    // An empty string means that no box was shown or that the last one had no text.
    return boxes.empty() ? std::string() : boxes.back()._Text;
  }
  // The names of the annotations of Set.1 that are shown, in set order.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    // Only an attribute of 1 counts as hidden. With Dim.1 at 1 and the others at 0, the result is
    // "Flatness.1", "Text.1"; the view and the capture are not looked at.
    for (const char* name : {"Flatness.1", "Dim.1", "Text.1"})
      if (Object(std::string("Part/Set.1/") + name)->ShowAttr() != 1) names.push_back(name);
    return names;
  }

  KRVFrmLayout_var _pLayout;
  KRVVizViewer_var _pViewer;
  KRVFrmWindow_var _pWindow;
};
