#pragma once
// The on-board games' components and state behaviours.
namespace engine {
class TypeRegistry;
}

void RegisterAirplaneTypes(engine::TypeRegistry& registry);
