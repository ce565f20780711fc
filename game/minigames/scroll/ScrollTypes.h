#pragma once
namespace engine {
class TypeRegistry;
}

// Inventory-style play: the scroll camera, draggable interface items, inventory entries and the
// hint mover.
void RegisterScrollTypes(engine::TypeRegistry& registry);
