// The family's figures in content/skeletons: they load cleanly, have every animation the game
// asks for, loop without a jump, and draw a figure of the expected height. With
// BRIGHTWAY_SKELETON_GALLERY=<folder> the drawing test also writes one picture per animation
// (every figure at four moments) for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/Image.h"
#include "engine/render/SoftwareRasterizer.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

using namespace engine;
using skeleton_test::SkeletonSceneTest;

namespace {

// Checks the figure files against what the table below states for each: they load without errors,
// their loops close, and they stand at a height within the given range. The first two tests work
// on the loaded data alone. The third places four copies of each figure in a grid, poses them at
// four moments of an animation, collects one frame for the whole grid and measures the first copy
// in each row. The same frame becomes a picture when a gallery folder is set, so the grid and the
// camera must agree. Errors logged on the way fail the first and third tests.
struct FamilyMember {
  const char* file;
  float minHeight, maxHeight;  // world units, standing
  bool sitsLower;              // people do; a sitting puppy holds its head up
};

const FamilyMember kFamily[] = {
    {"skeletons/papa.json", 5.5f, 6.5f, true},    {"skeletons/mama.json", 5.1f, 6.1f, true},
    {"skeletons/masha.json", 3.6f, 4.5f, true},   {"skeletons/misha.json", 3.0f, 3.8f, true},
    {"skeletons/tobbel.json", 1.6f, 2.6f, false}, {"skeletons/grandpa.json", 5.2f, 6.2f, true},
};
const char* const kAnimations[] = {"idle", "walk", "run", "happy", "sad", "sit", "wave", "jump"};
// The animations whose last pose must match the first; "happy", "wave" and "jump" are not held to
// that.
const char* const kLoops[] = {"idle", "walk", "run", "sad", "sit"};

class FamilyFiguresTest : public SkeletonSceneTest {
 protected:
  // The given point becomes the object's position, which is the ground the figure stands on. The
  // object is named after its file.
  SkeletonAnimation* Place(const FamilyMember& member, Vec2 at) {
    GameObject* o = GameObject::Create(member.file);
    o->transform().SetPosition({at, 0});
    auto* figure = o->AddComponent<SkeletonAnimation>();
    figure->SetSkeletonData(engine_.assets().Load<skeleton::SkeletonData>(member.file));
    return figure;
  }
  // The vertical extent of what a figure draws now, from the corners of its shapes.
  static std::pair<float, float> VerticalExtent(const DrawList& list, const GameObject& owner) {
    // Starts inverted so that the first corner replaces both values. A figure that draws no shapes
    // returns {1e9, -1e9}, a hugely negative height that fails the minimum check.
    float low = 1e9f, high = -1e9f;
    for (const DrawCommand& c : list.commands()) {
      if (c.object.Get() != &owner) continue;
      const auto* shape = std::get_if<ShapeDraw>(&c.payload);
      if (!shape) continue;
      // Other shapes than polygons are measured by their box. All four corners are needed because
      // the transform may rotate it, and then the lowest point can be any of them. For a rotated
      // ellipse the box reaches beyond the curve, and outline width is not added.
      Rect r = shape->bounds;
      std::vector<Vec2> corners =
          shape->kind == ShapeKind::Polygon
              ? shape->points
              : std::vector<Vec2>{r.min, r.max, {r.min.x, r.max.y}, {r.max.x, r.min.y}};
      for (Vec2 p : corners) {
        float y = c.transform.Apply(p).y;
        low = std::min(low, y);
        high = std::max(high, y);
      }
    }
    return {low, high};
  }
};

TEST_F(FamilyFiguresTest, EveryFigureLoadsCleanlyWithEveryAnimation) {
  for (const FamilyMember& member : kFamily) {
    SCOPED_TRACE(member.file);
    auto data = engine_.assets().Load<skeleton::SkeletonData>(member.file);
    ASSERT_TRUE(data);
    for (const char* name : kAnimations) {
      const skeleton::Animation* animation = data->FindAnimation(name);
      ASSERT_NE(animation, nullptr) << name;
      EXPECT_GT(animation->duration, 0.3f) << name;
    }
    // Every dressing slot the diving mission uses exists and starts empty.
    for (const char* slot :
         {"diveMask", "diveSuit", "diveTank", "diveBelt", "diveSleeveL", "diveSleeveR", "diveLegL",
          "diveLegR", "diveFootL", "diveFootR", "hat", "scarf"}) {
      int index = data->FindSlotIndex(slot);
      // Stops the test before the index is used on the slots in the next check.
      ASSERT_GE(index, 0) << slot;
      // Resolves the slot's setup attachment without a skin; null means that nothing is worn there
      // at first.
      EXPECT_EQ(data->ResolveAttachment(nullptr, index, data->slots[index].attachment), nullptr)
          << slot;
    }
    ASSERT_NE(data->FindSkin("winter"), nullptr);
  }
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{});
}

TEST_F(FamilyFiguresTest, LoopsEndWhereTheyBegin) {
  for (const FamilyMember& member : kFamily) {
    auto data = engine_.assets().Load<skeleton::SkeletonData>(member.file);
    ASSERT_TRUE(data);
    // Two skeletons on the same data hold the first and last pose side by side, and their bones
    // can be compared index by index.
    skeleton::Skeleton start(data), end(data);
    for (const char* name : kLoops) {
      SCOPED_TRACE(std::string(member.file) + " " + name);
      const skeleton::Animation* animation = data->FindAnimation(name);
      // The skeletons are reused for each loop, and an animation may leave some bones unkeyed, so
      // the pose of the previous one must not carry over.
      start.SetBonesToSetupPose();
      end.SetBonesToSetupPose();
      animation->Apply(start, 0);
      animation->Apply(end, animation->duration);
      // World positions come from the local pose, so this has to follow Apply.
      start.UpdateWorldTransform();
      end.UpdateWorldTransform();
      for (size_t i = 0; i < start.bones().size(); ++i) {
        Vec2 a = start.bones()[i].worldPosition(), b = end.bones()[i].worldPosition();
        EXPECT_NEAR(a.x, b.x, 1e-3) << start.bones()[i].name();
        EXPECT_NEAR(a.y, b.y, 1e-3) << start.bones()[i].name();
      }
    }
  }
}

TEST_F(FamilyFiguresTest, FiguresStandOnTheirOriginAtTheirHeightAndSitLower) {
  const char* gallery = std::getenv("BRIGHTWAY_SKELETON_GALLERY");
  const char* only = std::getenv("BRIGHTWAY_SKELETON_GALLERY_ROW");  // one figure, close up
  const int columns = 4;
  const float cell = 7.0f;
  // Each cell is 6 by 7 units. The whole grid of 4 columns and 6 rows takes 864 by 1512 pixels at
  // 36 per unit; a single row takes 2160 by 630 at 90.
  const int pixelsPerUnit = only ? 90 : 36;
  Screen::SetSize(columns * 6 * pixelsPerUnit,
                  static_cast<int>(only ? 1 : std::size(kFamily)) * 7 * pixelsPerUnit);
  size_t shownRows = only ? 1 : std::size(kFamily);
  // The upper edge of the shown area. Rows are counted from the top starting at 0, so row 1 has
  // its edge at (6 - 1) * 7 = 35.
  float top = std::size(kFamily) * cell;
  if (only) top = (std::size(kFamily) - std::atoi(only)) * cell;
  GameObject::Find("Main Camera")
      ->GetComponent<Camera>()
      ->SetOrthographicSize(shownRows * cell / 2);
  GameObject::Find("Main Camera")
      ->transform()
      .SetPosition({columns * 6 / 2.0f, top - shownRows * cell / 2, -10});
  std::vector<std::vector<SkeletonAnimation*>> figures;
  for (size_t row = 0; row < std::size(kFamily); ++row) {
    figures.emplace_back();
    for (int column = 0; column < columns; ++column) {
      // Row 0 is the highest, with its feet at 5 * 7 + 0.5 = 35.5. The columns stand at x = 3, 9,
      // 15 and 21, the middles of their cells.
      Vec2 at{column * 6 + 3.0f, (std::size(kFamily) - 1 - row) * cell + 0.5f};
      figures.back().push_back(Place(kFamily[row], at));
    }
  }
  for (const char* name : kAnimations) {
    for (size_t row = 0; row < std::size(kFamily); ++row) {
      for (int column = 0; column < columns; ++column) {
        SkeletonAnimation* figure = figures[row][column];
        auto entry = figure->SetAnimation(0, name, true);
        ASSERT_TRUE(entry);
        // Spreads the copies over the animation: a 2 s one is shown at 0, 0.5, 1 and 1.5 s.
        entry->SetTrackTime(entry->duration() * column / columns);
        // No engine frame runs here, so a step of zero length applies the new time to the pose
        // without moving on.
        figure->Advance(0);
      }
    }
    DrawList frame;
    RenderSystem::CollectFrame(frame);
    for (size_t row = 0; row < std::size(kFamily); ++row) {
      SCOPED_TRACE(std::string(kFamily[row].file) + " " + name);
      // The copy in column 0, posed at time 0, is the one measured.
      const GameObject& owner = figures[row][0]->gameObject();
      auto [low, high] = VerticalExtent(frame, owner);
      float base = owner.transform().position().y;
      // A string, because comparing the char pointers with == would compare addresses and not
      // text.
      std::string animation = name;
      if (animation == "idle" || animation == "wave" || animation == "sad") {
        EXPECT_NEAR(low, base, 0.15f) << "feet on the ground";
        EXPECT_GE(high - low, kFamily[row].minHeight);
        EXPECT_LE(high - low, kFamily[row].maxHeight);
      }
      // Compares with the upper limit and not the measured standing height: for a maximum of 6.5 a
      // sitting figure must stay below 6.175.
      if (animation == "sit" && kFamily[row].sitsLower) {
        EXPECT_LT(high - low, kFamily[row].maxHeight * 0.95f);
      }
    }
    if (gallery) {
      Image image;
      SoftwareRasterizer().Render(frame, image);
      std::string error;
      EXPECT_TRUE(SavePng(image, std::string(gallery) + "/" + name + ".png", error)) << error;
    }
  }
  // Then dressed: the winter skin on the left, the diving gear on the right.
  const std::pair<const char*, const char*> gear[] = {
      {"diveMask", "mask"},    {"diveSuit", "suit"},      {"diveTank", "tank"},
      {"diveBelt", "belt"},    {"diveSleeveL", "sleeve"}, {"diveSleeveR", "sleeve"},
      {"diveLegL", "suitLeg"}, {"diveLegR", "suitLeg"},   {"diveFootL", "flipper"},
      {"diveFootR", "flipper"}};
  for (size_t row = 0; row < std::size(kFamily); ++row) {
    for (int column = 0; column < columns; ++column) {
      SkeletonAnimation* figure = figures[row][column];
      // Even columns stand and odd ones walk. As the outfits change at column 2, both are shown in
      // either pose.
      figure->SetAnimation(0, column % 2 ? "walk" : "idle", true)->SetTrackTime(0.3f);
      if (column < 2) {
        EXPECT_TRUE(figure->SetSkin("winter"));
      } else {
        // Each call must find the attachment for its slot; left and right slots share one
        // attachment name.
        for (auto [slot, attachment] : gear) EXPECT_TRUE(figure->SetAttachment(slot, attachment));
      }
      figure->Advance(0);
    }
  }
  if (gallery) {
    DrawList frame;
    RenderSystem::CollectFrame(frame);
    Image image;
    SoftwareRasterizer().Render(frame, image);
    std::string error;
    EXPECT_TRUE(SavePng(image, std::string(gallery) + "/dressed.png", error)) << error;
  }
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{});
}

}  // namespace
