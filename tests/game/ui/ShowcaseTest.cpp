// The reward showcase's cells, their silhouettes and reactions, and the showcase button's count.
#include "engine/core/PointerEventData.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/buttons/UIButtonEvent.h"
#include "game/ui/popups/RewardShowcaseCell.h"
#include "game/ui/popups/UIPopupWindowRewardsShowcase.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

// Catalogue writes the rewards that the game loads at its start, and MakeShowcase builds a window
// whose grid has a chosen number of cells. Refresh joins the two, putting the theme's rewards into
// the cells in order and hiding the rest. The order matters: the catalogue has to be in place
// before Start, and the received flags are set after it but before the Refresh or button that
// shows them.
class ShowcaseTest : public FlowTest {
 protected:
  // A catalogue with `items` rewards of the first theme, `won` of them received.
  void Catalogue(int items) {
    // No reward is marked as received here; a test does that through settings() once the game has
    // started.
    std::string rewards;
    for (int i = 0; i < items; ++i)
      rewards += std::string(i ? "," : "") + R"({"item_name": "r)" + std::to_string(i) +
                 R"(", "missionID": "t1_tidy", "themeTitle": "Theme01", "itemUnlockSprite": "pic)" +
                 std::to_string(i) + R"(.png"})";
    std::string c = kCatalogue;
    // The cut runs from the key to the first "]," after it and takes the bracket but not the
    // comma, which is why the new text ends in "]" alone. It relies on no "]," inside the old
    // list.
    size_t from = c.find("\"rewardItems\": [");
    size_t to = c.find("],", from);
    c.replace(from, to - from + 1, "\"rewardItems\": [" + rewards + "]");
    catalogue_ = c;
    PutAssets();
    // The names match itemUnlockSprite above, so that each reward finds its picture.
    for (int i = 0; i < items; ++i) {
      std::string path = "pic" + std::to_string(i) + ".png";
      engine_.assets().Put<engine::Sprite>(path, engine::Sprite::Placeholder(path));
    }
  }
  // A grid of `cells` cells, each with an item image and a mark image below a frame.
  UIPopupWindowRewardsShowcase* MakeShowcase(int cells) {
    auto* window = engine::GameObject::Create("Showcase");
    auto* grid = engine::GameObject::Create("Contents", &window->transform());
    grid->AddComponent<engine::RectTransform>();
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    for (int i = 0; i < cells; ++i) {
      auto* cell = engine::GameObject::Create("Cell" + std::to_string(i), &grid->transform());
      cell->AddComponent<engine::RectTransform>();
      // Made before the frame, so that it is child 0 of the cell, where the tests look for the
      // picture. The mark lies one level deeper, under the frame.
      auto* item = engine::GameObject::Create("Item", &cell->transform());
      item->AddComponent<engine::RectTransform>();
      item->AddComponent<engine::UiImage>();
      auto* frame = engine::GameObject::Create("Frame", &cell->transform());
      frame->AddComponent<engine::RectTransform>();
      auto* mark = engine::GameObject::Create("Mark", &frame->transform());
      mark->AddComponent<engine::RectTransform>();
      mark->AddComponent<engine::UiImage>();
    }
    auto* showcase = window->AddComponent<UIPopupWindowRewardsShowcase>();
    showcase->contents = grid;
    showcase->gridLayoutGroup = layout;
    ContentSetting home;
    home.cellSize = {120, 130};
    home.constraint = engine::GridConstraint::FixedColumnCount;
    // One setting per theme. The first belongs to Theme01, and only that one has values the tests
    // look at.
    showcase->contentSetting = {home, ContentSetting{}, ContentSetting{}};
    return showcase;
  }
  // Counts the cells whose own active flag is set, which works even while the window around them
  // is not on screen.
  int ShownCells(UIPopupWindowRewardsShowcase& s) {
    int shown = 0;
    for (int i = 0; i < s.contents->transform().childCount(); ++i)
      shown += s.contents->transform().GetChild(i)->gameObject().activeSelf();
    return shown;
  }
};

TEST_F(ShowcaseTest, TheCellsFollowTheTheme) {
  struct Case {
    int items, cells, shown;
  };
  // Fewer rewards than cells, none, an exact fit and one too many. With 13 rewards in 12 cells all
  // cells are used and the last reward is left out with a warning.
  for (Case c : {Case{8, 12, 8}, Case{0, 4, 0}, Case{12, 12, 12}, Case{13, 12, 12}}) {
    SCOPED_TRACE(std::to_string(c.items) + " items in " + std::to_string(c.cells) + " cells");
    // Before the start, because the game takes its rewards from the catalogue then.
    Catalogue(c.items);
    Main::GameManager::ResetForTests();
    // The first pass has no start scene yet. Later ones unload the old scene and give it two
    // frames to go before a new game starts.
    if (start_) {
      engine_.scenes().UnloadSceneAsync(start_);
      engine_.RunFrames(2);
    }
    Start();
    auto* showcase = MakeShowcase(c.cells);
    showcase->Refresh(CoreLibrary::ThemeTitle::Theme01);
    EXPECT_EQ(ShownCells(*showcase), c.shown);
    EXPECT_EQ(showcase->gridLayoutGroup->cellSize(), (engine::Vec2{120, 130}));
    for (int i = 0; i < c.shown; ++i) {
      // Cell i has to show reward i, so the catalogue's order is kept with no gaps.
      auto& cell = *showcase->contents->transform().GetChild(i);
      auto& sprite = cell.GetChild(0)->gameObject().GetComponent<engine::UiImage>()->sprite();
      ASSERT_TRUE(sprite) << i;
      EXPECT_EQ(sprite->name(), "pic" + std::to_string(i) + ".png");
    }
    // Checks both ways: the warning must come when rewards are left over and must be absent when
    // they fit.
    EXPECT_EQ(c.items > c.cells, log_.Contains("reward items but only"));
    engine::GameObject::Destroy(&showcase->gameObject());
    log_.sink().Clear();
  }
}

TEST_F(ShowcaseTest, AWonItemShowsTheOpenMarkAndOthersTheirMissionsIcon) {
  std::string c = kCatalogue;
  // 21 is the length of the text found, quotes included, so it is replaced whole and the icon is
  // added after it.
  c.replace(c.find("\"missionName\": \"Tidy\""), 21,
            "\"missionName\": \"Tidy\", \"iconImage\": \"icons/tidy.png\"");
  // The 16 characters of the key are put back at the end of the new text, which slips openSprite
  // in just before it.
  c.replace(c.find("\"delayAutoStart\""), 16,
            "\"openSprite\": \"marks/open.png\", \"delayAutoStart\"");
  catalogue_ = c;
  PutAssets();
  Start();
  auto* showcase = MakeShowcase(2);
  std::string picture, mark;
  settings().GetActualRewardData(*settings().GetRewardData("ball"), picture, mark);
  EXPECT_EQ(mark, "icons/tidy.png");
  // The call gives access to the stored reward and not a copy, so the flag set here changes what
  // the next lookup finds.
  settings().GetRewardData("ball")->IsReceived = true;
  settings().GetActualRewardData(*settings().GetRewardData("ball"), picture, mark);
  EXPECT_EQ(mark, "marks/open.png");
  showcase->Refresh(CoreLibrary::ThemeTitle::Theme01);
  // Only one of the two cells has a reward to show; the other has to be hidden.
  EXPECT_EQ(ShownCells(*showcase), 1);
}

TEST_F(ShowcaseTest, AnItemNotYetWonIsASilhouetteAndAWonItemHopsWhenTapped) {
  Catalogue(2);
  Start();
  auto* showcase = MakeShowcase(2);
  std::vector<RewardShowcaseCell*> cells;
  for (int i = 0; i < 2; ++i) {
    auto& cell = showcase->contents->transform().GetChild(i)->gameObject();
    auto* reaction = cell.AddComponent<RewardShowcaseCell>();
    // The reaction works on the same image that Refresh fills, so colour and hop can both be read
    // through item.
    reaction->item = cell.transform().GetChild(0)->gameObject().GetComponent<engine::UiImage>();
    cells.push_back(reaction);
  }
  // Set before Refresh, which picks the colours. Reward r0 stays not won, for the silhouette.
  settings().GetRewardData("r1")->IsReceived = true;
  showcase->Refresh(CoreLibrary::ThemeTitle::Theme01);
  const engine::Color dark = cells[0]->item->color();
  // The three channels together stay under 0.6, less than 0.2 each on average.
  EXPECT_LT(dark.r + dark.g + dark.b, 0.6f) << "a dark shape";
  EXPECT_LT(dark.a, 1.0f);
  const engine::Color won = cells[1]->item->color();
  // With channels up to 1, a sum of 4 means opaque white, a tint that leaves the picture's colours
  // as they are.
  EXPECT_EQ(won.r + won.g + won.b + won.a, 4.0f) << "in its own colours";

  engine::PointerEventData tap;
  cells[0]->OnPointer(engine::PointerEventKind::Click, tap);
  EXPECT_FALSE(cells[0]->hopping()) << "an item not yet won does not answer";
  cells[1]->OnPointer(engine::PointerEventKind::Click, tap);
  EXPECT_TRUE(cells[1]->hopping());
  // Thirteen frames catch the hop while the picture is more than 1.2 times its size. After thirty
  // more it must be over, with scale and rotation exactly as before, so that repeated taps don't
  // add up.
  engine_.RunFrames(13);
  EXPECT_GT(cells[1]->item->transform().localScale().x, 1.2f);
  engine_.RunFrames(30);
  EXPECT_FALSE(cells[1]->hopping());
  EXPECT_EQ(cells[1]->item->transform().localScale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(cells[1]->item->transform().localRotation(), 0);
}

TEST_F(ShowcaseTest, TheTitleButtonCountsTheWonItemsOfItsTheme) {
  Catalogue(12);
  auto& gm = StartToTitle();
  // Three of the twelve are won before the button becomes active, which gives the "3 / 12" below.
  for (int i = 0; i < 3; ++i) settings().GetRewardData("r" + std::to_string(i))->IsReceived = true;
  auto* object = engine::GameObject::Create("RewardsButton1");
  // Kept inactive until its theme and label are set. The count is read right after the activation,
  // with no frame between, so it has to be written at that moment.
  object->SetActive(false);
  auto* label = engine::GameObject::Create("Count", &object->transform());
  label->AddComponent<engine::RectTransform>();
  auto* button = object->AddComponent<UIButtonRewardsOpen>();
  button->themeTitle = CoreLibrary::ThemeTitle::Theme01;
  button->outputOpenElementsCount = label->AddComponent<engine::Label>();
  object->SetActive(true);
  EXPECT_EQ(button->outputOpenElementsCount->text(), "3 / 12");
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(gm.GetOpenedPopupWindowName(), "RewardShowcaseWindow");
  // The whole line has to match, so a change in the name, the order of the fields or the place it
  // was opened from fails here.
  EXPECT_NE(
      std::find(
          trace_.begin(), trace_.end(),
          R"(analytics {"name":"RewardWindow_open","params":{"Open_from":"TitleScreen"},"service":"sdk"})"),
      trace_.end());
}

}  // namespace
}  // namespace flow_test
