// The packing game: drops on the packing place wherever it stands, the locks between the two
// suitcases, the alternating swipe, the bar and Papa's take.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/airport/LuggagePlace.h"
#include "game/minigames/airport/PapaSpineAnimationController.h"
#include "game/minigames/airport/RollingMachine.h"
#include "game/minigames/airport/UIProgress.h"
#include "tests/game/minigames/airport/AirportTestSupport.h"

namespace airport_test {
namespace {

using K = engine::PointerEventKind;
using namespace Master::Theme02::Mission05;

// The machine's own parameters, apart from the mission's. There are no transitions, so the numbers
// and the Roll trigger keep what the machine wrote until a test reads or resets them.
const char* kMachineController = R"({
  "parameters": [
    {"name": "RollSuitcase", "type": "int"}, {"name": "Roll", "type": "trigger"},
    {"name": "ActivateSuitcase", "type": "int"}, {"name": "TakeSuitcase", "type": "int"}],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

class Packing : public AirportTest {
 protected:
  // The caller chooses where the packing place stands. The suitcases start at (-6, -3) and (-3,
  // -3), clear of every place used here, so none counts as placed before it is dragged.
  void Build(engine::Vec2 placeAt) {
    auto* place = engine::GameObject::Create("PackPlace");
    place->transform().SetPosition({placeAt, 0});
    auto* area = place->AddComponent<engine::BoxCollider2D>();
    area->SetSize({2, 2});
    area->SetIsTrigger(true);
    place->AddComponent<LuggagePlace>();
    dad_ = MakeSuitcase("SuitcaseDad", {-6, -3});
    mom_ = MakeSuitcase("SuitcaseMom", {-3, -3});
    auto* machineObject = engine::GameObject::Create("Machine");
    machineObject->transform().SetPosition({4, 2, 0});
    machineAnimator_ = machineObject->AddComponent<engine::Animator>();
    machineAnimator_->SetController(Controller(kMachineController));
    // This box is the touch area for swipes, separate from the packing place, even when a test
    // puts both at (4, 2).
    machineObject->AddComponent<engine::BoxCollider2D>()->SetSize({4, 2});
    machine_ = machineObject->AddComponent<RollingMachine>();
    machine_->camera = camera_;
    machine_->suitcaseDad = dad_;
    machine_->suitcaseMom = mom_;
    plasticDad_ = engine::GameObject::Create("PlasticDad");
    plasticMom_ = engine::GameObject::Create("PlasticMom");
    // Both plastics start hidden, so a visible one shows that its suitcase has been put into the
    // machine.
    plasticDad_->SetActive(false);
    plasticMom_->SetActive(false);
    machine_->PlasticDad = plasticDad_;
    machine_->PlasticMom = plasticMom_;
    machine_->sfx_takeSuitcase = Sound("take");
    machine_->sfx_dropSuitcase = Sound("drop");
    machine_->sfx_rollPacking = Sound("roll");
    engine_.RunFrame();
  }
  Suitcase* MakeSuitcase(const std::string& name, engine::Vec2 at) {
    auto* o = engine::GameObject::Create(name);
    o->transform().SetPosition({at, 0});
    // The child, the sprite and the body are all in place before the Suitcase component is added
    // to the object.
    engine::GameObject::Create("Plastic", &o->transform());
    o->AddComponent<engine::SpriteRenderer>();
    Body(*o, {1.2f, 1.2f});
    return o->AddComponent<Suitcase>();
  }
  // Drags a suitcase to a world point, lets the physics see it there, drops it and lets it glide.
  void DragAndDrop(Suitcase& s, engine::Vec2 world) {
    Send(s, K::BeginDrag, Screen(s.transform().position().xy()));
    Send(s, K::Drag, Screen(world));
    engine_.RunFrame();
    Send(s, K::EndDrag, Screen(world));
    // Two seconds are enough for the glide to end, either on the place or back home.
    engine_.RunFrames(120);
  }
  // Reads the mission's parameters; those of the machine are read through machineAnimator_.
  int Int(const char* name) const { return animator_->GetInteger(name); }

  Suitcase* dad_ = nullptr;
  Suitcase* mom_ = nullptr;
  RollingMachine* machine_ = nullptr;
  engine::Animator* machineAnimator_ = nullptr;
  engine::GameObject* plasticDad_ = nullptr;
  engine::GameObject* plasticMom_ = nullptr;
};

// A place at the world origin used to be indistinguishable from "no place" and failed every drop.
TEST_F(Packing, ADropOnThePlaceCountsWhereverThePlaceStands) {
  // The same drop is tried with the place at the origin and elsewhere, so its position must not
  // decide whether the drop counts.
  for (engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{3, 1}}) {
    SCOPED_TRACE(at.x);
    Build(at);
    RollingMachine::StartGame();
    DragAndDrop(*dad_, at);
    EXPECT_FALSE(dad_->gameObject().activeSelf());
    // The suitcase has glided to the centre of the place before being hidden, so its position is
    // exact.
    EXPECT_EQ(dad_->transform().position(), (engine::Vec3{at, 0}));
    EXPECT_TRUE(plasticDad_->activeSelf());
    EXPECT_TRUE(machine_->touchAreaEnabled());
    // 1 stands for Dad's suitcase and 2 for Mom's, in ActivateSuitcase as in TakeSuitcase.
    EXPECT_EQ(machineAnimator_->GetInteger("ActivateSuitcase"), 1);
    EXPECT_TRUE(animator_->GetBool("isCorrectAction_1"));
    EXPECT_EQ(Int("CompleteAction"), 1);
    EXPECT_EQ(TakePlays(), (std::vector<std::string>{"take", "drop"}));
    // Everything Build made is removed before the next round, so that the new place and machine
    // are the only ones in the scene.
    for (auto* o : {&dad_->gameObject(), &mom_->gameObject(), &machine_->gameObject(), plasticDad_,
                    plasticMom_})
      engine::GameObject::Destroy(o);
    engine::GameObject::Destroy(engine::GameObject::Find("PackPlace"));
    engine_.RunFrame();
    // The mission outlives the round. Without this reset the flag would still be true from the
    // first place and the counter would not start from 0.
    animator_->SetInteger("CompleteAction", 0);
    animator_->SetBool("isCorrectAction_1", false);
  }
}

TEST_F(Packing, ADropOffThePlaceGlidesHomeAndFreesBothSuitcases) {
  Build({4, 2});
  RollingMachine::StartGame();
  Send(*mom_, K::BeginDrag, Screen({-3, -3}));
  // Picking up one suitcase locks the other at once, before any frame has run.
  EXPECT_FALSE(dad_->interactible());
  Send(*mom_, K::Drag, Screen({0, 4}));
  // The frame lets the physics see that the suitcase is away from the place before it is let go.
  engine_.RunFrame();
  Send(*mom_, K::EndDrag, Screen({0, 4}));
  EXPECT_TRUE(mom_->moveToPosition());
  // While it glides it takes no new drag.
  Send(*mom_, K::BeginDrag, Screen(mom_->transform().position().xy()));
  engine_.RunFrames(120);
  EXPECT_EQ(mom_->transform().position(), (engine::Vec3{-3, -3, 0}));
  EXPECT_TRUE(dad_->interactible());
  EXPECT_TRUE(mom_->interactible());
  EXPECT_EQ(mom_->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 0);
  EXPECT_EQ(Int("CompleteAction"), 0);
  // Only one "take" is heard, which shows that the second BeginDrag, sent during the glide, was
  // refused.
  EXPECT_EQ(TakePlays(), (std::vector<std::string>{"take", "drop"}));
}

TEST_F(Packing, TheOtherSuitcaseWaitsUntilTheFirstIsPackedAndEachPackedOneCounts) {
  Build({4, 2});
  RollingMachine::StartGame();
  DragAndDrop(*mom_, {4, 2});
  // Putting Mom's suitcase in is not enough to free Dad's: it stays locked until the packing is
  // complete.
  EXPECT_FALSE(dad_->interactible());
  // The completion is called directly, with no swipes before it, so this test depends only on what
  // follows a finished packing.
  RollingMachine::CompletePackSuitcase();
  EXPECT_TRUE(dad_->interactible());
  EXPECT_FALSE(machine_->touchAreaEnabled());
  EXPECT_FALSE(plasticMom_->activeSelf());
  EXPECT_EQ(machineAnimator_->GetInteger("TakeSuitcase"), 2);
  EXPECT_EQ(machineAnimator_->GetInteger("RollSuitcase"), 0);
  EXPECT_EQ(Int("CompleteAction"), 1);
  // Back to 0, so that the 1 checked after the next drop must come from Dad's suitcase and not be
  // left over from Mom's.
  animator_->SetInteger("CompleteAction", 0);
  DragAndDrop(*dad_, {4, 2});
  EXPECT_EQ(machineAnimator_->GetInteger("ActivateSuitcase"), 1);
  EXPECT_EQ(Int("CompleteAction"), 1);
  RollingMachine::CompletePackSuitcase();
  EXPECT_EQ(machineAnimator_->GetInteger("TakeSuitcase"), 1);
  EXPECT_EQ(Int("CompleteAction"), 2);
  EXPECT_EQ(machine_->completeSuitcase(), 2);
}

TEST_F(Packing, SwipesAlternateLeftAndRightAndEveryOneSoundsTheRoll) {
  struct Case {
    // Rolls already counted before the swipe. An even number asks for a swipe to the left and an
    // odd one for a swipe to the right, until five rolls are done.
    int rollsDone;
    float fingerMoves;  // world units, negative leftwards
    bool counts;
  };
  // With 0 rolls done -1.5 counts and 1.5 does not; with 1 done it is the other way round. A
  // finger that has not moved counts for neither side, and with 5 done even a swipe to the right
  // is refused.
  const Case cases[] = {{0, -1.5f, true}, {0, 1.5f, false}, {1, 1.5f, true}, {1, -1.5f, false},
                        {2, 0.0f, false}, {3, 0.0f, false}, {4, -2, true},   {5, 1.5f, false}};
  Build({4, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rollsDone * 10 + c.fingerMoves);
    machineAnimator_->SetInteger("RollSuitcase", c.rollsDone);
    machineAnimator_->ResetTrigger("Roll");
    // Opens the touch area, which a counted swipe in the case before has closed. The plays are
    // cleared next, so only this swipe is heard.
    RollingMachine::StepComplete();
    TakePlays();
    // The finger goes down at world x 4, and the direction comes from where the drag begins: for
    // -1.5 that is x 2.5, to the left.
    Send(*machine_, K::Down, {}, {4, 2, 0}, true);
    Send(*machine_, K::BeginDrag, {}, {4 + c.fingerMoves, 2, 0}, true);
    EXPECT_EQ(TakePlays(), std::vector<std::string>{"roll"});
    EXPECT_EQ(machineAnimator_->GetInteger("RollSuitcase"), c.rollsDone + (c.counts ? 1 : 0));
    EXPECT_EQ(machineAnimator_->GetBool("Roll"), c.counts);
    // A counted swipe waits for the roll animation; a refused one may be tried again at once.
    EXPECT_EQ(machine_->touchAreaEnabled(), !c.counts);
    if (c.counts) {
      // The bar gets the new count out of five: the first roll gives 1 / 5 = 0.2 and the fifth
      // gives 5 / 5 = 1.
      EXPECT_FLOAT_EQ(UIProgress::process(), (c.rollsDone + 1) / 5.0f);
    }
  }
}

TEST_F(Packing, TheMachineTakesNoSwipeWhileItsAreaIsOff) {
  Build({4, 2});
  // The game has not been started and no suitcase is in, so the area is off. The finger moves two
  // units to the left, which would count as a first roll if the machine did not refuse it.
  Send(*machine_, K::Down, {}, {4, 2, 0}, true);
  Send(*machine_, K::BeginDrag, {}, {2, 2, 0}, true);
  EXPECT_EQ(machineAnimator_->GetInteger("RollSuitcase"), 0);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{});
}

TEST_F(Packing, TheBarJumpsToEmptyAndClimbsByItsSpeed) {
  engine::RegisterUiTypes();
  auto* barObject = engine::GameObject::Create("Bar");
  auto* image = barObject->AddComponent<engine::UiImage>();
  image->SetType(engine::ImageType::Filled);
  // A start above zero makes the jump visible: at 0.01 a frame a gradual fall would still be near
  // 0.59 after one frame.
  image->SetFillAmount(0.6f);
  auto* bar = barObject->AddComponent<UIProgress>();
  bar->progress = image;
  bar->delta = 0.6f;  // 0.01 per frame
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  // The target is 1 / 5 = 0.2. Ten frames bring the bar to 0.1, and thirty more would pass the
  // target if the climb did not stop at it.
  UIProgress::UpdateProgress(1, 5);
  engine_.RunFrames(10);
  EXPECT_NEAR(image->fillAmount(), 0.1f, 1e-4);
  engine_.RunFrames(30);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
  // Without arguments the target goes back to empty, and the bar drops there in a single frame.
  UIProgress::UpdateProgress();
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  // No target at all reads as full rather than a division by zero.
  UIProgress::UpdateProgress(3, 0);
  EXPECT_FLOAT_EQ(UIProgress::process(), 1);
}

TEST_F(Packing, PapaTurnsTakesAndTurnsBack) {
  auto* o = engine::GameObject::Create("Papa");
  auto* figure = o->AddComponent<engine::SkeletonAnimation>();
  figure->SetSkeletonData(
      engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/papa.json"));
  auto* papa = o->AddComponent<PapaSpineAnimationController>();
  papa->OnCreate();  // the figure came after the controller's creation here
  EXPECT_EQ(figure->currentAnimationName(), "idle");
  PapaSpineAnimationController::StartTake();
  // Sampled in the middle of each stretch: 0.5 s, 0.25 s, 0.5 s, 0.25 s, then for good.
  const std::vector<std::pair<float, std::string>> expected = {
      {-1, "wave"}, {-1, "idle"}, {1, "wave"}, {1, "idle"}, {-1, "idle"}};
  // Frames counted from StartTake at 60 a second. The stretches end at frames 30, 45, 75 and 90,
  // so 15, 37, 60 and 82 fall near their middles and 110 well after the last.
  const int framesAt[] = {15, 37, 60, 82, 110};
  int frame = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    // The table holds total frames, so only the difference is run: 15, then 22, 23, 22 and 28.
    engine_.RunFrames(framesAt[i] - frame);
    frame = framesAt[i];
    // The sign of the horizontal scale is the way the figure faces: it turns to 1 for the second
    // wave and is back at -1 at the end.
    EXPECT_EQ(figure->scaleX(), expected[i].first) << i;
    EXPECT_EQ(figure->currentAnimationName(), expected[i].second) << i;
  }
  EXPECT_FALSE(papa->taking());
}

}  // namespace
}  // namespace airport_test
