#pragma once
// The developer log. Compiled in only with ENABLE_LOG; without it the macros below drop the
// whole call, arguments included.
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
};

// Plain progress messages of the application flow and the services.
class DebugOutput {
 public:
  static void AddMessage(const std::string& message);
};

}  // namespace GameFoundation

#if defined(ENABLE_LOG)
#define DBG_LOG(...) ::GameFoundation::Dbg::Log(__VA_ARGS__)
#define DBG_LOG_BLANK(message) ::GameFoundation::Dbg::LogBlank(message)
#define DBG_LOG_WARNING(message) ::GameFoundation::Dbg::LogWarningBlank(message)
#define DBG_LOG_ERROR(message) ::GameFoundation::Dbg::LogError(message)
#define DEBUG_OUTPUT(message) ::GameFoundation::DebugOutput::AddMessage(message)
#else
#define DBG_LOG(...) ((void)0)
#define DBG_LOG_BLANK(message) ((void)0)
#define DBG_LOG_WARNING(message) ((void)0)
#define DBG_LOG_ERROR(message) ((void)0)
#define DEBUG_OUTPUT(message) ((void)0)
#endif
