/*
 * Plays a parsed script against an engine, turning each command into input, frames to run or a
 * check. Run passes commands in order to Execute, and the engine moves on only while a command
 * steps frames through RunOneFrame. Targets become pixels in ResolvePoint, while until and expect
 * share one table of named evaluators. Conditions, locators and the screenshotter have to be
 * registered before the commands that need them. The first command that fails ends the run and
 * decides the exit code.
 */
#include "app/automation/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"

namespace automation {

// Texts pile up from construction on, so a log condition also matches lines written before its own
// command began.
struct ScriptRunner::LogTap : engine::LogSink {
  std::vector<std::string> texts;
  void Write(const engine::LogRecord& r) override { texts.push_back(r.text); }
};

namespace {
// The whole word must be a number: "12px" fails because parsing stops at the p. The empty test is
// needed since strtof then leaves end on the terminator, and isfinite turns away "nan" and
// overflow.
bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// Empty pieces are kept, so "a,,b" gives three parts and an empty string gives one; the result is
// never empty.
std::vector<std::string> Split(const std::string& path, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t p = path.find(sep, start);
    parts.push_back(path.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return parts;
}

// Compares from the last part upwards: for "Menu/Play" the object must be Play and its direct
// parent Menu, whatever lies above. Running out of parents before parts is a mismatch.
bool EndsWithPath(const engine::GameObject& o, const std::vector<std::string>& parts) {
  const engine::GameObject* cur = &o;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!cur || cur->name() != parts[i]) return false;
    const engine::Transform* p = cur->transform().parent();
    cur = p ? &p->gameObject() : nullptr;
  }
  return true;
}

// Depth first, with a parent tested before its children. An inactive object ends the search of its
// whole subtree.
engine::GameObject* FindIn(engine::GameObject& o, const std::vector<std::string>& parts) {
  if (!o.activeInHierarchy()) return nullptr;
  if (EndsWithPath(o, parts)) return &o;
  for (int i = 0; i < o.transform().childCount(); ++i)
    if (auto* f = FindIn(o.transform().GetChild(i)->gameObject(), parts)) return f;
  return nullptr;
}
}  // namespace

namespace {
// Holds only a reference, so the queue must outlive this adapter.
class QueueInput : public ScriptInput {
 public:
  explicit QueueInput(engine::InputQueue& queue) : queue_(queue) {}
  void Press(int id, engine::Vec2 p) override { queue_.Press(id, p); }
  void MoveTo(int id, engine::Vec2 p) override { queue_.MoveTo(id, p); }
  void Release(int id, engine::Vec2 p) override { queue_.Release(id, p); }
  void PushBackKey() override { queue_.PushBackKey(); }

 private:
  engine::InputQueue& queue_;
};
}  // namespace

void ScriptRunner::SetInput(std::unique_ptr<ScriptInput> input) { input_ = std::move(input); }

void ScriptRunner::SetFrameRunner(std::function<void()> runFrame) {
  runFrame_ = std::move(runFrame);
}

// An installed frame function replaces the engine call entirely, so it has to run the engine's
// frame itself or the waits see no game time pass.
void ScriptRunner::RunOneFrame() {
  if (runFrame_)
    runFrame_();
  else
    engine_.RunFrame();
}

ScriptRunner::ScriptRunner(engine::Engine& engine, engine::InputQueue* input)
    : engine_(engine),
      input_(input ? std::make_unique<QueueInput>(*input) : nullptr),
      logTap_(std::make_shared<LogTap>()) {
  engine::Log::AddSink(logTap_);
  AddCondition("active", [this](const std::vector<std::string>& a, std::string& found) {
    bool ok = FindTarget(a[0]) != nullptr;
    found = ok ? "it is active" : "no active object at that path";
    return ok;
  });
  // Holds for an object that does not exist as well as for one switched off, since FindTarget
  // returns null for both.
  AddCondition("inactive", [this](const std::vector<std::string>& a, std::string& found) {
    bool ok = FindTarget(a[0]) == nullptr;
    found = ok ? "no active object at that path" : "it is active";
    return ok;
  });
  // Active and where a finger can reach it: a thing flying in is not there yet.
  AddCondition("onscreen", [this](const std::vector<std::string>& a, std::string& found) {
    engine::Vec2 at;
    std::string why;
    // The reason from ResolvePoint becomes the found text, so a failure message tells a missing
    // object from one off the screen.
    bool ok = ResolvePoint(a[0], at, why);
    found = ok ? "it is on the screen" : why;
    return ok;
  });
  AddCondition("log", [this](const std::vector<std::string>& a, std::string& found) {
    // A plain, case-sensitive substring search over everything captured so far.
    for (auto& t : logTap_->texts)
      if (t.find(a[0]) != std::string::npos) return true;
    found = "no such log line";
    return false;
  });
}

ScriptRunner::~ScriptRunner() { engine::Log::RemoveSink(logTap_); }

const std::vector<std::string>& ScriptRunner::logTexts() const { return logTap_->texts; }

// A name already registered is replaced, built-in conditions included.
void ScriptRunner::AddCondition(const std::string& name, Evaluator evaluator) {
  conditions_[name] = std::move(evaluator);
}

void ScriptRunner::AddLocator(Locator locator) { locators_.push_back(std::move(locator)); }

void ScriptRunner::SetScreenshotter(std::function<bool(const std::string&)> save,
                                    std::string directory) {
  screenshot_ = std::move(save);
  screenshotDir_ = std::move(directory);
}

// Only the first colon splits: "Main:HUD/Play" looks for HUD/Play in scene Main. Without a scene
// name, the loaded scenes are searched in order.
engine::GameObject* ScriptRunner::FindTarget(const std::string& target) const {
  std::string sceneName, path = target;
  if (auto colon = target.find(':'); colon != std::string::npos) {
    sceneName = target.substr(0, colon);
    path = target.substr(colon + 1);
  }
  auto parts = Split(path, '/');
  for (engine::Scene* scene : engine_.scenes().loadedScenes()) {
    if (!sceneName.empty() && scene->name() != sceneName) continue;
    for (engine::GameObject* root : scene->RootObjects())
      if (auto* f = FindIn(*root, parts)) return f;
  }
  return nullptr;
}

// Accepts a viewport point, a pixel point or an object path, and writes out only on success. On a
// 1920 by 1080 screen "@0.5,0.25" gives 960,270.
bool ScriptRunner::ResolvePoint(const std::string& target, engine::Vec2& out,
                                std::string& error) const {
  if (!target.empty() && target[0] == '@') {
    auto xy = Split(target.substr(1), ',');
    float vx, vy;
    if (xy.size() != 2 || !ParseFloat(xy[0], vx) || !ParseFloat(xy[1], vy)) {
      error = "expected a viewport point @x,y, found " + target;
      return false;
    }
    out = {vx * engine::Screen::width(), vy * engine::Screen::height()};
    return true;
  }
  // "120,340" is taken as pixels. A word with a comma that is not two numbers falls through and is
  // looked up as an object name.
  if (target.find(',') != std::string::npos && target.find('/') == std::string::npos) {
    auto xy = Split(target, ',');
    float x, y;
    if (xy.size() == 2 && ParseFloat(xy[0], x) && ParseFloat(xy[1], y)) {
      out = {x, y};
      return true;
    }
  }
  engine::GameObject* o = FindTarget(target);
  if (!o) {
    error = "expected an active object at " + target + ", found none";
    return false;
  }
  // The first locator with an answer settles it; an off-screen answer fails at once without asking
  // the rest.
  for (auto& locate : locators_)
    if (auto p = locate(*o)) {
      // A finger cannot touch what the screen does not show (a place the camera has not
      // reached yet).
      const float w = static_cast<float>(engine::Screen::width());
      const float h = static_cast<float>(engine::Screen::height());
      if (!(p->x >= 0 && p->x <= w && p->y >= 0 && p->y <= h)) {
        error = "expected " + target + " on the screen, found it off the screen at " +
                std::to_string(static_cast<int>(std::lround(p->x))) + "," +
                std::to_string(static_cast<int>(std::lround(p->y)));
        return false;
      }
      out = *p;
      return true;
    }
  error = "cannot tell where " + target + " is on screen";
  return false;
}

// An unknown condition is false even when negated, so a misspelt name cannot pass by way of its
// negation.
bool ScriptRunner::Evaluate(const Condition& c, std::string& found) const {
  auto it = conditions_.find(c.name);
  if (it == conditions_.end()) {
    found = "this condition is not available in this build";
    return false;
  }
  bool holds = it->second(c.args, found);
  if (c.negated) {
    if (holds) found = "it holds";
    return !holds;
  }
  return holds;
}

void ScriptRunner::Frames(int count) {
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) RunOneFrame();
}

void ScriptRunner::RunFor(float seconds) {
  // The microsecond taken off absorbs rounding in the summed frame times, which could otherwise
  // cost an extra frame.
  double until = engine_.time().timeAsDouble() + seconds - 1e-6;
  // Real time bounds the loop so a paused game cannot hang a script.
  double realLimit = engine_.time().realtimeSinceStartup() + seconds * 4 + 1;
  while (engine_.time().timeAsDouble() < until &&
         engine_.time().realtimeSinceStartup() < realLimit && !engine_.quitRequested())
    RunOneFrame();
}

// The point is resolved once, so a moving object is not followed. Press and release are separated
// by at least one frame, so the game sees the finger down before it lifts.
bool ScriptRunner::Press(const std::string& target, float holdSeconds, std::string& error) {
  engine::Vec2 p;
  if (!ResolvePoint(target, p, error)) return false;
  if (!input_) {
    error = "no input system to press with";
    return false;
  }
  input_->Press(0, p);
  Frames(1);
  if (holdSeconds > 0) RunFor(holdSeconds);
  input_->Release(0, p);
  Frames(1);
  return true;
}

// Every target is resolved before the press, so a bad one fails without leaving a finger down.
bool ScriptRunner::Drag(const std::vector<std::string>& targets, float seconds,
                        std::string& error) {
  std::vector<engine::Vec2> points(targets.size());
  for (size_t i = 0; i < targets.size(); ++i)
    if (!ResolvePoint(targets[i], points[i], error)) return false;
  if (!input_) {
    error = "no input system to drag with";
    return false;
  }
  input_->Press(0, points.front());
  Frames(1);
  // The time is shared evenly by the legs between the points.
  const size_t legs = points.size() - 1;
  // Counted at 60 steps a second: 1 s over two legs gives 30 steps each. The minimum of one makes
  // a zero-second drag jump from point to point.
  int steps = std::max(1, static_cast<int>(std::lround(seconds * 60 / static_cast<float>(legs))));
  for (size_t leg = 0; leg < legs; ++leg) {
    // Counting from 1 to steps makes the last fraction exactly 1, so each leg ends on its point.
    for (int i = 1; i <= steps; ++i) {
      input_->MoveTo(
          0, engine::Vec2::Lerp(points[leg], points[leg + 1], static_cast<float>(i) / steps));
      Frames(1);
    }
  }
  input_->Release(0, points.back());
  Frames(1);
  return true;
}

bool ScriptRunner::Execute(const Command& cmd, std::string& error) {
  const auto& a = cmd.args;
  float seconds = 0;
  // Numbers were checked when the script was parsed; a command built in code is checked again.
  if (cmd.name == "wait") {
    // The comma expression marks the failure as a usage error and returns false; Run reads that
    // flag to choose the exit code.
    if (!ParseSeconds(a[0], seconds, error)) return usageError_ = true, false;
    RunFor(seconds);
  } else if (cmd.name == "frames") {
    int n = 0;
    if (!ParseFrameCount(a[0], n, error)) return usageError_ = true, false;
    Frames(n);
  } else if (cmd.name == "tap") {
    return Press(a[0], 0, error);
  } else if (cmd.name == "hold") {
    if (!ParseSeconds(a[1], seconds, error)) return usageError_ = true, false;
    return Press(a[0], seconds, error);
  } else if (cmd.name == "drag" || cmd.name == "swipe") {
    // Targets, then optionally the seconds: a drag may pass through several points in turn.
    seconds = 0.5f;
    std::vector<std::string> targets(a.begin(), a.end());
    // In "drag A B 1.5" the last word is the time. With just two words both are targets, even if
    // the second looks like a number.
    if (targets.size() > 2 && IsNumberWord(targets.back())) {
      if (!ParseSeconds(targets.back(), seconds, error)) return usageError_ = true, false;
      targets.pop_back();
    }
    if (targets.size() > 2 && cmd.name == "swipe")
      return error = "expected seconds, found " + a.back(), false;
    return Drag(targets, seconds, error);
  } else if (cmd.name == "back") {
    if (!input_) return error = "no input system for the back key", false;
    input_->PushBackKey();
    Frames(1);
  } else if (cmd.name == "until") {
    float limit = 30;
    if (!a.empty() && !ParseSeconds(a[0], limit, error)) return usageError_ = true, false;
    // The limit is in real time, so it still expires while the game clock is paused.
    double end = engine_.time().realtimeSinceStartup() + limit;
    std::string found;
    // The condition is tested before any frame runs, so one that already holds costs no frames,
    // and a limit of 0 still gets one check.
    while (!Evaluate(cmd.condition, found)) {
      if (engine_.time().realtimeSinceStartup() >= end || engine_.quitRequested()) {
        error = "expected " + cmd.condition.Describe() + " within " +
                (a.empty() ? std::string("30") : a[0]) + " s, found " + found;
        return false;
      }
      RunOneFrame();
    }
  } else if (cmd.name == "expect") {
    std::string found;
    if (!Evaluate(cmd.condition, found))
      return error = "expected " + cmd.condition.Describe() + ", found " + found, false;
  } else if (cmd.name == "screenshot") {
    // A skipped screenshot counts as success, so the same script also runs where no pictures are
    // wanted.
    if (!screenshot_ || screenshotDir_.empty()) {
      engine::Log::Warning("screenshot " + a[0] + " skipped: no --screenshot-dir");
      return true;
    }
    std::error_code made;
    std::filesystem::create_directories(screenshotDir_, made);
    std::string path = (std::filesystem::path(screenshotDir_) / (a[0] + ".png")).string();
    // No save is tried once creating the folder has failed.
    if (made || !screenshot_(path)) {
      usageError_ = true;
      return error = "cannot save the screenshot " + path +
                     (made ? ": " + made.message() : std::string()),
             false;
    }
  } else if (cmd.name == "quit") {
    quit_ = true;
  }
  return true;
}

// Returns 0 when the script finishes or quits, 1 for a failed command and 2 when usageError_ was
// set, as by a malformed number or an unsaved screenshot.
int ScriptRunner::Run(const Script& script) {
  for (const Command& cmd : script.commands) {
    std::string error;
    if (!Execute(cmd, error)) {
      std::fprintf(stderr, "script:%d: %s\n", cmd.line, error.c_str());
      engine::Log::Error("script:" + std::to_string(cmd.line) + ": " + error);
      return usageError_ ? 2 : 1;
    }
    if (quit_) break;
  }
  return 0;
}

}  // namespace automation
