#include "engine/render/SortingLayerField.h"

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
  name = text;
  index = found;
  return true;
}

}  // namespace engine
