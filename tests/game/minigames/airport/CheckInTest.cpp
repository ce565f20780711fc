// The check-in counter: laying the suitcases out, the drag locks, a stranger's suitcase sent
// back with the wrong-action voice, the belt ride and the end after two suitcases.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/airport/LuggageMachine.h"
#include "tests/game/minigames/airport/AirportTestSupport.h"

namespace airport_test {
namespace {

using K = engine::PointerEventKind;
using namespace Master::Theme02::Mission05;
using State = SuitcaseDragDropElement::State;

class CheckIn : public AirportTest {
 protected:
  // Templates: the family's first, then strangers'; the machine lays them out at creation.
  void Build(int family, int strangers, int spots) {
    // The family and stranger counts decide the kinds in order: Build(2, 2, 4) makes
    // isCorrectAction_1, isCorrectAction_2, Wrong and Wrong, then four spots. A third family
    // suitcase would be isCorrectAction_1 again.
    engine::RegisterRenderTypes();
    std::vector<engine::Handle<engine::GameObject>> familyTemplates, strangerTemplates;
    for (int i = 0; i < family + strangers; ++i) {
      // Templates are copied from their documents, as the scene's are.
      const char* kind =
          i >= family ? "Wrong" : (i % 2 ? "isCorrectAction_2" : "isCorrectAction_1");
      // Names are numbered across both groups, so no two templates in one build share a name and a
      // template laid out twice would show up as a repeated name.
      const std::string name = "Suitcase" + std::to_string(i + 1);
      auto node = engine::Json::parse(R"({"id": "t", "name": ")" + name + R"(", "active": false,
        "components": [{"type": "SpriteRenderer"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
          {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
          {"type": "SuitcaseDragDropElement", "elementType": ")" +
                                      kind + R"("}],
        "children": [{"id": "g", "name": "Tag", "components": [{"type": "SortingGroup"}]}]})");
      auto* t = engine_.scenes().InstantiateDocument(node, "test.json", nullptr, scene_);
      // A failed ASSERT leaves only the function it stands in, here Build, and it needs that
      // function to return void.
      ASSERT_NE(t, nullptr);
      (i < family ? familyTemplates : strangerTemplates).emplace_back(t);
    }
    auto* beltObject = engine::GameObject::Create("Belt");
    beltObject->transform().SetPosition({6, 2, 0});
    auto* area = beltObject->AddComponent<engine::BoxCollider2D>();
    // Centred on (6, 2), the area covers x 5 to 7 and y 1 to 3. The tests drop at (6, 2) for a hit
    // and at (-2, 5) for a miss.
    area->SetSize({2, 2});
    area->SetIsTrigger(true);
    belt_ = beltObject->AddComponent<PlaceOnBelt>();
    // All fields are filled in while the machine is still detached, because the layout is made
    // from them when it is attached.
    auto machine = std::make_unique<LuggageMachine>();
    machine->camera = camera_;
    machine->familySuitcases = familyTemplates;
    machine->strangerSuitcases = strangerTemplates;
    for (int i = 0; i < spots; ++i) {
      auto* spot = engine::GameObject::Create("Spot" + std::to_string(i));
      // Spots stand 2.5 apart from x -8, so six of them end at 4.5. At y -3 they lie well below
      // the belt, and a suitcase at home never touches its area.
      spot->transform().SetPosition({-8.0f + 2.5f * static_cast<float>(i), -3, 0});
      machine->points.emplace_back(spot);
    }
    machine->placeOnBelt = belt_;
    machine->speed = 12;
    machine->sfx_takeSuitcase = Sound("take");
    machine->sfx_dropSuitcase = Sound("drop");
    machine_ = static_cast<LuggageMachine*>(
        engine::GameObject::Create("Counter")->AttachComponent(std::move(machine)));
    engine_.RunFrame();
  }
  std::vector<SuitcaseDragDropElement*> Laid() const {
    std::vector<SuitcaseDragDropElement*> out;
    // A spot that got no suitcase gives a null entry here, so callers have to check before using
    // one.
    for (auto& s : machine_->suitcases()) out.push_back(s.Get());
    return out;
  }
  SuitcaseDragDropElement* OfKind(LuggageElement kind) const {
    // Inactive suitcases are skipped, so one that has ridden away is no longer found.
    for (auto* s : Laid())
      if (s && s->elementType == kind && s->gameObject().activeSelf()) return s;
    return nullptr;
  }
  void Drag(SuitcaseDragDropElement& s, engine::Vec2 world) {
    // The pointer starts at the suitcase's own position, as a finger picking it up would.
    Send(s, K::BeginDrag, Screen(s.transform().position().xy()));
    Send(s, K::Drag, Screen(world));
    // The suitcase follows on the next update; the physics sees it there a frame later.
    engine_.RunFrames(2);
  }
  void Drop(SuitcaseDragDropElement& s, engine::Vec2 world) {
    Send(s, K::EndDrag, Screen(world));
    // At 60 frames a second this is 2.5 seconds, long enough for a slide home or a belt ride to
    // finish, so callers see the settled state.
    engine_.RunFrames(150);
  }
  std::set<bool> Locks() const {
    // The set folds all active suitcases into one answer: {true} means all are open, {false} all
    // are locked, {false, true} a mixture, and an empty set that none is active.
    std::set<bool> out;
    for (auto* s : Laid())
      if (s && s->gameObject().activeSelf()) out.insert(s->interactible());
    return out;
  }
  std::vector<std::string> Voices() {
    std::vector<std::string> out;
    // The record is read without being cleared, so voices from several drops add up until
    // TakePlays is called.
    for (auto& r : audio_.headless()->records())
      if (r.clip != "take" && r.clip != "drop") out.push_back(r.clip);
    return out;
  }

  PlaceOnBelt* belt_ = nullptr;
  LuggageMachine* machine_ = nullptr;
};

TEST_F(CheckIn, EverySpotGetsOneSuitcaseEachTemplateAtMostOnceAndTooFewTemplatesLeaveGaps) {
  struct Case {
    // filled is the smaller of the spots and all templates together: 2 + 1 templates on 5 spots
    // fill 3 and leave two gaps, while 3 + 0 on 2 spots fill 2.
    int family, strangers, spots, filled;
  };
  for (const Case& c : {Case{2, 4, 6, 6}, Case{2, 6, 4, 4}, Case{2, 1, 5, 3}, Case{3, 0, 2, 2}}) {
    SCOPED_TRACE(c.spots * 100 + c.family * 10 + c.strangers);
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      // The seed is set before Build because the random layout is drawn while the machine is
      // created.
      engine::Random::Seed(seed);
      Build(c.family, c.strangers, c.spots);
      auto laid = Laid();
      ASSERT_EQ(laid.size(), static_cast<size_t>(c.spots));
      std::set<std::string> names;
      int filled = 0;
      for (size_t i = 0; i < laid.size(); ++i) {
        if (!laid[i]) continue;
        ++filled;
        names.insert(laid[i]->gameObject().name());
        // The family's come first in the list, whatever spots they took.
        if (static_cast<int>(i) < std::min(c.family, c.spots)) {
          // The bound is the smaller of family and spots, so with three family templates and two
          // spots only the first two entries are checked.
          EXPECT_NE(laid[i]->elementType, LuggageElement::Wrong);
        }
        // Until StartGame is called no suitcase may be dragged.
        EXPECT_FALSE(laid[i]->interactible());
        EXPECT_EQ(laid[i]->transform().parent()->gameObject().name().substr(0, 4), "Spot");
      }
      EXPECT_EQ(filled, c.filled);
      // As many different names as filled spots means that no template was used twice.
      EXPECT_EQ(names.size(), static_cast<size_t>(c.filled));
      engine::GameObject::Destroy(&machine_->gameObject());
      engine_.RunFrame();
    }
  }
}

TEST_F(CheckIn, AStrangersSuitcaseDroppedAnywhereBringsTheWrongVoiceAndSlidesBack) {
  // The settings name the voice by the key "w", and the EN entry leads from that key to a file
  // path. Both steps must be there for the wrong-action voice to be found.
  Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({
    "gameSettings": {"keys_wrongActionVoice": ["w"]},
    "localizationData": {"languageSettings": [{"language": "EN", "localizedAudioData": [
      {"key": "w", "file": "audio/test/oops.wav"}]}]}})"),
                                      "test-root");
  // The clip is stored under the very path the settings name, so the lookup ends at "oops" with no
  // sound file on disk.
  engine_.assets().Put<engine::AudioClip>("audio/test/oops.wav", Sound("oops"));
  Build(2, 2, 4);
  LuggageMachine::StartGame();
  auto* stranger = OfKind(LuggageElement::Wrong);
  const engine::Vec3 home = stranger->transform().position();
  // The first drop is on the belt and the second far from it: a stranger's suitcase is wrong in
  // both places.
  for (engine::Vec2 where : {engine::Vec2{6, 2}, engine::Vec2{-2, 5}}) {
    Drag(*stranger, where);
    EXPECT_EQ(Locks(), (std::set<bool>{false, true}));  // only the dragged one is open
    Drop(*stranger, where);
    EXPECT_EQ(stranger->state(), State::StayAtPosition);
    // The comparison is exact, so the slide must end on the home position itself and not merely
    // near it.
    EXPECT_EQ(stranger->transform().position(), home);
    EXPECT_EQ(Locks(), std::set<bool>{true});
  }
  EXPECT_EQ(Voices(), (std::vector<std::string>{"oops", "oops"}));
  // Wrong drops bring the voice but never raise the counter.
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
}

TEST_F(CheckIn, AFamilySuitcaseOffTheBeltGoesBackSilentlyAndOnTheBeltRidesAway) {
  Build(2, 2, 4);
  LuggageMachine::StartGame();
  auto* first = OfKind(LuggageElement::isCorrectAction_1);
  Drag(*first, {-2, 5});
  Drop(*first, {-2, 5});
  EXPECT_EQ(first->state(), State::StayAtPosition);
  // Silent means without a voice here: the take and drop sounds are left out by Voices.
  EXPECT_EQ(Voices(), std::vector<std::string>{});
  EXPECT_EQ(Locks(), std::set<bool>{true});
  TakePlays();
  Drag(*first, {6, 2});
  // The event is sent without Drop, which would run 150 frames and hide the state that follows the
  // release at once.
  Send(*first, K::EndDrag, Screen({6, 2}));
  EXPECT_EQ(first->state(), State::PlaceOnBelt);
  EXPECT_EQ(Locks(), (std::set<bool>{false, true}));
  // While it rides no other suitcase can be picked up.
  auto* second = OfKind(LuggageElement::isCorrectAction_2);
  Send(*second, K::BeginDrag, Screen(second->transform().position().xy()));
  EXPECT_EQ(second->state(), State::StayAtPosition);
  engine_.RunFrames(20);
  EXPECT_EQ(first->state(), State::MoveOnBelt);
  EXPECT_FLOAT_EQ(first->transform().rotation(), -90);
  EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->sortingLayerName(), "MiddleLayer");
  EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);
  engine_.RunFrames(60);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_1"));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  // The suitcase that rode away is inactive and not counted, so a single true means that all the
  // remaining ones are open again.
  EXPECT_EQ(Locks(), std::set<bool>{true});
  EXPECT_TRUE(LuggageMachine::IsGameStart());
  Drag(*second, {6, 2});
  Drop(*second, {6, 2});
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_2"));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 2);
  EXPECT_FALSE(LuggageMachine::IsGameStart());
  // The second family suitcase ends the game, and the two strangers' suitcases still lying there
  // are locked.
  EXPECT_EQ(Locks(), std::set<bool>{false});
}

}  // namespace
}  // namespace airport_test
