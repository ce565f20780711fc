/*
 * Collects load errors and postpones object references until their targets can be looked up. While
 * values are read, nested Place objects keep a stack of steps; CurrentPlace turns the active chain
 * into a function that walks from the owning object to the value. Resolving then finds each target
 * and hands it to the stored setter.
 */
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
  // The list is moved out first, so a setter that defers another reference does not grow the
  // vector being iterated; the new one waits for the next call.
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

LoadContext::Place::Place(LoadContext& ctx, void* object, Step field, const std::type_info& type)
    : ctx_(ctx), savedChainStart_(ctx.chainStart_), pushed_(true) {
  ctx.places_.push_back({std::move(field), object, &type, true});
  ctx.chainStart_ = static_cast<int>(ctx.places_.size()) - 1;
}

LoadContext::Place::Place(LoadContext& ctx, Step step, const std::type_info& type)
    : ctx_(ctx), savedChainStart_(ctx.chainStart_) {
  // Nothing is pushed here, and pushed_ stays false so that the destructor does not pop another
  // Place's entry.
  if (ctx.chainStart_ < 0 || !ctx.places_[ctx.chainStart_].object) return;
  ctx.places_.push_back({std::move(step), nullptr, &type, false});
  pushed_ = true;
}

// Pops the last entry, so Places must end in the reverse order of their creation, as nested locals
// do.
LoadContext::Place::~Place() {
  if (pushed_) ctx_.places_.pop_back();
  ctx_.chainStart_ = savedChainStart_;
}

std::function<void*()> LoadContext::CurrentPlace(void* readerCopy,
                                                 const std::type_info& type) const {
  if (chainStart_ < 0 || !places_[chainStart_].object || *places_.back().type != type)
    return [readerCopy] { return readerCopy; };
  // The steps are copied because the entries are popped as reading unwinds, long before the
  // returned function runs.
  std::vector<Step> steps;
  for (size_t i = static_cast<size_t>(chainStart_); i < places_.size(); ++i)
    steps.push_back(places_[i].step);
  return [object = places_[chainStart_].object, steps = std::move(steps)] {
    void* at = object;
    for (const Step& step : steps) at = step(at);
    return at;
  };
}

}  // namespace engine
