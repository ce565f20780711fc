#pragma once
namespace engine {
class TypeRegistry;
}

// The berry bushes and the leaf cup.
void RegisterBerriesTypes(engine::TypeRegistry& registry);
