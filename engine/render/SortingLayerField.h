#pragma once
// Reading a sorting layer name from content: an unknown name is reported with the file and path
// and the layer stays as it was.
#include <string>

#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"

namespace engine {

// Sets name and index when json names a sorting layer; otherwise reports and returns false.
bool ReadSortingLayer(const Json& json, std::string& name, int& index, LoadContext& context,
                      const std::string& path);

class GameObject;
// The same for a name set at run time: an unknown name is reported on the object and the
// drawing falls back to BackLayer.
void AssignSortingLayer(const std::string& requested, std::string& name, int& index,
                        const GameObject& where);

}  // namespace engine
