/*
 * Creates a behaviour from its registered type and applies the settings one member at a time, so a
 * bad member costs only itself and the others still apply.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include "engine/core/LoadContext.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::unique_ptr<StateMachineBehaviour> CreateBehaviour(const TypeInfo& type, const Json& settings,
                                                       LoadContext& ctx, const std::string& path,
                                                       Json* clean) {
  std::unique_ptr<Reflected> object = type.Create();
  auto* behaviour = dynamic_cast<StateMachineBehaviour*>(object.get());
  // Here object still owns the instance and deletes it; ownership moves to result only once the
  // cast has succeeded.
  if (!behaviour) return nullptr;
  object.release();
  std::unique_ptr<StateMachineBehaviour> result(behaviour);
  if (!settings.is_object()) {
    ctx.Error(path, "expected an object, found " + JsonKindName(settings));
    return result;
  }
  for (auto it = settings.begin(); it != settings.end(); ++it) {
    std::string memberPath = JsonPathChild(path, it.key());
    const FieldInfo* field = type.FindField(it.key());
    if (!field) {
      ctx.Error(memberPath, "unknown field '" + it.key() + "' of " + type.name());
      continue;
    }
    // Compared after the read and the reference resolving, so an error reported by either keeps
    // the member out of clean, even when read is true.
    int errorsBefore = ctx.errorCount();
    bool read = field->read(*result, it.value(), ctx, memberPath);
    // A controller is not a scene: an object reference in its settings has nothing to name.
    if (ctx.hasPendingReferences())
      ctx.ResolveReferences([](const std::string&) { return nullptr; });
    if (read && ctx.errorCount() == errorsBefore && clean) (*clean)[it.key()] = it.value();
  }
  return result;
}

}  // namespace engine
