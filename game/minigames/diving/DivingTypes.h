#pragma once
// The diving family's components: the diver, its camera, the sea life and the zones.
namespace engine {
class TypeRegistry;
}

void RegisterDivingTypes(engine::TypeRegistry& registry);
