// The berry bushes (opening steps, presses on berries and other things) and the leaf cup (drops
// falling, caught, raising the water, the full cup going home).
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/berries/BerriesManager.h"
#include "game/minigames/berries/BushElement.h"
#include "game/minigames/berries/FillTheCup.h"
#include "game/minigames/berries/LeafCupController.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// The fixture for the bushes. MakeMission() runs in the constructor, so the mission is in place
// before a test body creates a bush or a manager, and LeafCup below inherits the same set-up. The
// scene is built in code by the helpers, a manager together with its bushes and the other things
// they can show.
class Berries : public MissionTest {
 protected:
  Berries() { MakeMission(); }
  // The name goes to the texture and to the sprite, because the tests tell pictures apart by
  // sprite()->name() alone; the 8 by 8 images are otherwise alike.
  std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(name, engine::Image(8, 8));
    return std::make_shared<engine::Sprite>(texture, engine::IntRect{0, 0, 8, 8},
                                            engine::Vec2{0.5f, 0.5f}, 100.0f, name);
  }
  // Builds Content with its Berry and Other renderers first and adds BushElement last, so both
  // renderers already exist when the component arrives.
  BushElement* Bush(const std::string& name) {
    auto* o = engine::GameObject::Create(name);
    auto* content = engine::GameObject::Create("Content", &o->transform());
    engine::GameObject::Create("Berry", &content->transform())
        ->AddComponent<engine::SpriteRenderer>();
    engine::GameObject::Create("Other", &content->transform())
        ->AddComponent<engine::SpriteRenderer>();
    return o->AddComponent<BushElement>();
  }
  // A manager with `bushes` bushes and two other things (scaled 2 and 3).
  BerriesManager* Manager(int bushes, int toWin, float chance = 0.5f, int others = 2) {
    // The component is filled in while still unattached, so the counts, pictures and lists are
    // complete before the manager can run any of its own start-up code.
    auto m = std::make_unique<BerriesManager>();
    m->correctActionsToWin = toWin;
    m->correctChance = chance;
    m->correctElement = Picture("berry");
    for (int i = 0; i < others; ++i) {
      auto* thing = engine::GameObject::Create("Thing" + std::to_string(i));
      thing->AddComponent<engine::SpriteRenderer>()->SetSprite(
          Picture("thing" + std::to_string(i)));
      // Thing 0 gets scale 2 and thing 1 scale 3, so a shown size can be matched to a shown
      // picture.
      thing->transform().SetLocalScale({2.0f + i, 2.0f + i});
      m->wrongElements.push_back(thing);
    }
    for (int i = 0; i < bushes; ++i) m->bushElements.push_back(Bush("Bush" + std::to_string(i)));
    auto* manager = static_cast<BerriesManager*>(
        engine::GameObject::Create("Berries")->AttachComponent(std::move(m)));
    // One frame lets the manager and the bushes start, so a caller can read the pool and the
    // scales at once.
    engine_.RunFrame();
    return manager;
  }
  // Any part other than "Berry" means the other thing. The std::string makes this a comparison of
  // text, not of pointers. Only the renderer object's own switch is read, so an inactive parent
  // would not change the answer.
  static bool Shows(BushElement* bush, const char* part) {
    auto* sprite = std::string(part) == "Berry" ? bush->parentCorrect() : bush->parentWrong();
    return sprite->gameObject().activeSelf();
  }
};

TEST_F(Berries, StepsOpenOneToThreeBushesUntilEnoughBerriesArePicked) {
  // A fixed seed keeps the drawn steps the same from run to run; the check on sizes below needs
  // one, two and three openings all to turn up within forty steps.
  engine::Random::Seed(5);
  auto* manager = Manager(6, 4);
  EXPECT_EQ(manager->wrongElementsCount(), 2);
  EXPECT_EQ(manager->wrongElementsScale()[1], (engine::Vec2{3, 3}));
  // Before the first step all six bushes are still in the pool.
  EXPECT_EQ(manager->randomNumberPool().size(), 6u);
  std::set<size_t> sizes;
  engine_.RunFrames(59);
  EXPECT_TRUE(manager->randomValues().empty()) << "nothing opens before the start delay";
  for (int step = 0; step < 40; ++step) {
    // Each pass runs 60 frames and then looks at the bushes opened by the latest step.
    engine_.RunFrames(60);
    auto opened = manager->randomValues();
    sizes.insert(opened.size());
    // A set drops repeats, so it is smaller than the list if one bush was drawn twice.
    EXPECT_EQ(std::set<int>(opened.begin(), opened.end()).size(), opened.size()) << "a bush twice";
    // Open bushes are out of the pool and the rest are in it: with two opened, four must remain.
    // This also shows that bushes from the previous step have gone back in.
    EXPECT_EQ(manager->randomNumberPool().size() + opened.size(), 6u);
  }
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
  // Enough berries: the routine ends and no bush opens again.
  manager->countCorrectActions = 4;
  // The count now equals the 4 passed as toWin. These 61 frames let a step that is already under
  // way finish before the snapshot is taken; the next 300 must leave it unchanged.
  engine_.RunFrames(61);
  auto last = manager->randomValues();
  auto pool = manager->randomNumberPool();
  engine_.RunFrames(300);
  EXPECT_EQ(manager->randomValues(), last);
  EXPECT_EQ(manager->randomNumberPool(), pool);
}

// Each case gets a new manager with a single bush, and a chance of exactly 0 or 1 takes the luck
// out of what it shows. The goal of 99 berries is out of reach, so the manager cannot finish in
// the middle of a case.
TEST_F(Berries, APressDecidesByTheLastOpeningAndABerryCountsOnce) {
  struct Case {
    const char* what;
    float chance;      // 1: a berry, 0: another thing
    bool open, close;  // opened first, closed again before the press
    int presses;
    int berries;  // counted on the mission and the manager
    bool anyAction;
  };
  const Case cases[] = {
      {"a berry counts", 1, true, false, 1, 1, true},
      {"a berry counts only once", 1, true, false, 3, 1, true},
      {"a berry shown before the bush closed still counts", 1, true, true, 1, 1, true},
      {"another thing is wrong", 0, true, false, 1, 0, true},
      {"a bush never opened is wrong", 1, false, false, 1, 0, true},
  };
  for (const auto& c : cases) {
    auto* manager = Manager(1, 99, c.chance);
    auto* bush = manager->bushElements[0].Get();
    // The mission's animator is shared by all the cases. Without this reset the second case would
    // start with the berry counted in the first, and the trigger would still be set.
    animator_->SetInteger("CompleteAction", 0);
    animator_->ResetTrigger("isActionAnyElement");
    if (c.open) {
      bush->Open();
      EXPECT_EQ(Shows(bush, "Berry"), c.chance == 1) << c.what;
      EXPECT_EQ(Shows(bush, "Other"), c.chance == 0) << c.what;
    }
    if (c.close) bush->Close();
    // In the second case three presses must still leave both counters at 1.
    for (int i = 0; i < c.presses; ++i) bush->Press();
    // A berry is counted in two places, on the mission's animator and on the manager, and the two
    // must agree.
    EXPECT_EQ(animator_->GetInteger("CompleteAction"), c.berries) << c.what;
    EXPECT_EQ(manager->countCorrectActions, c.berries) << c.what;
    EXPECT_EQ(animator_->GetBool("isActionAnyElement"), c.anyAction) << c.what;
    EXPECT_FALSE(Shows(bush, "Berry")) << c.what << ": a picked or closed berry is gone";
    // Only one manager is accepted at a time, so the old one has to be gone before the next pass
    // makes its own. The frame after Destroy() gives the removal time to happen.
    engine::GameObject::Destroy(&manager->gameObject());
    engine_.RunFrame();
  }
}

TEST_F(Berries, AnotherThingShowsItsOwnPictureAndSizeUntilTheBushCloses) {
  // With a chance of 0 each opening shows another thing. The seed makes the choice repeatable, and
  // twenty openings have to bring up both things.
  engine::Random::Seed(2);
  auto* manager = Manager(1, 99, 0);
  auto* bush = manager->bushElements[0].Get();
  // The berry picture is already on its renderer before the bush has been opened.
  EXPECT_EQ(bush->parentCorrect()->sprite()->name(), "berry");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    // The bush is not closed between openings, so each one has to replace the picture and the size
    // left by the one before.
    bush->Open();
    auto* other = bush->parentWrong();
    seen.insert(other->sprite()->name());
    // Picture and scale must come from the same thing: "thing0" goes with 2, "thing1" with 3.
    const float scale = other->sprite()->name() == "thing0" ? 2.0f : 3.0f;
    EXPECT_EQ(other->transform().localScale(), (engine::Vec2{scale, scale}));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"thing0", "thing1"}));
  bush->Close();
  EXPECT_FALSE(Shows(bush, "Berry"));
  EXPECT_FALSE(Shows(bush, "Other"));
  // Closing also puts the scale back to 1, so the size of the last thing does not linger on the
  // renderer that all the things share.
  EXPECT_EQ(bush->parentWrong()->transform().localScale(), (engine::Vec2{1, 1}));
}

TEST_F(Berries, WithoutAManagerABushStaysShutAndASecondManagerIsRefused) {
  // This bush has its first frame while there is no manager at all.
  auto* lone = Bush("Lone");
  engine_.RunFrame();
  lone->Open();
  EXPECT_FALSE(Shows(lone, "Berry"));
  EXPECT_FALSE(Shows(lone, "Other")) << "never shown: the bush was not opened";
  auto* manager = Manager(1, 1);
  // The second manager is added with no settings filled in, yet it must be refused without
  // replacing the first as instance().
  auto* second = engine::GameObject::Create("More")->AddComponent<BerriesManager>();
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(BerriesManager::instance(), manager);
  // The whole list is compared, so this also shows that opening the lone bush logged no error.
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{
                               "[BerriesManager] уже инициализирован. Может быть только один."});
}

TEST_F(Berries, ABushOpenedAgainWhileOpenShowsItsNewContent) {
  auto* manager = Manager(1, 99, 1);
  auto* bush = manager->bushElements[0].Get();
  auto* animator = bush->gameObject().AddComponent<engine::Animator>();
  // Open is left only through the Click trigger. Its AnimatorExitState behaviour runs on the way
  // out, which is what makes the order of closing and showing matter when the bush is opened
  // twice.
  animator->SetController(Controller(R"({
    "parameters": [{"name": "Click", "type": "trigger"}],
    "layers": [{"name": "Base", "defaultState": "Closed", "states": [
      {"name": "Closed"},
      {"name": "Open", "behaviours": [{"type": "AnimatorExitState"}],
       "transitions": [{"to": "Closed", "conditions": [{"parameter": "Click"}]}]}]}]})"));
  engine_.RunFrame();
  bush->Open();
  engine_.RunFrame();
  bush->Open();  // leaves the open state (which closes the bush) and enters it again
  engine_.RunFrame();
  // The close caused by leaving the first opening must not hide the berry that the second opening
  // has just put there.
  EXPECT_TRUE(Shows(bush, "Berry"));
  bush->Press();
  engine_.RunFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Closed") << "a press closes the bush";
  EXPECT_EQ(manager->countCorrectActions, 1);
}

// Adds physics, touch input, a camera and a cup with water in it to the mission from Berries. The
// two systems are set up in the initialiser list, before the constructor body creates colliders
// and the cup that work with them.
class LeafCup : public Berries {
 protected:
  LeafCup()
      : physics_(engine_.AddSystem<engine::PhysicsWorld>()),
        input_(engine_.AddSystem<engine::InputSystem>(engine_)) {
    // Drop() names its components as text in a prefab, so these types have to be registered before
    // the first drop is made.
    engine::RegisterPhysicsTypes();
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->SetTag("MainCamera");
    camera_ = cameraObject->AddComponent<engine::Camera>();
    home_ = engine::GameObject::Create("Home");
    home_->transform().SetPosition({-3, -3, 0});
    // The cup starts on top of its parent at (-3, -3), the place the test later expects it to
    // return to.
    auto* cupObject = engine::GameObject::Create("Cup", &home_->transform());
    cupObject->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
    cupObject->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    water_ = engine::GameObject::Create("Water", &cupObject->transform());
    // The water begins at the same height as waterStart below.
    water_->transform().SetLocalPosition({0, -1, 0});
    auto c = std::make_unique<LeafCupController>();
    c->waterInCup = water_;
    c->waterStart = -1;
    c->waterEnd = 1;
    // Four drops cover the rise from -1 to 1, so one drop is worth (1 - -1) / 4 = 0.5.
    c->countWaterDrops = 4;
    c->dumpSpeed = 0.1f;
    cup_ = static_cast<LeafCupController*>(cupObject->AttachComponent(std::move(c)));
    engine_.RunFrame();
  }
  // A drop, as the spawner makes them: a dynamic body with a trigger circle, tagged.
  engine::GameObject* Drop(engine::Vec2 at, int gravity = 0) {
    // The gravity is spliced into the JSON between two raw strings. With the default of 0 the drop
    // hangs where it is put, so one made at CupAt() stays on the cup until the physics reports the
    // touch.
    engine::Prefab prefab{"drop", engine::Json::parse(R"({"object": {"name": "Drop",
        "tag": "waterdrop", "components": [{"type": "Rigidbody2D", "gravityScale": )" +
                                                      std::to_string(gravity) + R"(},
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]}})")};
    auto* drop = engine::Instantiate(prefab);
    drop->transform().SetPosition({at.x, at.y, 0});
    return drop;
  }
  engine::Vec2 CupAt() const { return cup_->transform().position().xy(); }
  engine::PhysicsWorld& physics_;
  engine::InputSystem& input_;
  engine::Camera* camera_ = nullptr;
  engine::GameObject* home_ = nullptr;
  engine::GameObject* water_ = nullptr;
  LeafCupController* cup_ = nullptr;
};

TEST_F(LeafCup, TheCupFollowsTheHeldFingerCatchesDropsAndGoesHomeWhenFull) {
  EXPECT_FLOAT_EQ(cup_->waterStep(), 0.5f);
  // Touches are given in screen pixels, so the world point the cup should reach is converted
  // through the camera.
  input_.queue().Press(0, camera_->WorldToScreenPoint({2, -1, 0}).xy());
  engine_.RunFrames(60);
  EXPECT_NEAR(CupAt().x, 2, 0.01f);
  EXPECT_NEAR(CupAt().y, -1, 0.01f);
  input_.queue().Release(0);
  engine_.RunFrames(30);
  EXPECT_NEAR(CupAt().x, 2, 0.01f) << "a cup that is not full stays where it was left";

  // Two quick catches: each rises by one step from where the water is at the catch.
  Drop(CupAt());
  // Two frames are enough for the catch but not for the water to finish rising, so the second drop
  // lands in the middle of the first rise.
  engine_.RunFrames(2);
  Drop(CupAt());
  engine_.RunFrames(2);
  EXPECT_EQ(cup_->countCatchDrop(), 2);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 2);
  // The first catch aims at -1 + 0.5 = -0.5. A second step from that target would aim at 0;
  // starting from the lower height the water has reached so far, it aims below 0.
  EXPECT_LT(cup_->waterNextDrop().y, 0.0f) << "the second rise starts below the first target";
  engine_.RunFrames(60);
  const float afterTwo = water_->transform().localPosition().y;
  EXPECT_LT(afterTwo, 0.0f);
  EXPECT_GT(afterTwo, -1.0f);

  Drop(CupAt());
  engine_.RunFrames(30);
  Drop(CupAt());
  engine_.RunFrames(2);
  // This is the fourth catch, which matches countWaterDrops.
  EXPECT_TRUE(cup_->cupIsFull());
  engine_.RunFrames(120);
  EXPECT_NEAR(CupAt().x, -3, 0.01f) << "home again";
  EXPECT_NEAR(CupAt().y, -3, 0.01f);
  // Full, it no longer follows the finger but still counts, and the water stays at the brim.
  input_.queue().Press(0, camera_->WorldToScreenPoint({2, 2, 0}).xy());
  engine_.RunFrames(30);
  EXPECT_NEAR(CupAt().x, -3, 0.01f);
  Drop(CupAt());
  engine_.RunFrames(60);
  EXPECT_EQ(cup_->countCatchDrop(), 5);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 5);
  EXPECT_LE(water_->transform().localPosition().y, 1.0f);
}

TEST_F(LeafCup, TheRainFallsAlongTheZoneAndMissedDropsVanishBelow) {
  engine::Random::Seed(9);
  auto* zoneObject = engine::GameObject::Create("DropZone");
  zoneObject->transform().SetPosition({0, 5, 0});
  auto* zone = zoneObject->AddComponent<engine::BoxCollider2D>();
  zone->SetSize({8, 1});
  zone->SetIsTrigger(true);
  auto* floorObject = engine::GameObject::Create("DestroyZone");
  floorObject->transform().SetPosition({0, -8, 0});
  auto* floor = floorObject->AddComponent<engine::BoxCollider2D>();
  floor->SetSize({40, 1});
  floor->SetIsTrigger(true);
  // The template has gravity on but is switched off at once, so it does not fall itself. The
  // copies must come out active, which is checked below.
  auto* templ = Drop({0, 20}, 1);
  templ->SetActive(false);
  auto f = std::make_unique<FillTheCup>();
  f->spawnSpeed = 0.5f;
  f->startDelay = 0.25f;
  f->spawnWater = templ;
  f->mass = {1, 2};
  f->water_dropzone = zone;
  f->water_destroyzone = floor;
  auto* rain =
      static_cast<FillTheCup*>(engine::GameObject::Create("Rain")->AttachComponent(std::move(f)));
  engine_.RunFrame();
  // The rain turns the zone's collider off when it starts; its box still gives the range in which
  // drops appear.
  EXPECT_FALSE(zone->enabled());
  EXPECT_EQ(zoneObject->transform().childCount(), 0);
  // At 60 frames a second the delay of 0.25 s is 15 frames. These 16 go past it but stay well
  // short of the next drop 0.5 s later, so exactly one is expected.
  engine_.RunFrames(16);  // past the start delay: the first drop
  ASSERT_EQ(zoneObject->transform().childCount(), 1);
  // A drop met again at the same x in a later pass adds nothing here, so the size tells how many
  // different places were used.
  std::set<float> xs;
  for (int i = 0; i < 6; ++i) {
    engine_.RunFrames(30);
    for (int k = 0; k < zoneObject->transform().childCount(); ++k) {
      auto& drop = zoneObject->transform().GetChild(k)->gameObject();
      EXPECT_TRUE(drop.activeSelf());
      // The template has no DestroyOnTouch, so the rain must have added it to the copy.
      EXPECT_TRUE(drop.GetComponent<DestroyOnTouch>());
      float x = drop.transform().position().x;
      // The zone is 8 wide around x = 0, which gives -4 to 4 with the upper end left out.
      EXPECT_GE(x, -4.0f);
      EXPECT_LT(x, 4.0f);
      xs.insert(x);
    }
  }
  EXPECT_GT(xs.size(), 3u);
  // Spawning has to stop first, or new drops would keep the zone from ever being empty.
  rain->StopSpawn();
  engine_.RunFrames(300);
  EXPECT_EQ(zoneObject->transform().childCount(), 0) << "every drop fell into the destroy zone";
}

}  // namespace
}  // namespace mission_test
