/*
 * Builds and tears down what surrounds a run: preferences, device services, the engine and the
 * optional trace. The constructor goes from the data folder up to the installed game, and Start
 * then loads the first scene. The preference store and device services are also published as
 * process-wide current pointers, so their lifetime must enclose the engine's.
 */
#include "app/GameSession.h"

#include "app/EngineSetup.h"
#include "app/GameSetup.h"
#include "app/automation/TraceWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/DataEncoder.h"
#include "game/services/AnalyticsServices.h"

namespace brightway {

namespace {
engine::DeviceSettings DeviceSettingsFor(const CommandLine& o, bool headless) {
  engine::DeviceSettings s;
  // An option left empty keeps the default that DeviceSettings brings.
  if (!o.language.empty()) s.language = o.language;
  if (!o.platform.empty()) s.platform = o.platform;
  s.headless = headless;
  return s;
}
}  // namespace

GameSession::GameSession(const CommandLine& options, bool headless)
    : options_(options), headless_(headless), dataFolder_(options.dataDir) {
  // Seeded before the engine exists, so random draws during setup follow the seed too.
  if (options.seed) engine::Random::Seed(*options.seed);
  if (auto ensured = dataFolder_.Ensure(); !ensured)
    engine::Log::Warning("The data folder is not usable (" + ensured.error() +
                         "): progress will not be kept");
  prefs_ = std::make_unique<engine::PreferenceStore>(dataFolder_);
  if (auto loaded = prefs_->Load(); !loaded) engine::Log::Warning(loaded.error());
  engine::PreferenceStore::SetCurrent(prefs_.get());
  device_ = std::make_unique<engine::DeviceServices>(DeviceSettingsFor(options, headless));
  engine::DeviceServices::SetCurrent(device_.get());
  GameFoundation::DataEncoder::SetDataFolder(dataFolder_.path());
  Core::Services::AnalyticsServices::SetDataFolder(dataFolder_.path());

  engine::EngineOptions engineOptions;
  if (!options.contentDir.empty()) engineOptions.contentDir = options.contentDir;
  // Follows the constructor's argument, not options.headless: a script played in a window passes
  // true and gets the fixed clock as well.
  engineOptions.deterministic = headless;
  engine_ = std::make_unique<engine::Engine>(engineOptions);
  if (!options.trace.empty())
    trace_ = std::make_unique<automation::TraceWriter>(*engine_, options.trace);
  InstallEngineAreas(*engine_, headless);
  InstallGame(*engine_, options_);
}

GameSession::~GameSession() {
  // The reverse of construction; the current pointers are cleared while the objects they name
  // still exist.
  trace_.reset();   // it listens to the engine
  engine_.reset();  // objects may still write preferences while they are destroyed
  engine::DeviceServices::SetCurrent(nullptr);
  engine::PreferenceStore::SetCurrent(nullptr);
}

bool GameSession::Start() {
  if (!engine_->scenes().LoadBuildList()) return false;
  return static_cast<bool>(engine_->scenes().LoadScene(options_.scene));
}

}  // namespace brightway
