// The bottom panel and its character icons.
#include "engine/ui/RectTransform.h"
#include "game/ui/panels/UICharacterIconController.h"
#include "game/ui/panels/UIControlPanelBottomController.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using State = CoreLibrary::ScreenState;

// MakePanel builds a panel by hand, and the tests then move the flow between title, theme title
// and room. Nothing is called on the panel itself: the icons and backgrounds have to follow the
// screen state on their own. Icon clicks go the other way, from the icon to the game manager's
// active character, and come back as scale and colour.
class PanelsTest : public FlowTest {
 protected:
  // A bottom panel with two background panels and five icons, all hidden.
  UIControlPanelBottomController* MakePanel() {
    auto* object = engine::GameObject::Create("BottomPanel");
    // Inactive while it is put together, so that the panel becomes active at the end with its
    // backgrounds and characters already filled in.
    object->SetActive(false);
    auto* panel = object->AddComponent<UIControlPanelBottomController>();
    panel->substratePanel_Theme01 = engine::GameObject::Create("Substrate01", &object->transform());
    panel->substratePanel_Theme02 = engine::GameObject::Create("Substrate02", &object->transform());
    for (int i = 0; i < 5; ++i) {
      auto* icon =
          engine::GameObject::Create("CharacterIcon" + std::to_string(i), &object->transform());
      icon->AddComponent<engine::RectTransform>();
      auto* c = icon->AddComponent<UICharacterIconController>();
      // The index is what a click hands to the game: a click on icons_[2] makes character 2 the
      // active one.
      c->characterIndex = i;
      c->activateImage = icon->AddComponent<engine::UiImage>();
      // Hidden here, so an icon counted by ShownIcons later must have been switched on by the
      // panel.
      icon->SetActive(false);
      icons_.push_back(c);
      panel->characters.push_back(icon);
    }
    panel->substratePanel_Theme01->SetActive(false);
    panel->substratePanel_Theme02->SetActive(false);
    object->SetActive(true);
    return panel;
  }
  int ShownIcons() const {
    int n = 0;
    // Each flag adds 0 or 1. It is the icon's own flag that counts, which is what the panel
    // switches.
    for (auto* icon : icons_) n += icon->gameObject().activeSelf();
    return n;
  }
  std::vector<UICharacterIconController*> icons_;
};

TEST_F(PanelsTest, TheBottomPanelShowsTheThemesCharactersOnlyInTheRoom) {
  auto& gm = StartToTitle();
  auto* panel = MakePanel();
  EXPECT_EQ(ShownIcons(), 0);
  // This theme goes on to its room by itself, while "lighthouse" below stops at its title until
  // the room is opened.
  gm.LoadThemeScene(Theme("home"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  EXPECT_EQ(ShownIcons(), 5);
  EXPECT_TRUE(panel->substratePanel_Theme01->activeSelf());
  EXPECT_FALSE(panel->substratePanel_Theme02->activeSelf());
  // Leaving the room has to hide the icons again; otherwise the zero at the next theme's title
  // would prove nothing.
  gm.Button_Back(false);
  RunUntil([&] { return gm.ScreenState() == State::Title; });
  EXPECT_EQ(ShownIcons(), 0);
  gm.LoadThemeScene(Theme("lighthouse"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeTitle; });
  EXPECT_EQ(ShownIcons(), 0);
  gm.Open_Screen_Theme02_Room();
  // The second theme uses three of the five icons, so the panel must pick by theme and not just
  // show its whole list.
  EXPECT_EQ(ShownIcons(), 3);
  EXPECT_TRUE(panel->substratePanel_Theme02->activeSelf());
}

TEST_F(PanelsTest, AnIconChoosesItsCharacterOnlyInTheRoomAndTheChosenOneIsHighlighted) {
  auto& gm = StartToTitle();
  MakePanel();
  gm.LoadThemeScene(Theme("forest"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeTitle; });
  // The screen is the theme title here, so the click must leave the active index at 0.
  icons_[2]->Click();
  EXPECT_EQ(gm.GetActiveCharacterIndex(), 0) << "not in the room";
  gm.Button_Back(false);
  RunUntil([&] { return gm.ScreenState() == State::Title; });
  gm.LoadThemeScene(Theme("home"));
  RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
  // Character 0 is active on entering the room and is highlighted without a click.
  EXPECT_FLOAT_EQ(icons_[0]->transform().localScale().x, UICharacterIconController::HighlightScale);
  // Takes away the events raised so far, so that the check below sees only what the click raises.
  TakeEvents();
  icons_[2]->Click();
  EXPECT_EQ(gm.GetActiveCharacterIndex(), 2);
  EXPECT_TRUE(Raised("EventsGameState.OnChangeActivateCharacter"));
  EXPECT_FLOAT_EQ(icons_[2]->transform().localScale().x, UICharacterIconController::HighlightScale);
  // The old choice has to shrink back and take its inactive colour in the same step, or two icons
  // would look chosen.
  EXPECT_FLOAT_EQ(icons_[0]->transform().localScale().x, UICharacterIconController::NormalScale);
  EXPECT_EQ(icons_[0]->activateImage->color(), icons_[0]->inactiveColor);
  EXPECT_EQ(icons_[2]->activateImage->color(), engine::Color::White());
  TakeEvents();
  icons_[2]->Click();
  EXPECT_FALSE(Raised("EventsGameState.OnChangeActivateCharacter")) << "already chosen";
}

}  // namespace
}  // namespace flow_test
