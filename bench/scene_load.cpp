// The cost of loading and activating a scene document of many objects, each with a component
// whose fields are read from the document. Prints milliseconds for the whole load from a file
// (read, parse, build, activate) and for an already parsed document (build, activate).
//   scene_load [--n 1000] [--repeat 5]
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

engine::Json GenerateScene(int objects) {
  // Created as an array so that a count of zero still gives a list.
  engine::Json list = engine::Json::array();
  for (int i = 0; i < objects; ++i) {
    // Rows of 100 objects, 0.2 apart: object 250 stands at x = 50 * 0.2 - 10 = 0 and, by
    // whole-number division, y = 2.
    list.push_back(
        {{"id", "object" + std::to_string(i)},
         {"name", "Object" + std::to_string(i)},
         {"tag", "Untagged"},
         {"position", {static_cast<float>(i % 100) * 0.2f - 10.0f, i / 100, 0}},
         {"components", {{{"type", "BenchMover"}, {"velocity", {1, 0.5}}, {"limit", 10}}}}});
  }
  return {{"objects", std::move(list)}};
}

// A content folder holding the generated scene as build index 0; removed on destruction.
class GeneratedContent {
 public:
  // Either leaves a complete folder or ends the program, so users of root() need no check.
  explicit GeneratedContent(const engine::Json& scene) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brightway-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters, so the string must be writable and
    // end in them.
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/scenes");
    // Each temporary stream closes at the end of its statement, so both files are fully written
    // before they are read. The path listed here must match the file written below.
    std::ofstream(root_ + "/build.json") << R"({"scenes": ["scenes/generated.json"]})";
    std::ofstream(root_ + "/scenes/generated.json") << scene.dump(1);
  }
  ~GeneratedContent() { std::filesystem::remove_all(root_); }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

// Sorts its own copy. The list must not be empty, and an even count gives the upper of the two
// middle values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options options = bench::ParseOptions(argc, argv);
  engine::ScopedLogCapture log;
  engine::RegisterCoreTypes();
  bench::RegisterBenchTypes();
  engine::Json document = GenerateScene(options.objects);
  GeneratedContent content(document);

  std::vector<double> fromFile, fromDocument;
  size_t loaded = 0;
  for (int r = 0; r < options.repeat; ++r) {
    engine::EngineOptions engineOptions;
    engineOptions.contentDir = content.root();
    {
      // Each measurement gets a new engine, so neither load starts with the other's scene in
      // place.
      engine::Engine engine(engineOptions);
      // The build list is read before the clock starts, leaving only the scene itself in the
      // figure.
      if (!engine.scenes().LoadBuildList()) return 1;
      auto start = std::chrono::steady_clock::now();
      // The clock is read only after Get() has handed over the scene, so the figure covers the
      // load through to its result.
      engine::Scene* scene =
          engine.scenes().LoadScene(engine::SceneManager::kStartSceneBuildIndex).Get();
      fromFile.push_back(bench::SecondsSince(start) * 1e3);
      if (scene == nullptr) return 1;
      loaded = scene->RootObjects().size();
    }
    {
      engine::Engine engine(engineOptions);
      auto start = std::chrono::steady_clock::now();
      // Starts from the document in memory, so the gap between the two medians is about the cost
      // of reading and parsing.
      engine.scenes().LoadSceneFromJson(document, "generated");
      fromDocument.push_back(bench::SecondsSince(start) * 1e3);
    }
  }
  if (!log.Errors().empty()) return bench::ReportLoggedError(log.Errors().front());
  std::printf(
      "scene_load: %d objects (%zu loaded), %d runs: from file median %.2f ms, parsed "
      "document median %.2f ms\n",
      options.objects, loaded, options.repeat, Median(fromFile), Median(fromDocument));
  // A count that differs fails the run, so a partial load cannot pass as a fast one.
  return loaded == static_cast<size_t>(options.objects) ? 0 : 1;
}
