/*
 * Passes developer messages to the engine log at info, warning or error level, adding a colour tag
 * or frame number where asked.
 */
#include "game/foundation/Dbg.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace GameFoundation {

// Skips the first character of ToHex() and keeps the next six.
std::string Dbg::ColorTag(engine::Color style) {
  // Six digits, alpha dropped.
  return "<color=#" + style.ToHex().substr(1, 6) + ">";
}

void Dbg::LogBlank(const std::string& message) { engine::Log::Info(message); }
void Dbg::LogWarningBlank(const std::string& message) { engine::Log::Warning(message); }
void Dbg::LogError(const std::string& message) { engine::Log::Error(message); }

void Dbg::Log(const std::string& message, engine::Color style) {
  engine::Log::Info(ColorTag(style) + message + "</color>");
}

void Dbg::LogFrameCount(const std::string& message) {
  auto* e = engine::Engine::CurrentOrNull();
  // Without a running engine the frame is shown as 0, so logging works before start-up too.
  long long frame = e ? e->time().frameCount() : 0;
  engine::Log::Info("[" + std::to_string(frame) + "]   " + message);
}

void DebugOutput::AddMessage(const std::string& message) { Dbg::LogBlank(message); }

}  // namespace GameFoundation
