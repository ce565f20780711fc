// Sorting: layers by name, order within a layer, depth, draw-order groups, who is drawn, and
// ties kept in submission order in a long list.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Builds small scenes of sprites, runs a frame through the engine and compares the names in the
// frame's command list with the order expected. AddSprite creates the objects and DrawnNames reads
// the list of the last frame, so a test has to call RunFrame after a change before it reads again.
// The last test leaves the engine out and sorts a DrawList filled with computed keys, where the
// sequence number of each command shows whether ties kept their order.
class DrawOrderTest : public render_test::RenderTest {
 protected:
  // The depth is a local z, so under a parent it is relative to that parent. The layer goes in by
  // name, which lets a test pass a wrong name and see it reported.
  SpriteRenderer* AddSprite(const std::string& name, const std::string& layer, int order,
                            float z = 0, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition({0, 0, z});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetShape(SpriteShape::Rectangle);
    s->SetSortingLayerName(layer);
    s->SetSortingOrder(order);
    return s;
  }
  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    // A command without an object shows up as "?", so an unexpected draw fails the comparison
    // instead of dereferencing null.
    for (const DrawCommand& c : Frame().commands())
      names.push_back(c.object ? c.object->name() : "?");
    return names;
  }
};

TEST_F(DrawOrderTest, LayersThenOrderThenFartherDepthFirstThenCreationOrder) {
  struct Row {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // The rows are created in an order unlike the expected one. "overlay" comes first here with
  // order -5 yet must be drawn last, because the layer outranks the order. "back-far" at z 3
  // precedes "back-near" at z -1, and the two ties differ only in when they were created.
  const Row rows[] = {
      {"overlay", "Overlay", -5, 0},          {"front", "FrontLayer", 0, 0},
      {"middle2", "MiddleLayer", 2, 0},       {"middle1", "MiddleLayer", 1, 0},
      {"back-near", "BackLayer", 0, -1},      {"back-far", "BackLayer", 0, 3},
      {"back-tie-a", "BackLayer", 7, 0},      {"back-tie-b", "BackLayer", 7, 0},
      {"middle-neg", "MiddleLayer", -100, 0},
  };
  for (const Row& r : rows) AddSprite(r.name, r.layer, r.order, r.z);
  engine_.RunFrame();
  EXPECT_EQ(DrawnNames(),
            (std::vector<std::string>{"back-far", "back-near", "back-tie-a", "back-tie-b",
                                      "middle-neg", "middle1", "middle2", "front", "overlay"}));
}

TEST_F(DrawOrderTest, GroupMembersSortTogetherAtTheGroupsPlace) {
  AddSprite("before", "MiddleLayer", 4);
  GameObject* box = GameObject::Create("Box");
  auto* group = box->AddComponent<SortingGroup>();
  group->SetSortingLayerName("MiddleLayer");
  group->SetSortingOrder(5);
  // Inside the group the members' own orders count, even the one on a higher layer.
  AddSprite("lid", "Overlay", 0, 0, &box->transform());
  // Layer comes before order inside the group too: "body" has order 50 but the lower layer, so it
  // is drawn before "lid" with order 0.
  AddSprite("body", "BackLayer", 50, 0, &box->transform());
  AddSprite("after", "MiddleLayer", 6);
  AddSprite("tie", "MiddleLayer", 5);  // same key as the group: never interleaves with it
  engine_.RunFrame();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"before", "tie", "body", "lid", "after"}));

  // Only the group's order changes: both members move past "after" at 6 and keep their order
  // between themselves.
  group->SetSortingOrder(10);
  engine_.RunFrame();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"before", "tie", "after", "body", "lid"}));
}

TEST_F(DrawOrderTest, OnlyLiveRenderersDraw) {
  AddSprite("shown", "BackLayer", 0);
  AddSprite("disabled", "BackLayer", 0)->SetEnabled(false);
  AddSprite("inactive", "BackLayer", 0)->gameObject().SetActive(false);
  GameObject::Destroy(&AddSprite("destroyed", "BackLayer", 0)->gameObject());
  engine_.RunFrame();
  EXPECT_EQ(DrawnNames(), std::vector<std::string>{"shown"});
}

TEST_F(DrawOrderTest, UnknownLayerIsReportedAndDrawsOnBackLayer) {
  SpriteRenderer* s = AddSprite("odd", "Middle", 0);
  // The error is already logged by the setter, before any frame runs.
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{
                               "Unknown sorting layer 'Middle' on odd; drawing on BackLayer"});
  EXPECT_EQ(s->sortingLayerName(), "BackLayer");
  EXPECT_EQ(s->sortKey().layer, 0);
}

TEST_F(DrawOrderTest, SceneDocumentSetsLayerOrderAndReportsUnknownLayerWithPath) {
  Json doc = Json::parse(R"({"objects": [
    {"name": "A", "components": [{"type": "SpriteRenderer", "shape": "Circle",
                                  "sortingLayerName": "FrontLayer", "sortingOrder": 3}]},
    {"name": "B", "components": [{"type": "SpriteRenderer", "shape": "Circle",
                                  "sortingLayerName": "Top"}]}
  ]})");
  engine_.scenes().LoadSceneFromJson(doc, "doc.json");
  engine_.RunFrame();
  ASSERT_EQ(Frame().size(), 2u);
  // B is second in the document but drawn first, since its unknown layer falls back to BackLayer,
  // index 0. FrontLayer is index 2.
  EXPECT_EQ(Frame().commands()[0].object->name(), "B");
  EXPECT_EQ(Frame().commands()[1].key.layer, 2);
  EXPECT_EQ(Frame().commands()[1].key.order, 3);
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"doc.json at /objects/1/components/0/sortingLayerName: "
                                     "unknown sorting layer 'Top' (BackLayer, MiddleLayer, "
                                     "FrontLayer or Overlay)"});
}

// Long enough that sorting cannot fall back on an insertion sort, which keeps ties by itself.
TEST(DrawListSortTest, ALongShuffledListSortsByKeyAndKeepsTiesInTheirOrder) {
  DrawList list;
  for (int i = 0; i < 300; ++i) {
    SortKey key;
    // The key depends on i modulo 60 (4 layers x 5 orders x 3 depths), so each key occurs five
    // times: 0, 60, 120, 180 and 240 tie.
    key.layer = (i * 7) % 4;
    key.order = (i * 3) % 5;
    key.depth = static_cast<float>((i * 11) % 3);
    list.AddRect(key, {}, {}, Color::White());
  }
  list.Sort();
  ASSERT_EQ(list.size(), 300u);
  std::vector<bool> seen(300);
  for (size_t i = 0; i < list.size(); ++i) {
    const DrawCommand& c = list.commands()[i];
    // Checked before the sequence is used as an index into `seen`.
    ASSERT_LT(c.sequence, 300u);
    seen[c.sequence] = true;
    if (i == 0) continue;
    const DrawCommand& p = list.commands()[i - 1];
    EXPECT_TRUE(DrawsBefore(p.key, c.key) ||
                (!DrawsBefore(c.key, p.key) && p.sequence < c.sequence))
        << "at " << i;
  }
  // With 300 commands and 300 sequence numbers, a command duplicated by the sort would leave
  // another number unseen.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 300);
}

}  // namespace
