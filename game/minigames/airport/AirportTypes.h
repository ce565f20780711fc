#pragma once
// The airport games' components and state behaviours.
namespace engine {
class TypeRegistry;
}

void RegisterAirportTypes(engine::TypeRegistry& registry);
