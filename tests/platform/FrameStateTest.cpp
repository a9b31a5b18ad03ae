/*
 * Checks the application-wide state behind a frame: time-outs driven by a simulated clock, the
 * workbench and workshop context with its change callbacks, and the current layout with its
 * window, viewer and viewpoint. The tests move time themselves with Advance, so both the order of
 * the firings and the time each one sees can be compared exactly. This state is static and would
 * leak from one test into the next, which is why the fixture resets the platform on both sides of
 * a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRV3DViewer.h"
#include "KRVApplication.h"
#include "KRVFrmContext.h"
#include "KRVFrmLayout.h"
#include "KRVJournal.h"
#include "KRVPlatformReset.h"

namespace {

// A time-out client that records when it fired.
class Ticker : public KRVBaseUnknown {
 public:
  explicit Ticker(std::vector<std::string>* log, std::string name)
      : _pLog(log), _Name(std::move(name)) {}
  // The cast relies on this function being registered with Ticker clients only. Without data the
  // ticker fires once. With data it reads the delay anew at each firing, so the int behind it must
  // outlive the registration.
  static void OnTimeOut(KRVBaseUnknown* client, void* data) {
    auto* self = static_cast<Ticker*>(client);
    self->_pLog->push_back(self->_Name + "@" + std::to_string(KRVApplication::Now()));
    if (data) {  // registers itself again with the delay it is given
      int delay = *static_cast<int*>(data);
      KRVApplication::MainApplication()->AddTimeOut(delay, nullptr, client, OnTimeOut, data);
    }
  }
  // Borrowed from the fixture, which outlives the tickers created in a test body.
  std::vector<std::string>* _pLog;
  std::string _Name;
};

class FrameStateTest : public ::testing::Test {
 protected:
  // The expected logs hold absolute times, so the clock has to start from 0.
  void SetUp() override { KRVPlatformReset::Run(); }
  void TearDown() override {
    KRVPlatformReset::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  long _Baseline = KRVLiveObjectCount();
  std::vector<std::string> _Log;
};

TEST_F(FrameStateTest, TimeOutsFireInDueOrderWhenTheClockReachesThem) {
  KRVApplication* app = KRVApplication::MainApplication();
  auto late = KRVBaseUnknown_var::Adopt(new Ticker(&_Log, "late"));
  auto early = KRVBaseUnknown_var::Adopt(new Ticker(&_Log, "early"));
  auto same = KRVBaseUnknown_var::Adopt(new Ticker(&_Log, "same"));
  // Registered out of due order on purpose. Two of them fall due together at 800, and those fire
  // in the order of their registration.
  app->AddTimeOut(800, nullptr, late, Ticker::OnTimeOut);
  app->AddTimeOut(300, nullptr, early, Ticker::OnTimeOut);
  app->AddTimeOut(800, nullptr, same, Ticker::OnTimeOut);

  // The callback sees the clock at its own due time, 300, not at the end of the advance, 799. One
  // more unit brings the clock to 800 and releases the other two.
  KRVApplication::Advance(799);
  EXPECT_EQ(_Log, std::vector<std::string>{"early@300"});
  KRVApplication::Advance(1);
  EXPECT_EQ(_Log, (std::vector<std::string>{"early@300", "late@800", "same@800"}));
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 0);
  EXPECT_EQ(KRVApplication::Now(), 800);
}

TEST_F(FrameStateTest, RemovingByDelayAndCommandCancelsOnlyThatKey) {
  KRVApplication* app = KRVApplication::MainApplication();
  auto client = KRVBaseUnknown_var::Adopt(new Ticker(&_Log, "t"));
  auto command = KRVBaseUnknown_var::Adopt(new KRVBaseUnknown);
  app->AddTimeOut(800, nullptr, client, Ticker::OnTimeOut);
  app->AddTimeOut(800, command, client, Ticker::OnTimeOut);
  app->AddTimeOut(500, nullptr, client, Ticker::OnTimeOut);
  // Delay and command form the key together: this cancels the 800 without a command and leaves the
  // 800 with one as well as the 500.
  app->RemoveTimeOut(800, nullptr);
  KRVApplication::Advance(1000);
  EXPECT_EQ(_Log, (std::vector<std::string>{"t@500", "t@800"}));
}

TEST_F(FrameStateTest, ATimeOutOfADeadClientIsDroppedAndHoldsNoReference) {
  auto client = KRVBaseUnknown_var::Adopt(new Ticker(&_Log, "gone"));
  KRVApplication::MainApplication()->AddTimeOut(10, nullptr, client, Ticker::OnTimeOut);
  client = nullptr;  // the application must not have kept it alive
  // The count shows that the ticker died with its last handle; advancing past 10 must then skip
  // the entry without calling it.
  EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  KRVApplication::Advance(20);
  EXPECT_TRUE(_Log.empty());
}

TEST_F(FrameStateTest, ACallbackRegisteringAgainFiresWithinTheAdvanceOnlyWhenDueLater) {
  auto client = KRVBaseUnknown_var::Adopt(new Ticker(&_Log, "r"));
  int every100 = 100;
  KRVApplication::MainApplication()->AddTimeOut(100, nullptr, client, Ticker::OnTimeOut, &every100);
  // A new registration counts from the moment of the firing, so the due times are 100, 200, 300
  // and 400, and the last lies beyond 350.
  KRVApplication::Advance(350);
  EXPECT_EQ(_Log, (std::vector<std::string>{"r@100", "r@200", "r@300"}));

  // Delay 0 again and again: one firing per advance (at the moment it fell due), the loop is
  // not held.
  KRVApplication::Reset();
  // The reset dropped the registration due at 400 and put the clock back to 0, which the times
  // expected below depend on.
  _Log.clear();
  int immediately = 0;
  KRVApplication::MainApplication()->AddTimeOut(0, nullptr, client, Ticker::OnTimeOut,
                                                &immediately);
  KRVApplication::Advance(0);
  // The firing at 0 registered again for time 0, and that one waited for this advance. It still
  // sees its due time, hence a second "r@0" and not "r@5", and it leaves one more registration
  // pending.
  KRVApplication::Advance(5);
  EXPECT_EQ(_Log, (std::vector<std::string>{"r@0", "r@0"}));
  EXPECT_EQ(KRVApplication::PendingTimeOuts(), 1);
}

TEST_F(FrameStateTest, ContextKeepsBothSidesOfTheLastChange) {
  KRVFrmContext::SetWorkbench("Design");
  KRVFrmContext::SetWorkshop("PartShop");
  int calls = 0;
  KRVFrmContext* context = KRVFrmContext::GetContext();
  // Registered after the first two settings, so the counter starts with the change to "Annotate".
  int id = context->AddCallback([&] { ++calls; });

  KRVFrmContext::SetWorkbench("Annotate");
  EXPECT_EQ(context->GetPreviousWorkbenchName(), "Design");
  EXPECT_EQ(context->GetNextWorkbenchName(), "Annotate");
  // The other pair shows no change.
  EXPECT_EQ(context->GetPreviousWorkshopName(), "PartShop");
  EXPECT_EQ(context->GetNextWorkshopName(), "PartShop");

  KRVFrmContext::SetWorkshop("Assembly");
  EXPECT_EQ(context->GetPreviousWorkshopName(), "PartShop");
  EXPECT_EQ(context->GetWorkshopName(), "Assembly");
  // A workshop change also moves the workbench pair on: its previous name was "Design" and is now
  // "Annotate", because the last change left the workbench alone.
  EXPECT_EQ(context->GetPreviousWorkbenchName(), "Annotate");
  EXPECT_EQ(calls, 2);

  context->RemoveCallback(id);
  KRVFrmContext::SetWorkshop("Other");
  EXPECT_EQ(calls, 2);

  KRVFrmContext::SetAvailable(false);
  EXPECT_EQ(KRVFrmContext::GetContext(), nullptr);
}

TEST_F(FrameStateTest, LayoutWindowAndViewerKeepTheirState) {
  auto viewer = KRVVar<KRV3DViewer>::Adopt(new KRV3DViewer("Viewer.1"));
  auto window = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.1", viewer, nullptr));
  auto other = KRVFrmWindow_var::Adopt(new KRVFrmWindow("Window.2", nullptr, nullptr));
  auto layout = KRVFrmLayout_var::Adopt(new KRVFrmLayout);
  // No call makes this window current by name. The refused SetCurrentWindow below changes nothing,
  // and the window that was added is the current one.
  layout->AddWindow(window);
  EXPECT_FALSE(layout->SetCurrentWindow(other)) << "a window of no layout";
  KRVFrmLayout::SetCurrentLayout(layout);

  KRVFrmWindow* current = KRVFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  ASSERT_EQ(current, window.get());
  // The handle queries the viewer for the 3D type and would be null if it did not answer.
  KRVVar<KRV3DViewer> asViewer(current->GetViewer());
  ASSERT_TRUE(asViewer) << "the window's viewer answers as a 3D viewer";
  EXPECT_TRUE(asViewer->IsAKindOf("KRVVizViewer"));

  // The mode is a set of bits: 0x5 switches on 0x4 and 0x1, then 0x1 is switched off, which leaves
  // 0x4.
  asViewer->SetViewMode(0x5, 1);
  asViewer->SetViewMode(0x1, 0);
  EXPECT_EQ(asViewer->GetSupport().GetViewMode(), 0x4u);

  KRV3DViewpoint camera;
  // A zero vector has no direction and is refused, as is a zoom of 0. The camera keeps its default
  // sight direction (0, 0, -1), which is read back from the viewer below.
  EXPECT_FALSE(camera.SetSightDirection({0, 0, 0}));
  EXPECT_FALSE(camera.SetZoom(0.0));
  camera.SetOrigin({1, 2, 3});
  asViewer->SetMain3DViewpoint(camera);
  EXPECT_EQ(asViewer->GetMain3DViewpoint().GetOrigin(), (KRV3DViewpoint::Vector{1, 2, 3}));
  EXPECT_EQ(asViewer->GetMain3DViewpoint().GetSightDirection(), (KRV3DViewpoint::Vector{0, 0, -1}));

  auto clipping = KRVBaseUnknown_var::Adopt(new KRVBaseUnknown);
  current->SetAppliedClipping(clipping);
  EXPECT_EQ(current->GetAppliedClipping(), clipping.get());
  // Null takes the clipping off again.
  current->SetAppliedClipping(nullptr);
  EXPECT_EQ(current->GetAppliedClipping(), nullptr);
}

}  // namespace
