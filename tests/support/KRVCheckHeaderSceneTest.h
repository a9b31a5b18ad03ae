/*
 * Gives tests a ready scene in which to create a header check controller, change the editor's
 * selection and read back the effect. SetUp creates no controller: a test calls MakeHeader with a
 * workshop, then SelectFlatness, and compares Runs and Highlighted. The selection and the
 * highlight both go through the editor of the scene that the base fixture owns.
 */
#pragma once

#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVCSO.h"
#include "KRVDfuHeaderCheckCSO.h"
#include "KRVDisplaySceneTest.h"
#include "KRVFrmContext.h"
#include "KRVFrmLayout.h"
#include "KRVSettingRepository.h"
#include "KRVTPSCommandCSO.h"

// A part with a flatness on a plane, a window in a layout and the workbench "PrtWks" switched
// on for cross-highlighting. Each run of the selection controller removes the window's
// sectioning once: the journal counts the runs.
class KRVDfuHeaderCheckCSOTest : public KRVDisplaySceneTest {
 protected:
  static constexpr const char* kFlatness = "Root/Part1/Set.1/Flatness.1";

  void SetUp() override {
    KRVDisplaySceneTest::SetUp();
    // The key ends in the workbench name passed to SetWorkbench below, so the two strings have to
    // change together.
    KRVSettingRepository::Create("KRVDfuCheckHeaderWkb").WriteSetting("CheckCSO_PrtWks", 1);
    KRVFrmContext::SetWorkbench("PrtWks");
    KRVStandInScene& s = Scene();
    s.AddProduct("", "Root");
    s.AddPart("Root", "Part1");
    s.AddSet("Root/Part1", "Set.1");
    s.AddGeometry("Root/Part1/Set.1", "Plane.1");
    s.AddTolerance("Root/Part1/Set.1", "Flatness.1", 0.1);
    s.AddTTRS(kFlatness, "TTRS.1", {"Root/Part1/Set.1/Plane.1"});
    _pViewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
    _pWindow = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", _pViewer.get(), nullptr));
    _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
    _pLayout->AddWindow(_pWindow);
    KRVFrmLayout::SetCurrentLayout(_pLayout);
    // Drops what building the scene recorded, so that Runs counts from zero.
    KRVJournal::Clear();
  }
  void TearDown() override {
    // The handles are emptied here because the base TearDown counts live objects, and members are
    // destroyed only after it has run.
    _pHeader = nullptr;
    KRVTPSCommandCSO::RemoveCommandCSO();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pLayout = nullptr;
    _pWindow = nullptr;
    _pViewer = nullptr;
    KRVDisplaySceneTest::TearDown();
  }

  void MakeHeader(const char* workshop) {
    _pHeader = KRVVar<KRVDfuHeaderCheckCSO>::Adopt(new KRVDfuHeaderCheckCSO(workshop, 0));
  }
  void SelectFlatness() {
    Scene().Editor()->GetCSO()->SetElements(
        {KRVBaseUnknown_var(Scene().MakePath(kFlatness).get())});
  }
  static size_t Runs() { return Journal({"RemoveFilterAndClipping"}).size(); }
  std::vector<std::string> Highlighted() {
    std::vector<std::string> names;
    // Order and duplicates are kept, so an element highlighted twice gives its leaf's name twice.
    for (const KRVBaseUnknown_var& element : Scene().Editor()->GetHSO()->Elements())
      names.push_back(KRVStandInScene::NameOf(KRVPathElement_var(element)->GetLeaf()));
    return names;
  }

  KRVVar<KRVDfuHeaderCheckCSO> _pHeader;
  KRVVar<KRV3DViewer> _pViewer;
  KRVFrmWindow_var _pWindow;
  KRVFrmLayout_var _pLayout;
};
