#pragma once

#include <vector>

#include "KRVDisplaySceneTest.h"
#include "KRVFrmLayout.h"
#include "KRVFrmWindow.h"
#include "KRVVizViewer.h"

// A stand-in scene with a layout of two windows on its editor, over the viewers "Viewer.1" and
// "Viewer.2", the first current. A fixture opens the layout once its scene is built and closes
// it before the scene goes.
class KRVTwoWindowSceneTest : public KRVDisplaySceneTest {
 protected:
  // Makes the two windows and the layout current.
  void OpenTwoWindows() {
    _pLayout = KRVVar<KRVFrmLayout>::Adopt(new KRVFrmLayout);
    for (const char* name : {"Viewer.1", "Viewer.2"}) {
      auto viz = KRVVizViewer_var::Adopt(new KRVVizViewer(name));
      auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow(name, viz.get(), Scene().Editor()));
      _pLayout->AddWindow(window.get());
      _Windows.push_back(window);
    }
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
  }
  // No layout is current any more; the windows and the layout go.
  void CloseTwoWindows() {
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _Windows.clear();
    _pLayout = nullptr;
  }

  KRVVar<KRVFrmLayout> _pLayout;
  std::vector<KRVFrmWindow_var> _Windows;
};
