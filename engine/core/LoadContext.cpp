#include "engine/core/LoadContext.h"

#include "engine/core/Log.h"

namespace engine {

void LoadContext::Error(const std::string& jsonPath, const std::string& message) {
  ++errors_;
  Log::Error(file_ + " at " + (jsonPath.empty() ? "/" : jsonPath) + ": " + message);
}

void LoadContext::DeferReference(std::string id, std::string jsonPath, RefSetter apply) {
  pending_.push_back({std::move(id), std::move(jsonPath), std::move(apply)});
}

void LoadContext::ResolveReferences(const std::function<GameObject*(const std::string&)>& lookup) {
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) {
    GameObject* target = lookup(p.id);
    if (!target) {
      Error(p.path, "no object with id '" + p.id + "' in this document");
      continue;
    }
    p.apply(target);
  }
}

}  // namespace engine
