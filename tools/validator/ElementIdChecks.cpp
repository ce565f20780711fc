/*
 * Walks a scene's node tree and reports element ids that are not positive whole numbers or that
 * occur twice. Where a node instances a template, the walk goes into the template's own document
 * and treats its nodes as part of the scene. Object, Template and Component share one map of ids
 * for the scene, and an Origin travels down with them so that a problem inside a template is
 * reported at the scene node that brought it in.
 */
#include "tools/validator/ElementIdChecks.h"

#include <map>

#include "engine/core/AssetStore.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
constexpr const char* kField = "m_UniqueElementID";
// Depth grows by one per nested template, not per child node. A template that includes itself is
// therefore read at depths 0 to 15 and then the walk stops.
constexpr int kMaxTemplateDepth = 16;

// Where a node comes from: the scene itself, or a template instanced at a node of the scene.
struct Origin {
  std::string instancePath;  // the scene's instance node; empty for the scene's own nodes
  std::string templateFile;
};

class ElementIdScan {
 public:
  ElementIdScan(ValidationContext& ctx, std::string sceneFile)
      : ctx_(ctx), sceneFile_(std::move(sceneFile)) {}

  void Document(const engine::Json& root) {
    if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) return;
    const engine::Json& objects = root["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
      Object(objects[i], engine::JsonPathChild("/objects", i), Origin{}, 0);
  }

 private:
  void Object(const engine::Json& node, const std::string& path, const Origin& origin, int depth) {
    if (!node.is_object()) return;
    if (auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string()) {
      // The outermost instance node is kept through nesting: if /objects/2 instances a.json and
      // that instances b.json, ids in b.json are still reported at /objects/2, with b.json as the
      // template.
      Origin inner{origin.templateFile.empty() ? path : origin.instancePath,
                   prefab->get<std::string>()};
      // Template ids are recorded before the node's own, so when they clash the node's own
      // component is the one reported as the repeat.
      Template(inner, depth);
    }
    if (auto list = node.find("components"); list != node.end() && list->is_array())
      for (size_t i = 0; i < list->size(); ++i)
        Component((*list)[i], engine::JsonPathChild(engine::JsonPathChild(path, "components"), i),
                  origin);
    if (auto list = node.find("children"); list != node.end() && list->is_array())
      for (size_t i = 0; i < list->size(); ++i)
        Object((*list)[i], engine::JsonPathChild(engine::JsonPathChild(path, "children"), i),
               origin, depth);
  }

  void Template(const Origin& origin, int depth) {
    // A missing or self-including template is reported by the scene loader.
    if (depth >= kMaxTemplateDepth || !ctx_.assets().Exists(origin.templateFile)) return;
    auto doc = ctx_.assets().Load<engine::JsonDocument>(origin.templateFile);
    if (!doc || !doc->root.is_object() || !doc->root.contains("object")) return;
    Object(doc->root["object"], "/object", origin, depth + 1);
  }

  void Component(const engine::Json& node, const std::string& path, const Origin& origin) {
    if (!node.is_object()) return;
    auto field = node.find(kField);
    if (field == node.end()) return;
    std::string fieldPath = engine::JsonPathChild(path, kField);
    // Problems are filed under the scene, where a path inside a template would lead nowhere; that
    // path goes into the message instead.
    std::string reportPath = fieldPath, detail;
    if (!origin.templateFile.empty()) {
      reportPath = origin.instancePath;
      detail = " of template " + origin.templateFile + " at " + fieldPath;
    }
    // Rejects 0, -3, 7.0 and "7". The type test must come first, because get would throw on a
    // string.
    if (!field->is_number_integer() || field->get<long long>() <= 0) {
      ctx_.Add(
          sceneFile_, reportPath,
          std::string(kField) + detail + " must be a whole number above 0, found " + field->dump());
      return;
    }
    long long id = field->get<long long>();
    // emplace keeps the first entry, so later repeats all point back to the first use. Instancing
    // a template with id 7 at /objects/1 and /objects/2 reports the second, naming /objects/1.
    auto [first, fresh] = seen_.emplace(id, reportPath + detail);
    if (!fresh)
      ctx_.Add(sceneFile_, reportPath,
               std::string(kField) + " " + std::to_string(id) + detail + " is already used at " +
                   first->second);
  }

  ValidationContext& ctx_;
  std::string sceneFile_;
  std::map<long long, std::string> seen_;  // id -> where it was first used
};
}  // namespace

void CheckUniqueElementIds(ValidationContext& ctx, const std::string& sceneFile) {
  // Templates were read while the scene was built; a read that fails here is still reported.
  ctx.Loading(sceneFile, "", [&] {
    // Each call makes a new scan with an empty map, so different scenes may use the same ids.
    if (auto doc = ctx.assets().Load<engine::JsonDocument>(sceneFile))
      ElementIdScan(ctx, sceneFile).Document(doc->root);
  });
}

}  // namespace validator
