/*
 * Passes developer messages to the engine log and turns line and ray requests into entries for
 * DebugLines. Nothing is drawn here: the ray forms become lines from start to start + dir, and
 * DrawLine only stores them.
 */
#include "game/foundation/Dbg.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/DebugLines.h"

namespace GameFoundation {

// Skips the leading # and keeps the next six characters, so "#FF8000FF" gives "<color=#FF8000>".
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
  // Messages logged while no engine exists show frame 0.
  long long frame = e ? e->time().frameCount() : 0;
  engine::Log::Info("[" + std::to_string(frame) + "]   " + message);
}

namespace {
float FrameDuration() {
  auto* e = engine::Engine::CurrentOrNull();
  // With no engine the duration is zero, and the line then lasts for a single draw.
  return e ? e->time().deltaTime() : 0.0f;
}
}  // namespace

void Dbg::DrawLine(engine::Vec3 start, engine::Vec3 end) {
  DebugLines::Add(start, end, engine::Color::White(), 0);
}
void Dbg::DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color) {
  DebugLines::Add(start, end, color, FrameDuration());
}
void Dbg::DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration) {
  DebugLines::Add(start, end, color, duration);
}
void Dbg::DrawRay(engine::Vec3 start, engine::Vec3 dir) { DrawLine(start, start + dir); }
void Dbg::DrawRay(engine::Vec3 start, engine::Vec3 dir, engine::Color color) {
  DrawLine(start, start + dir, color);
}
void Dbg::DrawRay(engine::Vec3 start, engine::Vec3 dir, engine::Color color, float duration) {
  DrawLine(start, start + dir, color, duration);
}

void DebugOutput::AddMessage(const std::string& message) { Dbg::LogBlank(message); }

}  // namespace GameFoundation
