#pragma once
// What the analytics events name: the current theme and mission of the application flow and the
// active character. The flow installs the source when it is created (the services do not reach
// into it); without a source there is no current theme or mission.
#include <functional>
#include <optional>
#include <string>

namespace Core::Services {

struct GameProgressSource {
  std::function<std::optional<std::string>()> currentThemeName;
  std::function<std::optional<std::string>()> currentMissionName;
  std::function<std::string()> activeCharacterName;

  static void Install(GameProgressSource source) { Current() = std::move(source); }
  static std::optional<std::string> ThemeName() {
    auto& c = Current();
    return c.currentThemeName ? c.currentThemeName() : std::nullopt;
  }
  static std::optional<std::string> MissionName() {
    auto& c = Current();
    return c.currentMissionName ? c.currentMissionName() : std::nullopt;
  }
  static std::string CharacterName() {
    auto& c = Current();
    return c.activeCharacterName ? c.activeCharacterName() : std::string();
  }

 private:
  static GameProgressSource& Current() {
    static GameProgressSource current;
    return current;
  }
};

}  // namespace Core::Services
