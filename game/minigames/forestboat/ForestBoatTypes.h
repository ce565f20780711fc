/*
 * Declares the river game's type registration, needing only a forward declaration of the registry.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

void RegisterForestBoatTypes(engine::TypeRegistry& registry);
