#pragma once
// Plays a script against a running engine: injects taps, drags and the back key, runs frames,
// and checks conditions. Game-specific conditions (screen, step, event, ...) and the ways to find
// where an object is on screen are plugged in by the application.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/Script.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
class InputQueue;
}  // namespace engine

namespace automation {

// Where a script's presses and the back key go. By default straight into the engine's input
// queue; a run in a window sends them as real window events instead.
class ScriptInput {
 public:
  virtual ~ScriptInput() = default;
  virtual void Press(int pointerId, engine::Vec2 screen) = 0;
  virtual void MoveTo(int pointerId, engine::Vec2 screen) = 0;
  virtual void Release(int pointerId, engine::Vec2 screen) = 0;
  virtual void PushBackKey() = 0;
};

class ScriptRunner {
 public:
  // Evaluates a condition's words; `found` says what was seen, for the failure message.
  using Evaluator = std::function<bool(const std::vector<std::string>& args, std::string& found)>;
  // The screen point (pixels, origin bottom left) to aim at on an object, if this locator knows.
  using Locator = std::function<std::optional<engine::Vec2>(engine::GameObject&)>;

  ScriptRunner(engine::Engine& engine, engine::InputQueue* input);
  ~ScriptRunner();

  // Replaces where input goes and how one frame is run (a window pumps its events first).
  void SetInput(std::unique_ptr<ScriptInput> input);
  void SetFrameRunner(std::function<void()> runFrame);

  void AddCondition(const std::string& name, Evaluator evaluator);
  void AddLocator(Locator locator);
  void SetScreenshotter(std::function<bool(const std::string& path)> save, std::string directory);

  // Runs every command; returns the process exit code (0, or 1 after a failed line).
  int Run(const Script& script);
  // The object a target path names: the first active object, in load order, whose path ends
  // with the given parts ("Parent/Child"), optionally "Scene:Parent/Child".
  engine::GameObject* FindTarget(const std::string& path) const;
  bool ResolvePoint(const std::string& target, engine::Vec2& out, std::string& error) const;
  bool Evaluate(const Condition& condition, std::string& found) const;
  const std::vector<std::string>& logTexts() const;

 private:
  bool Execute(const Command& cmd, std::string& error);
  void Frames(int count);
  void RunFor(float seconds);
  bool Press(const std::string& target, float holdSeconds, std::string& error);
  bool Drag(const std::vector<std::string>& targets, float seconds, std::string& error);

  void RunOneFrame();

  engine::Engine& engine_;
  std::unique_ptr<ScriptInput> input_;
  std::function<void()> runFrame_;
  std::map<std::string, Evaluator> conditions_;
  std::vector<Locator> locators_;
  std::function<bool(const std::string&)> screenshot_;
  std::string screenshotDir_;
  struct LogTap;
  std::shared_ptr<LogTap> logTap_;
  bool quit_ = false;
};

}  // namespace automation
