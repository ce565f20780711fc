// Mission character variants: showing the active character in a group, and dressing its gear in
// either order.
#include <gtest/gtest.h>

#include "game/characters/MissionCharacterVariants.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace {

class Variants : public mission_test::MissionTest {
 protected:
  void StartWith(int character) {
    MakeMission();
    // The index is set before the mission starts, so the start already sees the chosen character.
    mission_->tChar = character;
    mission_->Mission_Start();
  }
  // A group of `n` character children (with the tag "Player") and one prop.
  ActivateMainCharacters* Group(int n) {
    auto* group = engine::GameObject::Create("Group");
    for (int i = 0; i < n; ++i)
      engine::GameObject::Create("Figure" + std::to_string(i), &group->transform())
          ->SetTag("Player");
    engine::GameObject::Create("Prop", &group->transform());
    // The component is built apart from the object so that its flag is already set when it is
    // attached.
    auto c = std::make_unique<ActivateMainCharacters>();
    c->isActivateOnStart = true;
    return static_cast<ActivateMainCharacters*>(group->AttachComponent(std::move(c)));
  }
  std::string Shown(engine::GameObject& group) {
    // One digit per child in sibling order, the prop last: 0101 means that Figure1 and the prop
    // are active. It reads each child's own flag, not the state inherited from parents.
    std::string s;
    for (int i = 0; i < group.transform().childCount(); ++i)
      s += group.transform().GetChild(i)->gameObject().activeSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(Variants, OnlyTheActiveCharacterShowsAndPropsKeepTheirVisibility) {
  struct Case {
    int index;
    std::string shown;
    bool error;
  };
  // Three figures and a prop, so index 3 hides every figure and 4 is past the group.
  const Case cases[] = {{1, "0101", false}, {3, "0001", false}, {5, "1111", true}};
  for (const auto& c : cases) {
    StartWith(c.index);
    auto* group = Group(3);
    // Drops whatever the setup logged, so the check below sees only messages from the frame in
    // which the group starts.
    log_.sink().Clear();
    engine_.RunFrame();
    EXPECT_EQ(Shown(group->gameObject()), c.shown) << c.index;
    EXPECT_EQ(log_.Contains("[ActivateMainCharacters] Индекс активированного персонажа больше, чем "
                            "объектов в группе"),
              c.error)
        << c.index;
    // Both the group and the mission go, and a frame runs, before the next pass builds its own.
    engine::GameObject::Destroy(&group->gameObject());
    engine::GameObject::Destroy(&mission_->gameObject());
    engine_.RunFrame();
  }
}

// Both leg fields for the complete outfit name the same slot and attachment, so the result looks
// the same whichever piece comes last. The fields for a single piece point to other slots, which
// keeps diveLegL empty until both are on.
TEST_F(Variants, SuitAndFlippersEndWithTheSameLegsInEitherOrder) {
  for (const std::vector<int>& order : {std::vector<int>{2, 3}, std::vector<int>{3, 2}}) {
    auto* diver = engine::GameObject::Create("Diver");
    auto* figure = diver->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(
        engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/masha.json"));
    auto* equip = diver->AddComponent<SpineSlotEquip>();
    // The two "with both" leg pieces show on the leg slot; the single-piece legs elsewhere.
    equip->slot_Diving_Suit = "diveSuit";
    equip->attachment_Diving_Suit = "suit";
    equip->slot_Diving_Leg_Left_WithFlipper = "diveLegL";
    equip->attachment_Diving_Leg_Left_WithFlipper = "suitLeg";
    equip->slot_Diving_Leg_Left_Flipper_WithSuit = "diveLegL";
    equip->attachment_Diving_Leg_Left_Flipper_WithSuit = "suitLeg";
    equip->slot_Diving_Leg_Left_NoFlipper = "diveTank";
    equip->attachment_Diving_Leg_Left_NoFlipper = "tank";
    equip->slot_Diving_Leg_Left_Flipper_NoSuit = "diveBelt";
    equip->attachment_Diving_Leg_Left_Flipper_NoSuit = "belt";
    equip->slot_Diving_Flippers_Left_NoSuit = "diveFootL";
    equip->attachment_Diving_Flippers_Left_NoSuit = "flipper";
    // The fields above are filled in before this first frame, and the skeleton is looked up after
    // it.
    engine_.RunFrame();
    auto* leg = figure->skeleton()->FindSlot("diveLegL");
    ASSERT_NE(leg, nullptr);
    equip->Apply(order[0]);
    EXPECT_EQ(leg->attachment(), nullptr) << "one piece alone: not yet the legs with both";
    equip->Apply(order[1]);
    // Applied after both real pieces, so the checks below also show that an unknown number takes
    // nothing off.
    equip->Apply(5);  // no such piece
    EXPECT_TRUE(equip->isSuitDress);
    EXPECT_TRUE(equip->isFlippersDress);
    EXPECT_NE(leg->attachment(), nullptr) << "first piece " << order[0];
    // The foot slot is named only in a field for flippers without the suit, but must be filled in
    // either order.
    EXPECT_NE(figure->skeleton()->FindSlot("diveFootL")->attachment(), nullptr);
    engine::GameObject::Destroy(diver);
    engine_.RunFrame();
  }
}

}  // namespace
