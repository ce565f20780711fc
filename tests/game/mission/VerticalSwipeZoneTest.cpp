// The boats' swipe filter: the first new vertical step of a drag is its command, the same step
// repeated is not, and one drag steers once however its steps vary.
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

TEST_F(MissionTest, EachDragBecomesOneUpOrDownCommand) {
  struct Case {
    std::vector<std::vector<float>> drags;  // the vertical steps of each drag in turn
    const char* commands;
  };
  const Case cases[] = {
      {{{4}}, "U"},
      {{{-4}}, "D"},
      {{{4, 4, 4}}, "U"},       // one movement reported again
      {{{0, 0, -4, -5}}, "D"},  // no vertical movement before the first step
      {{{0, 0}}, ""},           // no vertical movement at all
      // A slow finger reports a slightly different step nearly every frame: still one swipe,
      // where counting each change once sent the boat across two lanes.
      {{{12, 11.999969f, 12.000031f, 12}}, "U"},
      {{{3, -3, -3, 2}}, "U"},              // the first step decides
      {{{4}, {4}, {-4}, {-6, 6}}, "UUDD"},  // each drag counts, even with the last drag's step
  };
  for (const Case& c : cases) {
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<RecordingSwipeZone>();
    for (const auto& drag : c.drags) {
      engine::PointerEventData data;
      zone->OnPointer(engine::PointerEventKind::BeginDrag, data);
      for (float step : drag) {
        data.delta = {10, step};
        zone->OnPointer(engine::PointerEventKind::Drag, data);
      }
      zone->OnPointer(engine::PointerEventKind::EndDrag, data);
    }
    EXPECT_EQ(zone->commands, c.commands) << testing::PrintToString(c.drags);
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
