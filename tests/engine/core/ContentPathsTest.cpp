// Content paths stay inside the content folder and name regular files of bounded size; templates
// that include themselves are refused once and the rest of the document loads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// Sets up a content folder inside a temporary one, with one file in it and one beside it.
class ContentPathsTest : public ::testing::Test {
 protected:
  ContentPathsTest() {
    // The outside file exists and is valid JSON, so a refusal of ../outside.json comes from its
    // path and not from a failed read.
    dir_.Write("outside.json", R"({"secret": 1})");
    dir_.Write("content/inside.json", R"({"fine": 1})");
  }
  std::string Content() const { return dir_.File("content"); }
  std::string In(const std::string& name) const { return dir_.File("content/" + name); }

  TempDir dir_;
  ScopedLogCapture log_;
};

// The reason is the end of the log message, after the path as it was asked for.
struct RefusedPath {
  const char* path;
  const char* reason;
};

TEST_F(ContentPathsTest, PathsOutsideTheFolderAndFilesThatAreNotRegularAreRefused) {
  // Opening a pipe for reading waits for a writer, so the loader has to look at the kind of file
  // first or this test would hang.
  ASSERT_EQ(::mkfifo(In("fifo.json").c_str(), 0600), 0);
  std::filesystem::create_directories(In("folder.json"));
  // The link lies inside the folder, so its path alone is acceptable, but it leads to a device
  // that can be read without end.
  std::filesystem::create_symlink("/dev/zero", In("zero.json"));
  // Sparse, so the test stays cheap.
  dir_.Write("content/huge.json", "");
  // One byte over the limit is the smallest size that must be refused.
  std::filesystem::resize_file(In("huge.json"), AssetStore::kMaxAssetBytes + 1);

  // Paths are judged after '.' and '..' are worked out: sub/../../outside.json comes to
  // ../outside.json, although no folder sub exists, and ./ leaves no file name inside the folder.
  const RefusedPath cases[] = {
      {"../outside.json", "the path leaves the content folder"},
      {"sub/../../outside.json", "the path leaves the content folder"},
      {"..", "the path leaves the content folder"},
      {"./", "the path leaves the content folder"},
      {"/etc/passwd", "the path is absolute; content paths are relative to the content folder"},
      {"", "the path is empty"},
      {"fifo.json", "it is not a regular file"},
      {"folder.json", "it is not a regular file"},
      {"zero.json", "it is not a regular file"},
      {"huge.json", "it is larger than the content file limit"},
  };
  Engine engine(EngineOptions{Content(), true});
  for (const auto& c : cases) {
    // Clearing the log first lets the exact comparison below speak for one path. It comes after
    // Exists as well, so Exists must answer false without logging anything.
    log_.sink().Clear();
    EXPECT_EQ(engine.assets().Load<JsonDocument>(c.path), nullptr) << c.path;
    EXPECT_FALSE(engine.assets().Exists(c.path)) << c.path;
    EXPECT_EQ(log_.Errors(),
              std::vector<std::string>{std::string("Cannot load ") + c.path + ": " + c.reason});
  }
}

// The opposite of the test above: a path may contain '..' as long as it ends inside. No folder sub
// is created, so sub/../inside.json has to be reduced by its text.
TEST_F(ContentPathsTest, PathsThatStayInsideLoadHoweverTheyAreSpelt) {
  Engine engine(EngineOptions{Content(), true});
  for (const char* path : {"inside.json", "./inside.json", "sub/../inside.json"}) {
    auto doc = engine.assets().Load<JsonDocument>(path);
    ASSERT_NE(doc, nullptr) << path;
    EXPECT_EQ(doc->root["fine"], 1);
    EXPECT_TRUE(engine.assets().Exists(path)) << path;
  }
  EXPECT_TRUE(log_.Errors().empty());
}

// Scene files follow the same rules as other content, even when they come from the build list. The
// log is not cleared between the two loads, so both errors are expected in order.
TEST_F(ContentPathsTest, AScenePathOutsideTheFolderIsNotLoaded) {
  Engine engine(EngineOptions{Content(), true});
  engine.scenes().SetBuildList({"/dev/zero", "../outside.json"});
  EXPECT_FALSE(engine.scenes().LoadScene(0));
  EXPECT_FALSE(engine.scenes().LoadScene(1));
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "Cannot load /dev/zero: the path is absolute; content paths are relative to the "
                "content folder",
                "Cannot load ../outside.json: the path leaves the content folder"}));
}

// The files of one case and the single error they must give; name is used in failure messages.
struct SelfInclusion {
  const char* name;
  std::vector<std::pair<const char*, const char*>> files;
  const char* error;
};

TEST_F(ContentPathsTest, ATemplateThatIncludesItselfIsRefusedOnceAndTheRestLoads) {
  const SelfInclusion cases[] = {
      {"twice",
       {{"t.json", R"({"object": {"name": "T", "children": [
            {"name": "C1", "prefab": "t.json"}, {"name": "C2", "prefab": "t.json"}]}})"}},
       "t.json at /object/children/0/prefab: template 't.json' includes itself; the inclusion "
       "is refused"},
      {"through another",
       {{"t.json", R"({"object": {"name": "T", "children": [{"prefab": "b.json"}]}})"},
        {"b.json", R"({"object": {"name": "B", "children": [
            {"prefab": "t.json"}, {"prefab": "t.json"}]}})"}},
       "b.json at /object/children/0/prefab: template 't.json' includes itself; the inclusion "
       "is refused"},
      {"spelt differently",
       {{"t.json", R"({"object": {"name": "T", "children": [
            {"prefab": "./t.json"}, {"prefab": "sub/../t.json"}]}})"}},
       "t.json at /object/children/0/prefab: template './t.json' includes itself; the inclusion "
       "is refused"},
  };
  for (const auto& c : cases) {
    log_.sink().Clear();
    // A new folder and engine for each case keep one t.json from being taken for another.
    TempDir content;
    for (auto& [name, text] : c.files) content.Write(name, text);
    content.Write("scene.json", R"({"objects": [{"name": "Use", "prefab": "t.json"},
                                                {"name": "Other"}]})");
    Engine engine(EngineOptions{content.path(), true});
    engine.scenes().SetBuildList({"scene.json"});
    Scene* scene = engine.scenes().LoadScene(0).Get();
    ASSERT_NE(scene, nullptr) << c.name;
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{c.error}) << c.name;
    // Both objects must be there: the refusal drops the inner inclusion, not the object that uses
    // the template or the one after it.
    ASSERT_EQ(scene->RootObjects().size(), 2u) << c.name;
    // The name given in the scene wins over the template's own name, T.
    EXPECT_EQ(scene->RootObjects()[0]->name(), "Use") << c.name;
    EXPECT_EQ(scene->RootObjects()[1]->name(), "Other") << c.name;
  }
}

}  // namespace
