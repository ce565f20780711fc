// Scene documents: malformed input is reported with file and JSON path and the rest loads;
// asynchronous loading holds at 0.9 until activation is allowed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Registers Recorder before any document names it and empties the shared list. The fixture for
// loading from files below builds on it.
class SceneLoadingTest : public EngineTest {
 protected:
  SceneLoadingTest() {
    RegisterRecorderTypes();
    Recorder::log().clear();
  }
};

// One row: the document, the single error it must give and the number of root objects left in the
// scene.
struct MalformedCase {
  const char* document;
  const char* error;
  int objectsLoaded;  // roots that still load
};

// Each document has one fault, and the whole error list is compared, so a fault must be reported
// once and must not set off further errors.
TEST_F(SceneLoadingTest, MalformedDocumentsReportFileAndPathAndLoadTheRest) {
  // A fault costs as little as possible. A bad component or field still leaves its object, so [A
  // with a bad position, B] keeps 2 roots, while [7, B] loses the entry that is no object and
  // keeps 1. The range rows sit just past the limit or far beyond it: 256 and -1 for an 8-bit
  // field, 1e39 for a float whose largest value is about 3.4e38.
  const MalformedCase cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "doc at /objects/0/components/0/type: unknown component type 'Nope'", 1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "colour": 1}]}]})",
       "doc at /objects/0/components/0/colour: unknown field 'colour' of Recorder", 1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": "fast"}]}]})",
       "doc at /objects/0/components/0/speed: expected a number, found a string", 1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "partner": {"ref": "ghost"}}]}]})",
       "doc at /objects/0/components/0/partner: no object with id 'ghost' in this document", 1},
      {R"({"objects": [{"name": "A", "position": [1]}, {"name": "B"}]})",
       "doc at /objects/0/position: expected [x, y] or [x, y, z], found 1 numbers", 2},
      {R"({"objects": [7, {"name": "B"}]})",
       "doc at /objects/0: expected an object, found an integer", 1},
      {R"({"objects": {"name": "A"}})", "doc at /objects: expected an array, found an object", 0},
      {R"({"things": []})",
       "doc at /: a document needs \"objects\" (a scene) or \"object\" (a template)", 0},
      // Numbers a field's type cannot hold are refused, not truncated.
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": 5000000000}]}]})",
       "doc at /objects/0/components/0/count: integer 5000000000 is out of range "
       "-2147483648..2147483647",
       1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": -5000000000}]}]})",
       "doc at /objects/0/components/0/count: integer -5000000000 is out of range "
       "-2147483648..2147483647",
       1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "small": 256}]}]})",
       "doc at /objects/0/components/0/small: integer 256 is out of range 0..255", 1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "small": -1}]}]})",
       "doc at /objects/0/components/0/small: integer -1 is out of range 0..255", 1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": 1e39}]}]})",
       "doc at /objects/0/components/0/speed: the number 1e+39 is outside the range of a float", 1},
      {R"({"objects": [{"name": "A", "position": [0, -1e300]}]})",
       "doc at /objects/0/position/1: the number -1e+300 is outside the range of a float", 1},
      // An enumeration with names accepts only their values.
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "mood": 1}]}]})",
       "doc at /objects/0/components/0/mood: value 1 is not one of Calm (0), Busy (2)", 1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "mood": 9}]}]})",
       "doc at /objects/0/components/0/mood: value 9 is not one of Calm (0), Busy (2)", 1},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "mood": "Sleepy"}]}]})",
       "doc at /objects/0/components/0/mood: unknown value 'Sleepy'", 1},
  };
  for (const auto& c : cases) {
    log_.sink().Clear();
    Scene* s = engine_.scenes().LoadSceneFromJson(Json::parse(c.document), "doc").Get();
    // Even a document with no usable objects gives a scene, with no roots in it.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{c.error}) << c.document;
    EXPECT_EQ(static_cast<int>(s->RootObjects().size()), c.objectsLoaded) << c.document;
    // The rows share the scene name "doc", so each scene is removed before the next row; two
    // frames complete the unload.
    engine_.scenes().UnloadSceneAsync(s);
    engine_.RunFrames(2);
  }
}

// The counterpart of the range errors above: the lowest int, the highest 8-bit value and a float
// close to the limit must load unchanged and without an error.
TEST_F(SceneLoadingTest, NumbersAtTheEdgesOfTheirTypesLoad) {
  Scene* s =
      engine_.scenes()
          .LoadSceneFromJson(
              Json::parse(
                  R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Recorder",
          "count": -2147483648, "small": 255, "speed": -3.0e38, "mood": "Busy"}]}]})"),
              "doc")
          .Get();
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
  auto* r = s->FindById("a")->GetComponent<Recorder>();
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int constant.
  EXPECT_EQ(r->count, -2147483647 - 1);
  EXPECT_EQ(r->small, 255);
  EXPECT_FLOAT_EQ(r->speed, -3.0e38f);
  // The document gives the name "Busy", which stands for 2, so enum fields take names as well as
  // numbers.
  EXPECT_EQ(r->mood, Mood::Busy);
}

// ParseJson reports failure through its result and the error text. The documents may contain both
// kinds of comment, which standard JSON does not allow.
TEST_F(SceneLoadingTest, CommentsAllowedAndBrokenJsonReported) {
  Json out;
  std::string error;
  EXPECT_TRUE(ParseJson("// note\n{\"a\": /* inline */ 1}", out, error));
  EXPECT_EQ(out["a"], 1);
  // Every kind of parse failure is an error, not an exception: syntax and out-of-range numbers.
  const std::pair<const char*, const char*> broken[] = {
      {"{\"a\": }", "parse error"},
      {"{\"a\": 1e999}", "number overflow"},
      {"[-1e400]", "number overflow"},
      {"\"\\ud800\"", "surrogate"},
  };
  for (const auto& [text, message] : broken) {
    // Emptied each time, so that a message from the row before cannot satisfy the search below.
    error.clear();
    EXPECT_FALSE(ParseJson(text, out, error)) << text;
    // Looks for a fragment only, so the rest of the wording is free to differ.
    EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
  }
}

// Adds real files for loading by build index. They are written again for each test and removed
// with the whole directory afterwards.
class AsyncLoadingTest : public SceneLoadingTest {
 protected:
  AsyncLoadingTest() {
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    dir_ = std::filesystem::temp_directory_path() / ("bw_async_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "scenes/big.json") << MakeDocument(600);
    std::ofstream(dir_ / "scenes/broken.json") << "{ not json";
  }
  ~AsyncLoadingTest() override { std::filesystem::remove_all(dir_); }
  static std::string MakeDocument(int n) {
    Json doc;
    doc["objects"] = Json::array();
    // The extra pair of braces makes "components" an array holding one object. Labels are the
    // index as text, so the first create entry is 0.create.
    for (int i = 0; i < n; ++i)
      doc["objects"].push_back(
          {{"name", "O" + std::to_string(i)},
           {"components", {{{"type", "Recorder"}, {"label", std::to_string(i)}}}}});
    return doc.dump();
  }
  std::filesystem::path dir_;
};

// With 600 objects at 200 a frame, building needs at least three frames, so after the second one
// the progress must still be below 0.9. Eight frames are enough to reach the hold and stay there.
TEST_F(AsyncLoadingTest, ProgressHoldsAtNinetyPercentUntilActivationIsAllowed) {
  Engine engine(EngineOptions{dir_.string(), true});
  engine.scenes().SetBuildList({"scenes/big.json"});
  engine.scenes().SetObjectsPerFrame(200);
  auto op = engine.scenes().LoadSceneAsync(0);
  // Set before the first frame; otherwise the load could activate the scene as soon as it was
  // built.
  op->SetAllowSceneActivation(false);
  std::vector<float> progress;
  for (int i = 0; i < 8; ++i) {
    engine.RunFrame();
    progress.push_back(op->progress());
  }
  // Progress may stand still but must not fall.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress[1], 0.9f);  // built over several frames
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(Recorder::log().empty())
      << Recorder::log().front();  // nothing is created before activation
  // While it is held back, the scene cannot be found by its name, which is the file name without
  // directory and extension.
  EXPECT_EQ(engine.scenes().GetSceneByName("big"), nullptr);
  op->SetAllowSceneActivation(true);
  // A single frame is enough to activate the scene once it is allowed: all 600 roots are there
  // after it, and the creation starts with object 0.
  engine.RunFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  ASSERT_NE(engine.scenes().GetSceneByName("big"), nullptr);
  EXPECT_EQ(engine.scenes().GetSceneByName("big")->RootObjects().size(), 600u);
  EXPECT_EQ(Recorder::log().front(), "0.create");
}

// The two failures arrive at different times. The broken file is found out while frames run, but
// an index outside the list fails inside the call, so that operation is already done when it is
// returned.
TEST_F(AsyncLoadingTest, ABrokenOrMissingSceneFailsWithAMessage) {
  Engine engine(EngineOptions{dir_.string(), true});
  engine.scenes().SetBuildList({"scenes/broken.json"});
  auto op = engine.scenes().LoadSceneAsync(0);
  engine.RunFrames(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  // An ASSERT, because the next line reads element 0.
  ASSERT_EQ(log_.Errors().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the parser's own text open.
  EXPECT_EQ(log_.Errors()[0].rfind("Cannot load scenes/broken.json: ", 0), 0u);
  auto missing = engine.scenes().LoadSceneAsync(5);
  EXPECT_TRUE(missing->isDone());
  EXPECT_TRUE(missing->failed());
  EXPECT_EQ(log_.Errors().back(), "No scene with build index 5 in the build list");
}

// The cache hands out shared pointers and releases an asset only when nobody outside holds it any
// more.
TEST_F(AsyncLoadingTest, UnusedAssetsCanBeReleased) {
  Engine engine(EngineOptions{dir_.string(), true});
  auto doc = engine.assets().Load<JsonDocument>("scenes/big.json");
  EXPECT_EQ(engine.assets().Load<JsonDocument>("scenes/big.json"), doc);  // shared
  // Nothing is released here because doc still holds the asset; after the reset the same call
  // frees exactly one.
  EXPECT_EQ(engine.assets().UnloadUnused(), 0u);
  doc.reset();
  EXPECT_EQ(engine.assets().UnloadUnused(), 1u);
  EXPECT_EQ(engine.assets().cachedCount(), 0u);
}

// Two objects differ only in the DontDestroyOnLoad mark, so whatever happens to them on the load
// must come from that mark.
TEST_F(SceneLoadingTest, SurvivorsOutliveASingleModeLoad) {
  GameObject* keeper = GameObject::Create("Keeper");
  keeper->DontDestroyOnLoad();
  GameObject* doomed = GameObject::Create("Doomed");
  Handle<GameObject> hk = keeper, hd = doomed;
  // The false makes this load replace what is there instead of adding to it, so the unmarked
  // object goes and "next" becomes the active scene.
  engine_.scenes().LoadSceneFromJson(Json::parse(R"({"objects": [{"name": "New"}]})"), "next",
                                     false);
  // The old objects are not gone when the load returns; the frames give their removal time to
  // finish.
  engine_.RunFrames(2);
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hd);
  EXPECT_EQ(engine_.scenes().activeScene()->name(), "next");
}

}  // namespace
