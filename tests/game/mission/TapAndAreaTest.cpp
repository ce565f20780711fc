// Tap triggers, the tapping gauge, area detectors and self-removing objects.
#include <gtest/gtest.h>

#include "engine/core/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/characters/SpineCharacterNormalStateController.h"
#include "game/mission/triggers/AreaDetector.h"
#include "game/mission/triggers/PointClickEventTrigger.h"
#include "game/mission/triggers/SelfDestruct.h"
#include "game/mission/triggers/TappingControl.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

class TapTriggers : public MissionTest {
 protected:
  // The triggers write their results through a mission, so one exists before any test body runs.
  TapTriggers() { MakeMission(); }
  // Runs the setup before attaching, because these components read their settings at that moment.
  // A trigger without an identifier, for instance, warns at once, before any frame has run.
  template <class T>
  T* Attach(engine::GameObject* o, std::function<void(T&)> setup) {
    auto c = std::make_unique<T>();
    setup(*c);
    return static_cast<T*>(o->AttachComponent(std::move(c)));
  }
  // Hands the click straight to the trigger, so no camera, collider or pointer position is
  // involved.
  void Tap(PointClickEventTrigger& t) {
    engine::PointerEventData data;
    t.OnPointer(engine::PointerEventKind::Click, data);
  }
  // Converts seconds to frames at 60 a second. Adding 0.5 rounds instead of cutting off, so 0.3
  // gives 18 frames even if the product falls slightly short.
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(TapTriggers, RepeatedTapsCountOnlyAfterTheDelay) {
  engine_.RunFrames(5);
  // The identifier 7 decides which flag a counted tap sets, here isCorrectAction_7.
  auto* t = Attach<PointClickEventTrigger>(engine::GameObject::Create("Drum"),
                                           [](auto& p) { p.m_UniqueElementID = 7; });
  int actions = 0;
  t->whenPointerClick.AddListener([&] { ++actions; });
  Tap(*t);
  RunSeconds(0.3f);
  // Too early: it neither adds to the count nor runs the actions.
  Tap(*t);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  RunSeconds(0.2f);  // 0.5 s after the first
  // Only 0.2 seconds after the ignored tap, yet it counts. The delay runs from the last counted
  // tap, and an ignored one does not restart it.
  Tap(*t);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 2);
  EXPECT_EQ(actions, 2);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_7"));
}

TEST_F(TapTriggers, AWrongElementWritesNothingButStillRunsItsActions) {
  // No identifier is given, which would bring a warning for a correct element.
  auto* t = Attach<PointClickEventTrigger>(engine::GameObject::Create("Sock"), [](auto& p) {
    p.isWrongElement = true;
    p.isOffStadartEvent = true;
  });
  int actions = 0;
  t->whenPointerClick.AddListener([&] { ++actions; });
  Tap(*t);
  // The listeners of the click run even though the mission's parameters are left alone.
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
  EXPECT_FALSE(animator_->GetBool("isActionAnyElement"));
  EXPECT_TRUE(log_.Warnings().empty()) << "a wrong element needs no identifier";
}

TEST_F(TapTriggers, ACorrectElementWithoutIdentifierIsReported) {
  // The report comes on attaching, without a tap or a frame.
  Attach<PointClickEventTrigger>(engine::GameObject::Create("Drum"), [](auto&) {});
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{"У объекта Drum не заполнен параметр [m_UniqueElementID]"});
}

class Gauge : public TapTriggers {
 protected:
  // The image is added before the gauge, which works on the image of its own object. The type is a
  // parameter so that a test can pass one the gauge refuses.
  TappingControl* MakeGauge(float defaultFill, engine::ImageType type = engine::ImageType::Filled) {
    engine::RegisterUiTypes();
    auto* o = engine::GameObject::Create("Gauge");
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::UiImage>()->SetType(type);
    auto* g = o->AddComponent<TappingControl>();
    // Set after the component is added but before its first frame, so the gauge starts at this
    // fill.
    g->m_DefaultFill = defaultFill;
    engine_.RunFrame();
    return g;
  }
};

TEST_F(Gauge, FillsWithTapsDecaysToItsRestAndCompletesWhenFull) {
  auto* g = MakeGauge(0.5f);
  EXPECT_FLOAT_EQ(g->fill(), 0.5f);
  // Each tap adds 0.1, so three taps take the fill from 0.5 to 0.8. No frame runs in between, so
  // nothing decays.
  g->Tap(8);
  g->Tap(8);
  g->Tap(8);
  EXPECT_NEAR(g->fill(), 0.8f, 1e-5);
  // Long enough for the fill to sink back; it stops at the resting 0.5 and does not go on to 0.
  RunSeconds(20);
  EXPECT_FLOAT_EQ(g->fill(), 0.5f) << "settles at its resting fill";
  // Five taps of 0.1 on top of 0.5 reach 1 and complete the gauge. The flag belongs to the element
  // tapped now, 7; the earlier taps with 8 leave no trace.
  for (int i = 0; i < 5; ++i) g->Tap(7);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_FALSE(animator_->GetBool("isCorrectAction_8"));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  // Completion puts the gauge back at its resting fill and clears the remembered element, ready
  // for another round.
  EXPECT_FLOAT_EQ(g->fill(), 0.5f);
  EXPECT_EQ(g->uniqueElementNumberCall(), 0);
  EXPECT_FALSE(animator_->GetBool("isActionAnyElement")) << "no pulse from the gauge";
}

TEST_F(Gauge, AnImageThatIsNotAFillIsRefused) {
  auto* g = MakeGauge(0, engine::ImageType::Simple);
  EXPECT_EQ(log_.Errors().size(), 1u);
  // Searches for the sentence inside the entry, so further text around it in the log does not
  // matter.
  EXPECT_NE(log_.Errors()[0].find("Не корректная настройка компонента Image у объкта \"Gauge\". "
                                  "Image Type должен быть \"Filled\""),
            std::string::npos);
  g->Tap(7);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
}

class Areas : public TapTriggers {
 protected:
  // Builds a character that stands in its idle animation, so a detector's effect shows as a change
  // from "idle".
  SpineCharacterNormalStateController* Character(const std::string& name, bool playable) {
    auto* o = engine::GameObject::Create(name);
    auto* figure = o->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(
        engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/papa.json"));
    auto* c = o->AddComponent<SpineCharacterNormalStateController>();
    c->isPlayable = playable;
    // Maps the state names a detector uses to the skeleton's animations. That is why setting Stand
    // is checked as "idle" and Sad as "sad".
    c->NormalStates = {{"Stand", "idle"}, {"Sad", "sad"}};
    engine_.RunFrame();
    c->SpineSetAnimation("Stand", true);
    return c;
  }
  AreaDetector* Detector(std::function<void(AreaDetector&)> setup) {
    auto* d = Attach<AreaDetector>(engine::GameObject::Create("Puddle"), setup);
    engine_.RunFrame();
    return d;
  }
  engine::Collider2D& ColliderOf(SpineCharacterStateController* c) {
    // Adds a new collider on each call, so use it once per character; a later step fetches the
    // existing one with GetComponent.
    return *c->gameObject().AddComponent<engine::BoxCollider2D>();
  }
};

TEST_F(Areas, AnyReactsToPlayableCharactersAndANameToThatObjectOnly) {
  auto* papa = Character("Papa", true);
  auto* grandpa = Character("Grandpa", false);
  // No character name is set, so the detector reacts to whichever playable character enters.
  auto* any = Detector([](AreaDetector& d) {
    d.m_StateName = "Sad";
    d.isLoop = true;
    d.m_isFlip = true;
    d.animationPlaySpeed = 0.5f;
  });
  // The enter callback is called directly, without a physics step. Grandpa is not playable, so his
  // animation must stay.
  any->OnTriggerEnter2D(ColliderOf(grandpa));
  EXPECT_EQ(*grandpa->CurrentPlayAnimationState().State(), "idle");
  any->OnTriggerEnter2D(ColliderOf(papa));
  EXPECT_EQ(*papa->CurrentPlayAnimationState().State(), "sad");
  EXPECT_TRUE(papa->IsFlip());
  EXPECT_FLOAT_EQ(papa->SpineSkeletonAnimation()->timeScale(), 0.5f);

  // Naming the object lifts the condition of being playable: the same Grandpa is now accepted.
  auto* named = Detector([](AreaDetector& d) {
    d.m_CharacterName = "Grandpa";
    // This name is not among the character's states. It keeps the running animation, so the
    // detector can change only the layer and the order.
    d.m_StateName = "SaveCurrent";
    d.m_ChangeLayer = true;
    d.m_SortingLayer = CoreLibrary::SortingLayerSprite::FrontLayer;
    d.m_ChangeOrder = true;
    d.m_SortingOrder = 4;
  });
  named->OnTriggerEnter2D(*grandpa->gameObject().GetComponent<engine::Collider2D>());
  EXPECT_EQ(*grandpa->CurrentPlayAnimationState().State(), "idle") << "SaveCurrent keeps the state";
  EXPECT_EQ(grandpa->SpineSkeletonAnimation()->sortingLayerName(), "FrontLayer");
  EXPECT_EQ(grandpa->SpineSkeletonAnimation()->sortingOrder(), 4);
}

TEST_F(Areas, AnUnnamedStateSwitchesTheDetectorOff) {
  // The empty setup leaves the state name empty, which the detector reports before disabling
  // itself.
  auto* d = Detector([](AreaDetector&) {});
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"Поле \"m_StateName\" не может быть пустым"});
  EXPECT_FALSE(d->enabled());
}

TEST_F(TapTriggers, SelfDestructKeepsItsFirstSettingsAndCollectsForThePlayer) {
  auto* fish = engine::GameObject::Create("Fish")->AddComponent<SelfDestruct>();
  auto* area = engine::GameObject::Create("Area")->AddComponent<engine::BoxCollider2D>();
  // The form with an area removes the object when it leaves that collider, not when it enters.
  fish->Initialize(area, false);
  // A second call is refused with a warning, and the checks below confirm that the settings of the
  // first call remain.
  fish->Initialize(2.0f, true);
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"[SelfDestruct] Объект уже инициализирован"});
  EXPECT_FALSE(fish->m_DetectPlayer);
  EXPECT_TRUE(fish->m_DetectOnExit);
  fish->OnTriggerEnter2D(*area);
  EXPECT_FALSE(fish->gameObject().IsDestroying()) << "the area form waits for the fish to leave";
  fish->OnTriggerExit2D(*area);
  EXPECT_TRUE(fish->gameObject().IsDestroying());

  // Never initialized, so its default settings apply: it reacts to an object tagged Player as soon
  // as that enters.
  auto* berry = engine::GameObject::Create("Berry")->AddComponent<SelfDestruct>();
  auto* player = engine::GameObject::Create("Tobbel");
  player->SetTag("Player");
  berry->OnTriggerEnter2D(*player->AddComponent<engine::BoxCollider2D>());
  EXPECT_TRUE(berry->gameObject().IsDestroying());
  // Exactly 1, which also shows that the fish removed above was not counted.
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));

  auto* shell = engine::GameObject::Create("Shell")->AddComponent<SelfDestruct>();
  // A time of 0 and an empty list of colliders are both rejected by an exception.
  EXPECT_THROW(shell->Initialize(0.0f, true), std::invalid_argument);
  EXPECT_THROW(shell->Initialize(std::vector<engine::Collider2D*>{}, false, true),
               std::invalid_argument);
  // The failed calls must not mark the object as initialized, or a later valid call would be
  // refused.
  EXPECT_FALSE(shell->isInitialized);
}

}  // namespace
}  // namespace mission_test
