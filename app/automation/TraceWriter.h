#pragma once
// One JSON object per line for every observable happening: screen states, bus events, parameter
// writes, scenario steps, audio plays, log lines, scene loads, preference writes, opened links,
// ad and analytics calls, windows. Each line has "frame", "t" (game time) and "kind".
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace engine {
class Engine;
}

namespace automation {

class TraceWriter {
 public:
  TraceWriter(engine::Engine& engine, const std::string& path);
  ~TraceWriter();
  bool ok() const { return file_ != nullptr; }
  void Write(const std::string& kind, engine::Json fields);

  // The process-wide writer, if a trace was asked for; game code adds its own lines through it.
  static TraceWriter* Current() { return current_; }

 private:
  void AttachEngineSources();
  engine::Engine& engine_;
  std::FILE* file_ = nullptr;
  struct Sources;
  std::unique_ptr<Sources> sources_;
  static inline TraceWriter* current_ = nullptr;
};

// Writes a trace line if a trace is open.
void Trace(const std::string& kind, engine::Json fields);

}  // namespace automation
