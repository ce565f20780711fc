/*
 * Declares the sea voyage's registration call, with the registry only forward-declared.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

void RegisterSeaBoatTypes(engine::TypeRegistry& registry);
