// The boats' swipe filter: each new vertical drag step is a command, the same step repeated is
// not, and a step of 0 only resets the filter.
#include <gtest/gtest.h>

#include "engine/core/PointerEventData.h"
#include "game/mission/triggers/VerticalSwipeZone.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

class RecordingSwipeZone : public VerticalSwipeZone {
 public:
  std::string commands;

 protected:
  void Swipe(bool isUp) override { commands += isUp ? 'U' : 'D'; }
};

TEST_F(MissionTest, VerticalDragStepsBecomeUpAndDownCommands) {
  struct Case {
    std::vector<float> steps;
    const char* commands;
  };
  const Case cases[] = {
      {{4}, "U"},
      {{-4}, "D"},
      {{4, 4, 4}, "U"},    // one movement reported again
      {{4, 6, 4}, "UUU"},  // every new step counts
      {{4, 0, 4}, "UU"},   // a pause in between
      {{0, 0}, ""},        // no vertical movement
      {{3, -3, -3, 2}, "UDU"},
  };
  for (const Case& c : cases) {
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<RecordingSwipeZone>();
    for (float step : c.steps) {
      engine::PointerEventData data;
      data.delta = {10, step};
      zone->OnPointer(engine::PointerEventKind::Drag, data);
    }
    EXPECT_EQ(zone->commands, c.commands) << testing::PrintToString(c.steps);
  }
}

TEST_F(MissionTest, OnlyDragsSteerAndTheZoneTakesTheWholeDrag) {
  auto* zone = engine::GameObject::Create("Zone")->AddComponent<RecordingSwipeZone>();
  using K = engine::PointerEventKind;
  for (K kind : {K::BeginDrag, K::Drag, K::EndDrag}) EXPECT_TRUE(zone->HandlesPointer(kind));
  EXPECT_FALSE(zone->HandlesPointer(K::Click));
  engine::PointerEventData data;
  data.delta = {0, 5};
  zone->OnPointer(K::BeginDrag, data);
  zone->OnPointer(K::EndDrag, data);
  EXPECT_EQ(zone->commands, "");
}

}  // namespace
}  // namespace mission_test
