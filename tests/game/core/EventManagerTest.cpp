// The event bus: registration order, equality-based removal, dispatch snapshots, destroyed
// receivers, independent families, and connections that remove only what they added.
#include <gtest/gtest.h>

#include "game/core/EventManager.h"
#include "game/core/EventSubscriptions.h"
#include "tests/support/EngineFixture.h"

using GS = CoreLibrary::EventGameState;
using Buttons = EventManager::EventsButtons;
using GameState = EventManager::EventsGameState;

namespace {

// Collects the calls in the order they happen. It is shared by all listeners and cleared by the
// fixture's constructor.
std::vector<std::string> g_calls;

class Listener : public engine::Component {
 public:
  std::string name;
  void Hear() { g_calls.push_back(name); }
  // Removes another listener while a dispatch is under way. The handle is made afresh, so removal
  // works by equality; other has to be set before the event is raised.
  void Unhook() {
    g_calls.push_back(name + ":unhook");
    GameState::StopListening(GS::OnChangeScreenState, EventListener::Of(other, &Listener::Hear));
  }
  Listener* other = nullptr;
};
void StaticHear() { g_calls.push_back("static"); }

class EventManagerTest : public testing_support::EngineTest {
 protected:
  // The bus is static and outlives each test, so both families are reset before new listeners are
  // made.
  EventManagerTest() {
    GameState::ResetForTests();
    Buttons::ResetForTests();
    g_calls.clear();
    a_ = Make("a");
    b_ = Make("b");
  }
  Listener* Make(const char* name) {
    auto* l = engine::GameObject::Create(name)->AddComponent<Listener>();
    l->name = name;
    return l;
  }
  Listener* a_;
  Listener* b_;
};

// Neither raising an event nor removing a listener creates the map; that is left to the first
// registration.
TEST_F(EventManagerTest, UnregisteredValuesAndStopBeforeStartDoNothing) {
  GameState::TriggerEvent(GS::OnShowLogoComplete);
  GameState::StopListening(GS::OnShowLogoComplete, EventListener::Of(a_, &Listener::Hear));
  EXPECT_FALSE(GameState::hasMap());
  EXPECT_TRUE(g_calls.empty());
}

// Two handles are equal when they name the same receiver and the same method. One StopListening
// call therefore removes both entries for "a", while the others keep their order.
TEST_F(EventManagerTest, DuplicatesAreCalledTwiceAndRemovedTogetherByAFreshHandle) {
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Hear));
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(b_, &Listener::Hear));
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Hear));
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(&StaticHear));
  GameState::TriggerEvent(GS::OnChangeScreenState);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a", "static"}));
  g_calls.clear();
  GameState::StopListening(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Hear));
  GameState::TriggerEvent(GS::OnChangeScreenState);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "static"}));
}

// The first dispatch works on the list as it was at the start, so "b" is still called after "a"
// has removed it. In the second one "a" removes it again, which does nothing.
TEST_F(EventManagerTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
  a_->other = b_;
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Unhook));
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(b_, &Listener::Hear));
  GameState::TriggerEvent(GS::OnChangeScreenState);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:unhook", "b"}));
  g_calls.clear();
  GameState::TriggerEvent(GS::OnChangeScreenState);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:unhook"}));
}

// Listener "a" is destroyed without being unregistered, so the bus itself must notice that the
// receiver is gone and go on to "b".
TEST_F(EventManagerTest, DestroyedReceiversAreSkippedAndFamiliesAreIndependent) {
  GameState::StartListening(GS::OnShowLogoComplete, EventListener::Of(a_, &Listener::Hear));
  GameState::StartListening(GS::OnShowLogoComplete, EventListener::Of(b_, &Listener::Hear));
  engine::GameObject::Destroy(&a_->gameObject());
  // The frame lets the destruction be carried out before the event is raised.
  engine_.RunFrame();
  GameState::TriggerEvent(GS::OnShowLogoComplete);
  EXPECT_EQ(g_calls, std::vector<std::string>{"b"});
  g_calls.clear();
  // EventButtons value 1 is OnButton_Confirm, the same number as OnShowLogoComplete.
  Buttons::TriggerEvent(CoreLibrary::EventButtons::OnButton_Confirm);
  EXPECT_TRUE(g_calls.empty());
}

// Has a method with the same name as Listener's, so a comparison by method name would confuse the
// two.
class OtherListener : public engine::Component {
 public:
  void Hear() { g_calls.push_back("other"); }
};

TEST_F(EventManagerTest, ListenersOfOtherClassesOrOperationsAreNeverEqual) {
  auto* other = engine::GameObject::Create("o")->AddComponent<OtherListener>();
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Hear));
  GameState::StartListening(GS::OnChangeScreenState,
                            EventListener::Of(other, &OtherListener::Hear));
  // The three removals each miss in one way: right receiver but another method, right method but
  // another receiver, and a free function that was never registered. Both registrations must
  // survive.
  GameState::StopListening(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Unhook));
  GameState::StopListening(GS::OnChangeScreenState, EventListener::Of(b_, &Listener::Hear));
  GameState::StopListening(GS::OnChangeScreenState, EventListener::Of(&StaticHear));
  GameState::TriggerEvent(GS::OnChangeScreenState);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "other"}));
}

// The same handle is registered twice, once directly and once through a connection. StopListening
// would remove both; the connection takes away one and leaves one.
TEST_F(EventManagerTest, AConnectionRemovesOnlyItsOwnRegistration) {
  GameState::StartListening(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Hear));
  EventConnection connection =
      GameState::Connect(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Hear));
  // Moving hands over the registration, so the source reports not connected and the count stays at
  // 2 when it is reset.
  EventConnection moved = std::move(connection);
  EXPECT_FALSE(connection.connected());
  connection.Reset();  // an emptied connection removes nothing
  EXPECT_EQ(GameState::ListenerCount(GS::OnChangeScreenState), 2u);
  moved.Reset();
  // A second reset must not remove the equal registration that was made directly.
  moved.Reset();
  EXPECT_EQ(GameState::ListenerCount(GS::OnChangeScreenState), 1u);
  GameState::TriggerEvent(GS::OnChangeScreenState);
  EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
}

// One table holds methods and free functions from both event families, and Listen returns the
// table so that calls can be chained.
TEST_F(EventManagerTest, ASubscriptionTableLeavesTheBusWhenClearedOrDestroyed) {
  {
    EventSubscriptions table;
    table.Listen(GS::OnChangeScreenState, a_, &Listener::Hear)
        .Listen(CoreLibrary::EventButtons::OnButton_Confirm, b_, &Listener::Hear)
        .Listen(GS::OnChangeScreenState, &StaticHear);
    GameState::TriggerEvent(GS::OnChangeScreenState);
    Buttons::TriggerEvent(CoreLibrary::EventButtons::OnButton_Confirm);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "static", "b"}));
    table.Clear();
    EXPECT_EQ(GameState::ListenerCount(GS::OnChangeScreenState), 0u);
    // A cleared table can be used again; this registration is removed by the destructor at the end
    // of the block, not by Clear.
    table.Listen(GS::OnShowLogoComplete, a_, &Listener::Hear);
    EXPECT_EQ(GameState::ListenerCount(GS::OnShowLogoComplete), 1u);
  }
  EXPECT_EQ(GameState::ListenerCount(GS::OnShowLogoComplete), 0u);
  EXPECT_EQ(Buttons::ListenerCount(CoreLibrary::EventButtons::OnButton_Confirm), 0u);
}

// The reset discards the registration behind old while the connection object lives on. Resetting
// it afterwards must find nothing of its own and leave the newer listener in the same event
// registered.
TEST_F(EventManagerTest, AConnectionFromBeforeAResetLeavesNewListenersAlone) {
  EventConnection old =
      GameState::Connect(GS::OnChangeScreenState, EventListener::Of(a_, &Listener::Hear));
  GameState::ResetForTests();
  EventConnection fresh =
      GameState::Connect(GS::OnChangeScreenState, EventListener::Of(b_, &Listener::Hear));
  old.Reset();
  GameState::TriggerEvent(GS::OnChangeScreenState);
  EXPECT_EQ(g_calls, std::vector<std::string>{"b"});
}

}  // namespace
