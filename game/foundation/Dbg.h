#pragma once
// The developer log. Compiled in only with ENABLE_LOG; without it the macros below drop the
// whole call, arguments included (they are named, never evaluated). Game and app code call the
// log through the macros only (scripts/check-log-calls.py, the CTest test log_calls).
#include <string>

#include "engine/core/Math.h"

namespace GameFoundation {

class Dbg {
 public:
  static constexpr const char* ConditionString = "ENABLE_LOG";
  static void LogBlank(const std::string& message);
  static void LogWarningBlank(const std::string& message);
  static void LogError(const std::string& message);
  // "<color=#RRGGBB>message</color>"
  static void Log(const std::string& message, engine::Color style);
  static void Log(const std::string& message) { Log(message, engine::Color::White()); }
  // "[frame]   message"
  static void LogFrameCount(const std::string& message);
  static std::string ColorTag(engine::Color style);

  // Lines in the world for the developer overlay (DebugLines). Without a duration a line is
  // drawn once; with a colour and no duration it lasts one frame's duration.
  static void DrawLine(engine::Vec3 start, engine::Vec3 end);
  static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color);
  static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration);
  static void DrawRay(engine::Vec3 start, engine::Vec3 dir);
  static void DrawRay(engine::Vec3 start, engine::Vec3 dir, engine::Color color);
  static void DrawRay(engine::Vec3 start, engine::Vec3 dir, engine::Color color, float duration);
};

// Plain progress messages of the application flow and the services.
class DebugOutput {
 public:
  static void AddMessage(const std::string& message);
};

// Names the arguments of a dropped call, so nothing goes unused, without evaluating them.
template <class... Args>
void DroppedLogCall(const Args&...) {}

}  // namespace GameFoundation

#if defined(ENABLE_LOG)
#define DBG_LOG(...) ::GameFoundation::Dbg::Log(__VA_ARGS__)
#define DBG_LOG_BLANK(message) ::GameFoundation::Dbg::LogBlank(message)
#define DBG_LOG_WARNING(message) ::GameFoundation::Dbg::LogWarningBlank(message)
#define DBG_LOG_ERROR(message) ::GameFoundation::Dbg::LogError(message)
#define DBG_LOG_FRAME_COUNT(message) ::GameFoundation::Dbg::LogFrameCount(message)
#define DBG_DRAW_LINE(...) ::GameFoundation::Dbg::DrawLine(__VA_ARGS__)
#define DBG_DRAW_RAY(...) ::GameFoundation::Dbg::DrawRay(__VA_ARGS__)
#define DEBUG_OUTPUT(message) ::GameFoundation::DebugOutput::AddMessage(message)
#else
#define BRIGHTWAY_DROPPED_LOG_CALL(...) \
  ((void)sizeof((::GameFoundation::DroppedLogCall(__VA_ARGS__), 0)))
#define DBG_LOG(...) BRIGHTWAY_DROPPED_LOG_CALL(__VA_ARGS__)
#define DBG_LOG_BLANK(message) BRIGHTWAY_DROPPED_LOG_CALL(message)
#define DBG_LOG_WARNING(message) BRIGHTWAY_DROPPED_LOG_CALL(message)
#define DBG_LOG_ERROR(message) BRIGHTWAY_DROPPED_LOG_CALL(message)
#define DBG_LOG_FRAME_COUNT(message) BRIGHTWAY_DROPPED_LOG_CALL(message)
#define DBG_DRAW_LINE(...) BRIGHTWAY_DROPPED_LOG_CALL(__VA_ARGS__)
#define DBG_DRAW_RAY(...) BRIGHTWAY_DROPPED_LOG_CALL(__VA_ARGS__)
#define DEBUG_OUTPUT(message) BRIGHTWAY_DROPPED_LOG_CALL(message)
#endif
