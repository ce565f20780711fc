// This file is built as a build without the developer log is: every call through the log's
// macros must vanish, its arguments unevaluated.
#undef ENABLE_LOG
#include <gtest/gtest.h>

#include "game/foundation/Dbg.h"
#include "game/foundation/DebugLines.h"
#include "tests/support/EngineFixture.h"

namespace {

int evaluated = 0;
std::string Message() {
  ++evaluated;
  return "x";
}

TEST(DbgSwitchOffTest, CallsAndTheirArgumentsAreGone) {
  engine::ScopedLogCapture log;
  GameFoundation::DebugLines::Clear();
  evaluated = 0;
  DBG_LOG(Message());
  DBG_LOG(Message(), engine::Color(1, 0, 0));
  DBG_LOG_BLANK(Message());
  DBG_LOG_WARNING(Message());
  DBG_LOG_ERROR(Message());
  DBG_LOG_FRAME_COUNT(Message());
  DEBUG_OUTPUT(Message());
  DBG_DRAW_LINE(engine::Vec3{static_cast<float>(Message().size()), 0}, engine::Vec3{});
  DBG_DRAW_RAY(engine::Vec3{}, engine::Vec3{1, 0}, engine::Color::White(), 1.0f);
  EXPECT_EQ(evaluated, 0);
  EXPECT_TRUE(log.records().empty());
  EXPECT_TRUE(GameFoundation::DebugLines::Lines().empty());
}

}  // namespace
