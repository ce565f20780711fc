/*
 * Puts a theme's pictures on the loading screen and shows progress as the fill of the front
 * header. SetImage comes first for each load, since it also empties the fill; UpdateProgress then
 * sets it.
 */
#include "game/ui/screens/UIScreenThemeLoading.h"

#include "game/ui/UiSupport.h"

void UIScreenThemeLoading::Describe(engine::TypeBuilder<UIScreenThemeLoading>& b) {
  b.Field("themeBackground", &UIScreenThemeLoading::themeBackground)
      .Field("themeHeaderBack", &UIScreenThemeLoading::themeHeaderBack)
      .Field("themeHeaderFront", &UIScreenThemeLoading::themeHeaderFront)
      .Op("UpdateProgress", &UIScreenThemeLoading::UpdateProgress);
}

void UIScreenThemeLoading::OnCreate() { TakeInstance(); }

void UIScreenThemeLoading::SetImage(const std::string& themeHeaderSprite,
                                    const std::string& themeBackgroundSprite) {
  UiSupport::ShowPicture(themeBackground, themeBackgroundSprite);
  UiSupport::ShowPicture(themeHeaderBack, themeHeaderSprite);
  UiSupport::ShowPicture(themeHeaderFront, themeHeaderSprite);
  // Resets the front copy, so a new theme does not start with the previous load's progress.
  UiSupport::SetFill(themeHeaderFront, 0);
}

void UIScreenThemeLoading::UpdateProgress(float progress) {
  UiSupport::SetFill(themeHeaderFront, progress);
}
