#pragma once
namespace engine {
class TypeRegistry;
}

// Drawing a path with a finger.
void RegisterPathTypes(engine::TypeRegistry& registry);
