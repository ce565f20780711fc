#pragma once
// The fishing family's components: rod and float fishing, the big fish and the rescue pulling.
namespace engine {
class TypeRegistry;
}

void RegisterFishingTypes(engine::TypeRegistry& registry);
