/*
 * Turns a sorting layer name into a matching name and index pair for the components that hold
 * both. Names from content and names set at run time share one lookup and differ in what an
 * unknown name does.
 */
#include "engine/render/SortingLayerField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

bool ReadSortingLayer(const Json& json, std::string& name, int& index, LoadContext& context,
                      const std::string& path) {
  if (!json.is_string()) {
    context.Error(path, "expected a sorting layer name, found " + JsonKindName(json));
    return false;
  }
  std::string text = json.get<std::string>();
  int found = SortingLayerIndex(text);
  if (found < 0) {
    context.Error(path, "unknown sorting layer '" + text +
                            "' (BackLayer, MiddleLayer, FrontLayer or Overlay)");
    return false;
  }
  // Written only once both checks have passed, so a failed read leaves the pair untouched.
  name = text;
  index = found;
  return true;
}

void AssignSortingLayer(const std::string& requested, std::string& name, int& index,
                        const GameObject& where) {
  int found = SortingLayerIndex(requested);
  if (found < 0) {
    Log::Error("Unknown sorting layer '" + requested + "' on " + where.FullPath() +
                   "; drawing on BackLayer",
               &where);
    found = 0;
  }
  // Read back from the index, so after the fallback the name says BackLayer too.
  name = SortingLayerName(found);
  index = found;
}

}  // namespace engine
