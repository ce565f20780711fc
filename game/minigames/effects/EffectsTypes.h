#pragma once
namespace engine {
class TypeRegistry;
}

// The item-choice board and the small scene effects several missions share.
void RegisterEffectsTypes(engine::TypeRegistry& registry);
