/*
 * Fills an existing grid of cells with a theme's reward items and plays the opening animation.
 * OnStart makes sure there is a grid to work on, and WindowOpen calls Refresh before setting the
 * trigger. Refresh applies the theme's layout, hides the cells and then shows one for each item
 * that fits. Cells are reused and never created here, so the number of children under contents
 * limits what can be shown.
 */
#include "game/ui/popups/UIPopupWindowRewardsShowcase.h"

#include "engine/core/Log.h"
#include "game/configs/RootConfig.h"
#include "game/ui/UiSupport.h"
#include "game/ui/popups/RewardShowcaseCell.h"

void ContentSetting::Describe(engine::StructBuilder<ContentSetting>& b) {
  b.Field("theme", &ContentSetting::theme)
      .Field("padding", &ContentSetting::padding)
      .Field("cellSize", &ContentSetting::cellSize)
      .Field("spacing", &ContentSetting::spacing)
      .Field("startCorner", &ContentSetting::startCorner)
      .Field("startAxis", &ContentSetting::startAxis)
      .Field("childAligment", &ContentSetting::childAligment)
      .Field("constraint", &ContentSetting::constraint);
}

void UIPopupWindowRewardsShowcase::Describe(engine::TypeBuilder<UIPopupWindowRewardsShowcase>& b) {
  b.Field("contents", &UIPopupWindowRewardsShowcase::contents)
      .Field("gridLayoutGroup", &UIPopupWindowRewardsShowcase::gridLayoutGroup)
      .Field("contentSetting", &UIPopupWindowRewardsShowcase::contentSetting)
      .Op("WindowOpen", &UIPopupWindowRewardsShowcase::WindowOpen);
}

void UIPopupWindowRewardsShowcase::OnCreate() {
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowRewardsShowcase"))) return;
  animator_ = UiSupport::TakeAnimator(*this);
}

void UIPopupWindowRewardsShowcase::OnStart() {
  // An object that is not the registered instance skips the setup and its warnings.
  if (!IsInstance()) return;
  if (!contents) {
    engine::Log::Warning("[UIPopupWindowRewardsShowcase] не указана ссылка на сетку для заполнения",
                         &gameObject());
    SetEnabled(false);
    return;
  }
  // A layout group that is already set is kept; otherwise it is looked up on the contents object.
  if (!gridLayoutGroup) gridLayoutGroup = contents->GetComponent<engine::GridLayoutGroup>();
  if (!gridLayoutGroup) {
    engine::Log::Warning("[UIPopupWindowRewardsShowcase] не компонент GridLayoutGroup на сетке",
                         &gameObject());
    SetEnabled(false);
  }
}

void UIPopupWindowRewardsShowcase::WindowOpen(CoreLibrary::ThemeTitle themeTitle) {
  Refresh(themeTitle);
  if (auto* a = animator_.Get()) a->SetTrigger(animator_parameter_open);
}

// Maps a theme to its layout by position: theme value 1 uses entry 0, so reordering contentSetting
// changes which theme gets which layout. A theme with no entry is logged and the grid keeps its
// current layout, while Refresh still fills the cells.
void UIPopupWindowRewardsShowcase::ApplyLayout(CoreLibrary::ThemeTitle themeTitle) {
  auto* grid = gridLayoutGroup.Get();
  int entry = static_cast<int>(themeTitle) - 1;
  if (!grid || entry < 0 || entry >= static_cast<int>(contentSetting.size())) {
    if (grid)
      engine::Log::Warning("[UIPopupWindowRewardsShowcase] no grid layout for theme " +
                               std::string(engine::EnumToName(themeTitle)),
                           &gameObject());
    return;
  }
  const ContentSetting& s = contentSetting[entry];
  grid->SetPadding(s.padding);
  grid->SetCellSize(s.cellSize);
  grid->SetSpacing(s.spacing);
  grid->SetStartCorner(s.startCorner);
  grid->SetStartAxis(s.startAxis);
  grid->SetChildAlignment(s.childAligment);
  grid->SetConstraint(s.constraint);
}

void UIPopupWindowRewardsShowcase::Refresh(CoreLibrary::ThemeTitle themeTitle) {
  auto* root = Configs::RootConfig::Instance();
  engine::GameObject* grid = contents.Get();
  // Without the config or the grid the cells stay as they were, though WindowOpen still sets its
  // trigger.
  if (!root || !grid) return;
  auto items = root->gameSettings.GetRewards(themeTitle);
  ApplyLayout(themeTitle);
  engine::Transform& cells = grid->transform();
  // Hiding every cell first removes leftovers from a theme with more items. After 5 items, a theme
  // with 3 leaves the last two cells hidden.
  for (int i = 0; i < cells.childCount(); ++i) cells.GetChild(i)->gameObject().SetActive(false);
  if (static_cast<int>(items.size()) > cells.childCount())
    engine::Log::Warning("[UIPopupWindowRewardsShowcase] " + std::to_string(items.size()) +
                             " reward items but only " + std::to_string(cells.childCount()) +
                             " cells",
                         &gameObject());
  // Stops at the shorter of the two counts: 7 items in 5 cells show the first 5, after the warning
  // above.
  for (int i = 0; i < static_cast<int>(items.size()) && i < cells.childCount(); ++i) {
    std::string picture, mark;
    root->gameSettings.GetActualRewardData(*items[i], picture, mark);
    engine::Transform& cell = *cells.GetChild(i);
    cell.gameObject().SetActive(true);
    // The cell's structure is fixed by child order: child 0 carries the picture, and the first
    // child of child 1 carries the mark. Missing children are skipped, so a simpler cell still
    // shows what it can.
    if (cell.childCount() > 0)
      UiSupport::ShowPicture(cell.GetChild(0)->gameObject().GetComponent<engine::UiImage>(),
                             picture);
    if (auto* reaction = cell.gameObject().GetComponent<RewardShowcaseCell>())
      reaction->Show(items[i]->IsReceived);
    if (cell.childCount() > 1 && cell.GetChild(1)->childCount() > 0)
      UiSupport::ShowPicture(
          cell.GetChild(1)->GetChild(0)->gameObject().GetComponent<engine::UiImage>(), mark);
  }
}
