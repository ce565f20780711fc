// Bad skeleton files: each problem is reported once with the file and the JSON path, and the
// rest of the figure still loads.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonJson.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;
using namespace engine::skeleton;

namespace {

// One row of the table. The title only labels a failing case. The json text goes through
// ReadFigure, usable says whether data must come back at all, and errors is the complete expected
// log in the order of reporting.
struct BadCase {
  const char* title;
  const char* json;
  bool usable;
  std::vector<std::string> errors;
};

// The order of rows matters: TheRestOfABrokenFigureStillLoads picks rows 2 and 4 by index. Within
// a row the errors follow the order of the checks, not that of the text: 'zzz' stands first in its
// skin but is reported after slot 'b', and the missing 'ghost' attachment comes last, since it can
// only be judged once the skins are read.
const BadCase kBadCases[] = {
    {"not an object", "[]", false, {"figure.json at /: expected an object, found an array"}},
    {"no bones",
     R"({"slots": []})",
     false,
     {"figure.json at /bones: a skeleton needs at least one bone"}},
    {"bones",
     R"({"bones": [{"name": "root"}, {"parent": "root"}, {"name": "root"},
                   {"name": "arm", "parent": "leg"}, {"name": "x", "rotation": "a lot", "wobble": 1}]})",
     true,
     {"figure.json at /bones/1: missing field 'name'",
      "figure.json at /bones/2/name: duplicate bone 'root'",
      "figure.json at /bones/3/parent: unknown bone 'leg' (a parent comes before its children)",
      "figure.json at /bones/4/wobble: unknown field 'wobble'",
      "figure.json at /bones/4/rotation: expected a number, found a string"}},
    {"slots and skins",
     R"({"bones": [{"name": "root"}],
         "slots": [{"name": "a", "bone": "nope"}, {"name": "b", "bone": "root", "attachment": "ghost"},
                   {"name": "c", "bone": "root", "color": "blue"}],
         "skins": {"default": {"zzz": {},
                               "b": {"w": {"size": [1, 1]}, "x": {"type": "blob"},
                                     "y": {"type": "circle", "radius": 0},
                                     "z": {"type": "polygon", "points": [[0, 0], [1, 1]]}}}}})",
     true,
     {"figure.json at /slots/0/bone: unknown bone 'nope'",
      "figure.json at /slots/2/color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found "
      "\"blue\"",
      "figure.json at /skins/default/b/w: missing field 'type'",
      "figure.json at /skins/default/b/x/type: unknown value 'blob'",
      "figure.json at /skins/default/b/y/radius: must be above 0",
      "figure.json at /skins/default/b/z/points: a polygon needs at least 3 points",
      "figure.json at /skins/default/zzz: unknown slot 'zzz'",
      "figure.json at /slots/1/attachment: no attachment 'ghost' for slot 'b' in any skin"}},
    {"animations",
     R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
         "animations": {
           "a": {"duration": -1,
                 "bones": {"leg": {},
                           "root": {"spin": [],
                                    "rotate": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2},
                                               {"value": 3}, {"time": 1},
                                               {"time": 1, "value": 1, "curve": "bouncy"}]}},
                 "slots": {"s": {"attachment": [{"time": 0, "name": "hat"}]}}},
           "b": 5}})",
     true,
     {"figure.json at /animations/a/bones/leg: unknown bone 'leg'",
      "figure.json at /animations/a/bones/root/spin: unknown field 'spin'",
      "figure.json at /animations/a/bones/root/rotate/1/time: keys must be in time order",
      "figure.json at /animations/a/bones/root/rotate/2: missing field 'time'",
      "figure.json at /animations/a/bones/root/rotate/3: missing field 'value'",
      "figure.json at /animations/a/bones/root/rotate/4/curve: unknown value 'bouncy'",
      "figure.json at /animations/a/slots/s/attachment/0/name: no attachment 'hat' for slot 's' in "
      "any skin",
      "figure.json at /animations/a/duration: must not be negative",
      "figure.json at /animations/b: expected an object, found an integer"}},
};

// Each text here has to be well-formed JSON, because ReadFigure gives up with null on a parse
// failure before any field is looked at.
TEST(SkeletonJsonTest, BadDataIsReportedWithFileAndPath) {
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.title);
    // A fresh capture for each row keeps the errors of one case out of the next comparison.
    ScopedLogCapture log;
    auto data = skeleton_test::ReadFigure(c.json);
    EXPECT_EQ(data != nullptr, c.usable);
    // The whole vector is compared, so an extra, repeated or reordered message fails just as a
    // missing one does.
    EXPECT_EQ(log.Errors(), c.errors);
  }
}

TEST(SkeletonJsonTest, TheRestOfABrokenFigureStillLoads) {
  ScopedLogCapture log;
  // Of the five bones in this row, the unnamed one, the second 'root' and 'arm' with its unknown
  // parent are dropped. Bone 'x' stays although its rotation is a string and it has an unknown
  // field: a bad value costs the field, not the bone.
  auto bones = skeleton_test::ReadFigure(std::string(kBadCases[2].json));
  ASSERT_TRUE(bones);
  ASSERT_EQ(bones->bones.size(), 2u);  // root and x
  EXPECT_EQ(bones->bones[1].name, "x");
  auto animated = skeleton_test::ReadFigure(std::string(kBadCases[4].json));
  ASSERT_TRUE(animated);
  const Animation* a = animated->FindAnimation("a");
  ASSERT_NE(a, nullptr);
  // The track for the unknown bone 'leg' is gone, which leaves the one for 'root'.
  ASSERT_EQ(a->bones.size(), 1u);
  // The later keys fail one by one: 0.2 goes back behind 0.5, the next has no time, the next no
  // value, and the last an unknown curve.
  EXPECT_EQ(a->bones[0].rotate.size(), 1u);  // only the first key was good
  // The file says -1, so the length comes from the keys that were kept. The dropped keys at time 1
  // do not count, or this would be 1.
  EXPECT_FLOAT_EQ(a->duration, 0.5f);        // a bad duration falls back to the last key
  EXPECT_EQ(animated->FindAnimation("b"), nullptr);
}

TEST(SkeletonJsonTest, TheGoodFigureLoadsWithoutComplaint) {
  ScopedLogCapture log;
  auto data = skeleton_test::ReadFigure();
  ASSERT_TRUE(data);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(data->bones.size(), 4u);
  EXPECT_EQ(data->slots.size(), 4u);
  EXPECT_EQ(data->skins.size(), 2u);
  EXPECT_EQ(data->animations.size(), 5u);
  // With no skin given, the lookup still finds the body, which only the default skin holds.
  const Attachment* body = data->ResolveAttachment(nullptr, data->FindSlotIndex("body"), "body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->kind, AttachmentKind::Ellipse);
  EXPECT_FLOAT_EQ(body->outlineWidth, 0.1f);
  // Slot 3 is 'hand', whose colour ends in the alpha byte 80 in hex, which is 128 of 255.
  EXPECT_FLOAT_EQ(data->slots[3].color.a, 128.0f / 255.0f);
}

TEST(SkeletonJsonTest, FilesLoadThroughTheAssetStoreAndMissingOnesAreReported) {
  const char* dir = std::getenv("BRIGHTWAY_TEST_DATA");
  ScopedLogCapture log;
  AssetStore store(dir ? dir : "tests/data");  // tests run from the project's root
  auto bad = LoadSkeletonData(store, "skeleton/empty_bone_name.json");
  // An empty bone name is an error but not a fatal one, so data still comes back, unlike for the
  // file that cannot be opened below.
  ASSERT_TRUE(bad);
  // The data takes its name from the path it was asked for, and the same path begins the error
  // message.
  EXPECT_EQ(bad->name, "skeleton/empty_bone_name.json");
  EXPECT_EQ(LoadSkeletonData(store, "skeleton/nope.json"), nullptr);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "skeleton/empty_bone_name.json at /bones/1/name: must not be empty",
                              "Cannot load skeleton/nope.json: cannot open the file"}));
}

}  // namespace
