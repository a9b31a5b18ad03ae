#pragma once

#include "KRVApplicationFrame.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmLayout.h"
#include "KRVFrmNavigGraphicWindow.h"
#include "KRVJournal.h"
#include "KRVStandInScene.h"
#include "KRVTPSFilter.h"
#include "KRVTPSUpdateManager.h"

// What the filter benchmarks run in: a scene of `count` annotations built by `build`, a layout
// with one window on its editor, current while the session lives, the current chain made by
// `makeChain` and the update manager. Everything goes with it, what a dialog left too.
struct KRVBenchFilterSession {
  KRVBenchFilterSession(void (*build)(KRVStandInScene&, int), int count, void (*makeChain)()) {
    build(_Scene, count);
    _pWindow =
        KRVFrmWindow_var::Adopt(new KRVFrmNavigGraphicWindow("Window", nullptr, _Scene.Editor()));
    _pLayout->AddWindow(_pWindow.get());
    KRVFrmLayout::SetCurrentLayout(_pLayout.get());
    makeChain();
    _pManager = KRVTPSUpdateManager::CreateUpdateManager();
    KRVJournal::Clear();
  }
  ~KRVBenchFilterSession() {
    KRVTPSUpdateManager::RemoveUpdateManager();
    KRVTPSFilter::DeleteAllFilters();
    KRVFrmDelayedDestruction::Run();
    KRVApplicationFrame::Reset();
    KRVFrmLayout::SetCurrentLayout(nullptr);
    _pWindow = nullptr;
    _pLayout = nullptr;
  }
  KRVBenchFilterSession(const KRVBenchFilterSession&) = delete;
  KRVBenchFilterSession& operator=(const KRVBenchFilterSession&) = delete;

  KRVStandInScene _Scene;
  KRVFrmLayout_var _pLayout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  KRVFrmWindow_var _pWindow;
  KRVTPSUpdateManager* _pManager = nullptr;
};
