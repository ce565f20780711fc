#pragma once
// The mini-game families' types, registered after the mission framework they build on.
namespace engine {
class TypeRegistry;
}

void RegisterMiniGameTypes(engine::TypeRegistry& registry);
