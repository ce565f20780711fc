/*
 * Declares the registration call; a forward declaration is enough for the reference.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

void RegisterSeagullTypes(engine::TypeRegistry& registry);
