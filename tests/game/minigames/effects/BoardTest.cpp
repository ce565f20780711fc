// The item-choice board: a random layout at every start, within the scene's limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/effects/RandomElements.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

using SpriteRef = std::shared_ptr<engine::Sprite>;

// Each test builds its boards by hand through MakeBoard, then runs a frame so the component can
// lay itself out. board_ and grid_ point at the latest board only and own nothing.
class Board : public MissionTest {
 protected:
  Board() {
    engine::RegisterUiTypes();
    MakeMission();
  }
  // The sprite covers its whole square texture, so rect().w gives back the size passed in, and the
  // shared name lets a test tell the pictures apart.
  SpriteRef Picture(const std::string& name, int size) {
    auto texture = std::make_shared<engine::Texture>(name, engine::Image(size, size));
    return std::make_shared<engine::Sprite>(texture, engine::IntRect{0, 0, size, size},
                                            engine::Vec2{0.5f, 0.5f}, 100.0f, name);
  }
  // A cell starts with no picture on its image, so a sprite found there later was put there by the
  // board.
  UIElementContainer* Cell(engine::GameObject* panel, const std::string& name) {
    auto* o = engine::GameObject::Create(name, &panel->transform());
    o->AddComponent<engine::RectTransform>();
    auto* cell = o->AddComponent<UIElementContainer>();
    cell->spriteImage = o->AddComponent<engine::UiImage>();
    auto* trigger = o->AddComponent<PointClickEventTrigger>();
    // Starting every cell as wrong means the false seen on the right cells can only have been
    // written by the board.
    trigger->isWrongElement = true;
    cell->pointClickEventTrigger = trigger;
    return cell;
  }
  // A board of `grid` cells hiding `count` of the right pictures among the wrong ones.
  RandomElements* MakeBoard(int count, int grid, int right = 5, int wrong = 8, bool mirror = true) {
    auto* root = engine::GameObject::Create("Board");
    auto* up = engine::GameObject::Create("Up", &root->transform());
    auto* middle = engine::GameObject::Create("Grid", &root->transform());
    auto* holder = engine::GameObject::Create("Holder", &root->transform());
    auto* outer = engine::GameObject::Create("Shelf", &root->transform());
    // The component is filled before it is attached, so its panels and lists are in place before
    // its start code can run.
    auto board = std::make_unique<RandomElements>();
    board->upPanel = up;
    board->middlePanel = middle;
    board->holderPanel = holder;
    // Item i gets a shown cell, a found cell and, with mirror on, a shelf renderer. The renderers
    // are made in index order because the tests look them up with GetChild(i).
    for (int i = 0; i < count; ++i) {
      board->requiredElements.push_back(Cell(up, "Shown" + std::to_string(i)));
      board->chosenElements.push_back(Cell(holder, "Found" + std::to_string(i)));
      if (mirror)
        engine::GameObject::Create("Mirror" + std::to_string(i), &outer->transform())
            ->AddComponent<engine::SpriteRenderer>();
    }
    if (mirror) board->outerHolderPanel = outer;
    // Cell names count from 1 and list indexes from 0, so "Cell1" is elementsToChoose[0].
    for (int i = 0; i < grid; ++i)
      board->elementsToChoose.push_back(Cell(middle, "Cell" + std::to_string(i + 1)));
    // Widths start at 40 for right pictures and at 20 for wrong ones, one more for each. With the
    // defaults that gives 40 to 44 and 20 to 27, so a width belongs to one picture only.
    for (int i = 0; i < right; ++i)
      board->correctElementsArray.push_back(Picture("toy" + std::to_string(i), 40 + i));
    for (int i = 0; i < wrong; ++i)
      board->wrongElementsArray.push_back(Picture("other" + std::to_string(i), 20 + i));
    board->correctElementsCount = count;
    // The root object takes ownership here. The cast is needed because AttachComponent does not
    // return the derived type.
    board_ = static_cast<RandomElements*>(root->AttachComponent(std::move(board)));
    grid_ = middle;
    return board_;
  }
  // The grid, in its shown order, as picture names.
  std::vector<std::string> GridOrder() const {
    // The order is read from the panel's children, not from elementsToChoose: that list keeps the
    // right cells at its first indexes, so only the sibling order can show the shuffle. Each cell
    // must already have a sprite, as its name is read unchecked.
    std::vector<std::string> out;
    for (int k = 0; k < grid_->transform().childCount(); ++k)
      out.push_back(grid_->transform()
                        .GetChild(k)
                        ->gameObject()
                        .GetComponent<UIElementContainer>()
                        ->GetSprite()
                        ->name());
    return out;
  }
  RandomElements* board_ = nullptr;
  engine::GameObject* grid_ = nullptr;
};

TEST_F(Board, LaysOutTheItemsToFindAmongOthersWithTheirIdentifiers) {
  // A fixed seed repeats the same layout on each run of the test. The checks name no particular
  // picture, only its kind and where it must match.
  engine::Random::Seed(3);
  auto* board = MakeBoard(3, 9);
  engine_.RunFrame();
  std::set<std::string> pictures;
  for (int i = 0; i < 3; ++i) {
    auto shown = board->requiredElements[i]->GetSprite();
    // Stops the test here if the picture is absent, since the next lines read through the pointer.
    ASSERT_TRUE(shown);
    // rfind with position 0 can match only at the start, so "toy3" gives 0 and "other3" gives
    // npos.
    EXPECT_EQ(shown->name().rfind("toy", 0), 0u);
    EXPECT_EQ(board->elementsToChoose[i]->GetSprite(), shown);
    EXPECT_EQ(board->chosenElements[i]->GetSprite(), shown);
    auto* trigger = board->elementsToChoose[i]->pointClickEventTrigger.Get();
    EXPECT_FALSE(trigger->isWrongElement);
    // Identifiers of right cells start at 1, because 0 is what the wrong cells carry.
    EXPECT_EQ(trigger->m_UniqueElementID, i + 1);
    // The picture's own size.
    auto size =
        board->elementsToChoose[i]->gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_EQ(size.x, static_cast<float>(shown->rect().w));
    auto* mirror = board->outerHolderPanel->transform()
                       .GetChild(i)
                       ->gameObject()
                       .GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(mirror->sprite(), shown);
  }
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(board->elementsToChoose[i]->HasSprite());
    pictures.insert(board->elementsToChoose[i]->GetSprite()->name());
    // Three of the nine cells hold right pictures, so indexes 3 to 8 are the six fillers.
    if (i >= 3) {
      auto* trigger = board->elementsToChoose[i]->pointClickEventTrigger.Get();
      EXPECT_TRUE(trigger->isWrongElement);
      EXPECT_EQ(trigger->m_UniqueElementID, 0);
      EXPECT_EQ(board->elementsToChoose[i]->GetSprite()->name().rfind("other", 0), 0u);
    }
  }
  // The set drops repeats, so a picture used twice would leave fewer than nine names.
  EXPECT_EQ(pictures.size(), 9u) << "no picture twice";
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(Board, EveryStartShowsAnotherChoiceAndOrder) {
  std::set<std::vector<std::string>> layouts;
  std::set<std::string> firstShown;
  for (int run = 0; run < 6; ++run) {
    // Seeds 100 to 105 differ between runs but not between executions, so the comparison below is
    // repeatable.
    engine::Random::Seed(100 + run);
    auto* board = MakeBoard(3, 9);
    engine_.RunFrame();
    layouts.insert(GridOrder());
    firstShown.insert(board->requiredElements[0]->GetSprite()->name());
    // The old board goes, with a frame to finish its removal, before the next one is built.
    engine::GameObject::Destroy(&board->gameObject());
    engine_.RunFrame();
  }
  // All six layouts must differ, but the first item only has to vary: with five right pictures,
  // six runs must repeat at least one.
  EXPECT_EQ(layouts.size(), 6u);
  EXPECT_GT(firstShown.size(), 1u);
}

TEST_F(Board, ABoardOutsideItsLimitsSaysWhyAndStaysAsAuthored) {
  struct Case {
    int count, grid, right, wrong;
    const char* why;
  };
  // The first row also has fewer right pictures than items, yet one error is expected, so the
  // check for empty pools must come first and end the start. In the last row, 9 cells less 3 items
  // need 6 wrong pictures and only 5 exist.
  const Case cases[] = {
      {3, 9, 0, 8, "needs at least one right and one wrong picture"},
      {3, 9, 5, 0, "needs at least one right and one wrong picture"},
      {4, 9, 3, 8, "has fewer right pictures than items to find"},
      {3, 2, 5, 8, "has a grid smaller than the items to find"},
      {3, 9, 5, 5, "has too few wrong pictures to fill its grid"},
  };
  for (const auto& c : cases) {
    // Clearing the log makes the count of one error below belong to this row alone.
    log_.sink().Clear();
    auto* board = MakeBoard(c.count, c.grid, c.right, c.wrong);
    engine_.RunFrame();
    ASSERT_EQ(log_.Errors().size(), 1u) << c.why;
    EXPECT_NE(log_.Errors()[0].find(c.why), std::string::npos) << log_.Errors()[0];
    // The cells were made empty, so finding them empty shows that no part of the layout was done
    // before the refusal.
    for (auto& cell : board->elementsToChoose) EXPECT_FALSE(cell->HasSprite()) << c.why;
    engine::GameObject::Destroy(&board->gameObject());
    engine_.RunFrame();
  }
}

}  // namespace
}  // namespace mission_test
