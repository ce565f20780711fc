// Layout groups as components: settings read from a scene document, active children placed in
// order at each layout pass, hidden children leaving no gap.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ui_test::Near;

// Scenes come either from JSON through Load or from the base fixture's MakeCanvas and MakeElement.
// Expected rectangles are in screen units with y pointing up, and they depend on the 1280 x 720
// screen that the base fixture sets.
class LayoutGroupTest : public ui_test::UiTest {
 protected:
  // The name "doc" becomes the prefix of the reported messages, which
  // UnknownSettingNamesAreReported compares word for word.
  Scene* Load(const char* document) {
    return engine_.scenes().LoadSceneFromJson(Json::parse(document), "doc").Get();
  }
  // The id has to exist in the scene, because the lookup result is dereferenced at once. Inactive
  // objects such as "b" can be looked up by id too.
  RectTransform* Cell(Scene& scene, const std::string& id) {
    return scene.FindById(id)->GetComponent<RectTransform>();
  }
};

TEST_F(LayoutGroupTest, GridFromContentPlacesActiveChildren) {
  Scene* scene = Load(R"({"objects": [{"id": "canvas", "name": "Canvas",
    "components": [{"type": "Canvas"}],
    "children": [{"id": "grid", "name": "Grid",
      "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
                     {"type": "GridLayoutGroup", "padding": {"left": 10, "top": 20},
                      "cellSize": [100, 50], "spacing": [5, 5], "startCorner": "UpperRight",
                      "startAxis": "Horizontal", "childAlignment": "UpperLeft",
                      "constraint": "FixedColumnCount", "constraintCount": 2}],
      "children": [
        {"id": "a", "name": "A", "components": [{"type": "RectTransform"}]},
        {"id": "b", "name": "B", "active": false, "components": [{"type": "RectTransform"}]},
        {"id": "c", "name": "C", "components": [{"type": "RectTransform"}]},
        {"id": "d", "name": "D", "components": [{"type": "RectTransform"}]}]}]}]})");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
  Canvas* canvas = scene->FindById("canvas")->GetComponent<Canvas>();
  canvas->RefreshLayout();
  // The grid spans x 490..790, y 260..460 on the screen; the block of two columns starts at
  // x 500 and y 440 (top), and the first child takes the right column.
  EXPECT_TRUE(Near(Cell(*scene, "a")->screenBounds(), MakeRect(605, 390, 100, 50)));
  // The inactive b takes no cell, so c is the second child placed: left column, x 605 - 5 - 100 =
  // 500. Then d opens the next row at y 390 - 5 - 50 = 335.
  EXPECT_TRUE(Near(Cell(*scene, "c")->screenBounds(), MakeRect(500, 390, 100, 50)));
  EXPECT_TRUE(Near(Cell(*scene, "d")->screenBounds(), MakeRect(605, 335, 100, 50)));

  // Showing the hidden child moves the later ones along.
  scene->FindById("b")->SetActive(true);
  canvas->RefreshLayout();
  EXPECT_TRUE(Near(Cell(*scene, "b")->screenBounds(), MakeRect(500, 390, 100, 50)));
  EXPECT_TRUE(Near(Cell(*scene, "c")->screenBounds(), MakeRect(605, 335, 100, 50)));
  EXPECT_TRUE(Near(Cell(*scene, "d")->screenBounds(), MakeRect(500, 335, 100, 50)));

  // A changed setting applies at the next pass.
  auto* grid = scene->FindById("grid")->GetComponent<GridLayoutGroup>();
  grid->SetStartCorner(GridCorner::UpperLeft);
  grid->SetConstraint(GridConstraint::FixedRowCount);
  grid->SetConstraintCount(1);
  canvas->RefreshLayout();
  // One row of four cells steps by 105 from x 500, so d lands at 500 + 3 * 105 = 815. That is past
  // the grid's right edge at 790: the fixed count is kept even when the cells overflow.
  EXPECT_TRUE(Near(Cell(*scene, "d")->screenBounds(), MakeRect(815, 390, 100, 50)));
}

TEST_F(LayoutGroupTest, UnknownSettingNamesAreReported) {
  Load(R"({"objects": [{"name": "Grid", "components": [
    {"type": "GridLayoutGroup", "startCorner": "TopLeft", "padding": {"inner": 3}}]}]})");
  // The padding message comes first although startCorner stands earlier in the document, so this
  // comparison pins the order of the messages as well as their text. The numbers in each path are
  // array positions counted from 0.
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "doc at /objects/0/components/0/padding/inner: unknown field 'inner'",
                "doc at /objects/0/components/0/startCorner: unknown value 'TopLeft'"}));
}

TEST_F(LayoutGroupTest, RowsAndColumnsKeepChildSizes) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* row = MakeElement("Row", *canvas, {0, 0}, {300, 100});
  auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
  LinearSettings s;
  s.spacing = 10;
  s.childAlignment = Alignment::MiddleCenter;
  group->SetSettings(s);
  RectTransform* a = MakeElement("A", *row, {0, 0}, {50, 20});
  RectTransform* b = MakeElement("B", *row, {0, 0}, {30, 40});
  canvas->RefreshLayout();
  // The row spans x 490..790, y 310..410; 90 units of children centred in it.
  EXPECT_TRUE(Near(a->screenBounds(), MakeRect(595, 350, 50, 20)));
  // Along the row, a starts at 490 + (300 - 90) / 2 = 595 and b follows at 595 + 50 + 10 = 655.
  // Across it, each child is centred on y 360 by its own height, so b starts at 360 - 40 / 2 =
  // 340.
  EXPECT_TRUE(Near(b->screenBounds(), MakeRect(655, 340, 30, 40)));

  auto* column = MakeElement("Column", *canvas, {0, 0}, {300, 100})
                     ->gameObject()
                     .AddComponent<VerticalLayoutGroup>();
  // Moving a before b makes it the first child of the column, and therefore the upper one.
  a->transform().SetParent(&column->transform(), false);
  b->transform().SetParent(&column->transform(), false);
  canvas->RefreshLayout();
  // The column covers the same area as the row but keeps its default settings, which pack from the
  // upper left without spacing: a at y 410 - 20 = 390, b right below at 390 - 40 = 350.
  EXPECT_TRUE(Near(a->screenBounds(), MakeRect(490, 390, 50, 20)));
  EXPECT_TRUE(Near(b->screenBounds(), MakeRect(490, 350, 30, 40)));
}

}  // namespace
}  // namespace engine
