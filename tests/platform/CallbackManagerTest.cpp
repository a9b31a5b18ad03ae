/*
 * Exercises callback subscription and dispatch with listeners that log each call, and the release
 * of objects at the end of a transaction. The dispatch tests subscribe listeners by event class
 * name to a manager, either their own or a publisher's default one, then compare the returned call
 * count and the shared log with what they expect. The fixture owns the log and the listeners only
 * refer to it. After each test it runs the delayed destructions and checks that the live object
 * count is back at its starting value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KRVCleaner.h"
#include "KRVEventSubscriber.h"
#include "KRVFrmDelayedDestruction.h"
#include "KRVFrmTransaction.h"
#include "KRVJournal.h"
#include "KRVNotification.h"

namespace {

class BaseEvent : public KRVNotification {
 public:
  static const KRVMetaObject& MetaObject() {
    // Built on the first call and shared from then on. The parent's meta object is an argument, so
    // it exists before this one does.
    static const KRVMetaObject meta =
        KRVMetaObject::Class("BaseEvent", KRVNotification::MetaObject(), "Test");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};

// Naming BaseEvent's meta object as parent is what lets a subscription to "BaseEvent" hear this
// event too.
class DerivedEvent : public BaseEvent {
 public:
  static const KRVMetaObject& MetaObject() {
    static const KRVMetaObject meta =
        KRVMetaObject::Class("DerivedEvent", BaseEvent::MetaObject(), "Test");
    return meta;
  }
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};

// Records what it receives; may act on the manager while it is called.
class Listener : public KRVEventSubscriber {
 public:
  explicit Listener(std::string name, std::vector<std::string>& calls)
      : _Name(std::move(name)), _Calls(calls) {}
  void OnEvent(KRVCallbackManager* manager, KRVNotification* notification, void* data) {
    // An entry reads name:class, with the client data appended when there is any, as in
    // "b:BaseEvent:cd". The cast is unchecked, so a subscription's data must be null or point to a
    // std::string.
    _Calls.push_back(_Name + ":" + notification->ClassName() +
                     (data ? ":" + *static_cast<std::string*>(data) : ""));
    if (_RemoveOnCall) manager->RemoveCallback(_RemoveOnCall);
    if (_SubscribeOnCall)
      AddCallback(manager, "BaseEvent", KRVSubscriberMethodOf(&Listener::OnEvent));
  }
  // Zero means that nothing is removed.
  KRVCallback _RemoveOnCall = 0;
  bool _SubscribeOnCall = false;

 private:
  std::string _Name;
  std::vector<std::string>& _Calls;
};

class CallbackManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { KRVJournal::Clear(); }
  void TearDown() override {
    // Objects still waiting for their destruction would count as live, so they go before the
    // comparison.
    KRVFrmDelayedDestruction::Run();
    EXPECT_EQ(KRVLiveObjectCount(), _Baseline);
  }
  KRVVar<Listener> Make(const char* name) {
    return KRVVar<Listener>::Adopt(new Listener(name, _Calls));
  }
  template <class Event>
  static KRVVar<KRVNotification> Event_() {
    return KRVVar<KRVNotification>::Adopt(new Event);
  }

  // Initialised when the fixture is constructed, before SetUp and the test body create anything.
  long _Baseline = KRVLiveObjectCount();
  std::vector<std::string> _Calls;
};

TEST_F(CallbackManagerTest, DispatchesByClassNameToSubclassesInSubscriptionOrder) {
  auto manager = KRVCallbackManager_var::Adopt(new KRVCallbackManager("Layout"));
  auto a = Make("a"), b = Make("b");
  std::string data = "cd";
  a->AddCallback(manager.get(), "DerivedEvent", KRVSubscriberMethodOf(&Listener::OnEvent));
  b->AddCallback(manager.get(), "BaseEvent", KRVSubscriberMethodOf(&Listener::OnEvent), &data);

  // The base event reaches only b, the derived one reaches a and b, and the plain notification
  // lies above both subscribed classes and reaches nobody.
  EXPECT_EQ(manager->DispatchCallbacks(Event_<BaseEvent>(), nullptr), 1);
  EXPECT_EQ(manager->DispatchCallbacks(Event_<DerivedEvent>(), nullptr), 2);
  EXPECT_EQ(manager->DispatchCallbacks(Event_<KRVNotification>(), nullptr), 0);
  EXPECT_EQ(_Calls,
            (std::vector<std::string>{"b:BaseEvent:cd", "a:DerivedEvent", "b:DerivedEvent:cd"}));
}

TEST_F(CallbackManagerTest, APublisherSubscriptionHearsOnlyThatPublisher) {
  auto publisher = Make("pub"), other = Make("other"), listener = Make("l");
  // The id is good only together with the publisher it was obtained for; the removals below show
  // both cases.
  KRVCallback id = listener->AddCallback(publisher.get(), "BaseEvent",
                                         KRVSubscriberMethodOf(&Listener::OnEvent));
  KRVCallbackManager* manager = publisher->GetDefaultCallbackManager();
  EXPECT_EQ(manager->DispatchCallbacks(Event_<BaseEvent>(), other.get()), 0);
  EXPECT_EQ(manager->DispatchCallbacks(Event_<BaseEvent>(), publisher.get()), 1);

  EXPECT_EQ(listener->RemoveCallback(other.get(), id), S_FALSE) << "not subscribed there";
  EXPECT_EQ(listener->RemoveCallback(publisher.get(), id), S_OK);
  EXPECT_EQ(manager->DispatchCallbacks(Event_<BaseEvent>(), publisher.get()), 0);
}

TEST_F(CallbackManagerTest, ChangesMadeByACallbackApplyToTheNextDispatch) {
  auto manager = KRVCallbackManager_var::Adopt(new KRVCallbackManager);
  auto a = Make("a"), b = Make("b");
  a->AddCallback(manager.get(), "BaseEvent", KRVSubscriberMethodOf(&Listener::OnEvent));
  // a is subscribed first and so called first. It gets the id of b's subscription and takes it out
  // before b's turn comes.
  a->_RemoveOnCall =
      b->AddCallback(manager.get(), "BaseEvent", KRVSubscriberMethodOf(&Listener::OnEvent));
  b->_SubscribeOnCall = true;  // never reached: a removes b first
  a->_SubscribeOnCall = true;

  EXPECT_EQ(manager->DispatchCallbacks(Event_<BaseEvent>(), nullptr), 1);
  EXPECT_EQ(_Calls, std::vector<std::string>{"a:BaseEvent"});
  // Two subscriptions, less b's, plus the one a makes during the call, leave two. The new one is
  // not called in the running dispatch, which therefore returns 1.
  EXPECT_EQ(manager->CallbackCount(), 2) << "a's first and the one it made";
}

TEST_F(CallbackManagerTest, AStaleSubscriptionOfADeadSubscriberIsSeenNotCalled) {
  auto manager = KRVCallbackManager_var::Adopt(new KRVCallbackManager("Layout"));
  auto a = Make("a");
  a->AddCallback(manager.get(), "BaseEvent", KRVSubscriberMethodOf(&Listener::OnEvent));
  ASSERT_EQ(manager->Subscriptions().size(), 1u);
  // Listener declares no meta object of its own, so the class reported is the one of its base.
  EXPECT_EQ(manager->Subscriptions()[0]._SubscriberClass, "KRVEventSubscriber");
  // Drops the only reference without unsubscribing. The manager keeps the entry, whose class name
  // then reads as empty.
  a = nullptr;

  EXPECT_EQ(manager->DispatchCallbacks(Event_<BaseEvent>(), nullptr), 0);
  EXPECT_EQ(KRVJournal::Of("CallbackToDeadSubscriber").size(), 1u);
  EXPECT_EQ(manager->Subscriptions()[0]._SubscriberClass, "");
}

TEST_F(CallbackManagerTest, TheCleanerReleasesAtTheEndOfTheOutermostTransaction) {
  EXPECT_EQ(KRVAfrGetCurrentTransaction(), nullptr);
  EXPECT_EQ(KRVAfrIsEmptyTransaction(nullptr), 1);
  KRVFrmTransaction::Begin();
  // The second Begin nests in the first: the current transaction stays the same object until the
  // outer End.
  KRVFrmTransaction::Begin();
  KRVFrmTransaction* transaction = KRVAfrGetCurrentTransaction();
  ASSERT_NE(transaction, nullptr);
  EXPECT_EQ(KRVAfrIsEmptyTransaction(transaction), 1);
  transaction->RecordChange("SetShow");
  EXPECT_EQ(KRVAfrIsEmptyTransaction(transaction), 0);

  // Counted with both levels open, so the event alone makes the difference: one more after the
  // inner End, none after the outer.
  const long before = KRVLiveObjectCount();
  KRVCleaner::DeleteOnTransactionEnd(new BaseEvent);
  KRVFrmTransaction::End();
  EXPECT_EQ(KRVLiveObjectCount(), before + 1) << "the inner end releases nothing";
  EXPECT_EQ(KRVAfrGetCurrentTransaction(), transaction);
  KRVFrmTransaction::End();
  EXPECT_EQ(KRVLiveObjectCount(), before);
  EXPECT_EQ(KRVAfrGetCurrentTransaction(), nullptr);
  EXPECT_EQ(KRVJournal::Of("DeleteOnTransactionEnd").at(0)._Object, "BaseEvent");
}

}  // namespace
