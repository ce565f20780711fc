#pragma once
// Everything a run of the game needs around the engine: the data folder, the preference store,
// the device services, the engine with its areas installed, and the optional trace.
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PreferenceStore.h"

namespace automation {
class TraceWriter;
}

namespace brightway {

class GameSession {
 public:
  GameSession(const CommandLine& options, bool headless);
  ~GameSession();
  engine::Engine& engine() { return *engine_; }
  bool headless() const { return headless_; }
  // Loads the build list and the first scene; false when the game cannot start.
  bool Start();

 private:
  CommandLine options_;
  bool headless_;
  engine::DataFolder dataFolder_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  std::unique_ptr<engine::DeviceServices> device_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<automation::TraceWriter> trace_;
};

}  // namespace brightway
