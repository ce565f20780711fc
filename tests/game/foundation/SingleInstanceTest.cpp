// The single-instance slot: the first live instance keeps it, a second one reacts as its class
// asks, the slot empties with its object, and the newest-wins form for screens.
#include <gtest/gtest.h>

#include "game/foundation/SingleInstance.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameFoundation::Duplicate;

// Read when a Solo is created, so a test must set it before calling Make().
Duplicate g_reaction = Duplicate::Disable;

class Solo : public engine::Component, public GameFoundation::SingleInstance<Solo> {
 public:
  // Keeps the result of the claim: true for the instance that got the slot, false for a duplicate.
  void OnCreate() override { claimed = ClaimInstance("Solo twice", g_reaction); }
  bool claimed = false;
  // Lets the fixture empty the static slot, which would otherwise carry over from one test to the
  // next.
  static void Release() { ReleaseInstance(); }
};

// The other policy: each new instance takes the slot, whoever held it.
class Newest : public engine::Component, public GameFoundation::SingleInstance<Newest> {
 public:
  void OnCreate() override { TakeInstance(); }
};

class SingleInstanceTest : public testing_support::EngineTest {
 protected:
  SingleInstanceTest() { Solo::Release(); }
  ~SingleInstanceTest() override { Solo::Release(); }
  template <class T>
  static T* Make(const char* name) {
    // OnCreate runs inside AddComponent, so the claim is already settled when Make() returns.
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(SingleInstanceTest, ASecondInstanceReactsAsItsClassAsks) {
  struct Case {
    Duplicate reaction;
    bool enabled, active, warned, failed;
  };
  // Only Disable switches the component off and only Deactivate the object. With Throw the second
  // component still comes back from Make(); the failure shows up as a logged error.
  const Case cases[] = {
      {Duplicate::Disable, false, true, true, false},
      {Duplicate::Deactivate, true, false, true, false},
      {Duplicate::Stay, true, true, true, false},
      {Duplicate::Throw, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reaction));
    g_reaction = c.reaction;
    Solo* first = Make<Solo>("first");
    Solo* second = Make<Solo>("second");
    EXPECT_TRUE(first->claimed);
    EXPECT_FALSE(second->claimed);
    EXPECT_EQ(Solo::Instance(), first);
    EXPECT_EQ(second->enabled(), c.enabled);
    EXPECT_EQ(second->gameObject().activeSelf(), c.active);
    // The message appears either way; the next check tells an error from a warning.
    EXPECT_EQ(log_.Contains("Solo twice"), c.warned || c.failed);
    EXPECT_EQ(!log_.Errors().empty(), c.failed);
    // Both objects go, a frame completes their destruction and the log is cleared, so the next
    // reaction starts with an empty slot.
    engine::GameObject::Destroy(&first->gameObject());
    engine::GameObject::Destroy(&second->gameObject());
    engine_.RunFrame();
    log_.sink().Clear();
  }
}

TEST_F(SingleInstanceTest, TheSlotEmptiesWithItsObjectSoTheNextSceneClaimsItAfresh) {
  g_reaction = Duplicate::Disable;
  Solo* old = Make<Solo>("old");
  engine::GameObject::Destroy(&old->gameObject());
  // The slot is checked after this frame because destruction completes with it.
  engine_.RunFrame();
  EXPECT_EQ(Solo::Instance(), nullptr);
  Solo* fresh = Make<Solo>("fresh");
  EXPECT_TRUE(fresh->claimed);
  EXPECT_EQ(Solo::Instance(), fresh);
  EXPECT_TRUE(log_.Warnings().empty());
}

// Both objects stay alive here; the slot simply moves to the later one.
TEST_F(SingleInstanceTest, TheNewestScreenTakesTheSlotWithoutAWarning) {
  Make<Newest>("a");
  Newest* b = Make<Newest>("b");
  EXPECT_EQ(Newest::Instance(), b);
  EXPECT_TRUE(log_.Warnings().empty());
}

}  // namespace
