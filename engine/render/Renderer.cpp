/*
 * Describes the fields, operations and animatable properties that renderers share, and fills in
 * the common parts of their draw commands. Content, operations and animation write the sorting
 * values and the material; sortKey and Decorate read them back when commands are made. The layer's
 * name and index are handed to the sorting-layer helpers as a pair, and sorting uses only the
 * index.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayerField.h"

namespace engine {

namespace {
// Material values in content: {"_Fade": 0.5, "_EmissionColor": "#FFFFFF80"}.
bool ReadMaterial(Material& material, const Json& json, LoadContext& context,
                  const std::string& path) {
  if (!json.is_object()) {
    context.Error(path, "expected an object of material properties, found " + JsonKindName(json));
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    std::string childPath = JsonPathChild(path, it.key());
    // Numbers become float properties; every other kind of value is tried as a colour.
    if (it.value().is_number()) {
      material.SetFloat(it.key(), it.value().get<float>());
      continue;
    }
    Color color;
    // A value that does not read as a colour is skipped, and the remaining properties are still
    // applied.
    if (FieldCodec<Color>::Read(it.value(), color, context, childPath))
      material.SetColor(it.key(), color);
  }
  return true;
}

// Exposes one emission channel as its own float property. The setter copies the whole colour,
// changes the one channel and stores it back, so setting "a" to 0.3 on (1, 0.5, 0, 0) gives (1,
// 0.5, 0, 0.3).
void EmissionChannel(TypeBuilder<Renderer>& b, const char* name, float Color::*channel) {
  b.FloatProperty(
      std::string("material._EmissionColor.") + name,
      [channel](Renderer& r) { return r.material().emission().*channel; },
      [channel](Renderer& r, float v) {
        Color c = r.material().emission();
        c.*channel = v;
        r.material().SetColor(Material::kEmissionColor, c);
      });
}
}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& b) {
  b.CustomField("sortingLayerName",
                [](Renderer& r, const Json& j, LoadContext& ctx, const std::string& path) {
                  return ReadSortingLayer(j, r.sortingLayerName_, r.sortingLayer_, ctx, path);
                });
  b.Field("sortingOrder", &Renderer::sortingOrder_);
  b.CustomField("material",
                [](Renderer& r, const Json& j, LoadContext& ctx, const std::string& path) {
                  return ReadMaterial(r.material_, j, ctx, path);
                });
  b.Op("SetSortingOrder", &Renderer::SetSortingOrder);
  b.Op("SetSortingLayerName", &Renderer::SetSortingLayerName);
  b.FloatProperty(
      "material._Fade", [](Renderer& r) { return r.material().GetFloat(Material::kFade); },
      [](Renderer& r, float v) { r.material().SetFloat(Material::kFade, v); });
  EmissionChannel(b, "r", &Color::r);
  EmissionChannel(b, "g", &Color::g);
  EmissionChannel(b, "b", &Color::b);
  EmissionChannel(b, "a", &Color::a);
}

void Renderer::SetSortingLayerName(const std::string& name) {
  AssignSortingLayer(name, sortingLayerName_, sortingLayer_, gameObject());
}

SortKey Renderer::sortKey() const {
  SortKey key;
  key.space = DrawSpace::World;
  float z = transform().worldZ();
  const SortingGroup* group = gameObject().GetComponentInParent<SortingGroup>();
  // Inside an active group the group's values lead and the renderer's own only sort within it:
  // order 5 in a group of order 2 gives order 2, innerOrder 5. If the nearest group is disabled,
  // the renderer sorts by itself.
  if (group && group->isActiveAndEnabled()) {
    key.layer = group->sortingLayerIndex();
    key.order = group->sortingOrder();
    key.depth = group->transform().worldZ();
    key.group = group->groupId();
    key.innerLayer = sortingLayer_;
    key.innerOrder = sortingOrder_;
    key.innerDepth = z;
  } else {
    // The group and inner fields keep their defaults here.
    key.layer = sortingLayer_;
    key.order = sortingOrder_;
    key.depth = z;
  }
  return key;
}

// Scales only alpha: 0.8 with a fade of 0.5 becomes 0.4.
Color Renderer::ApplyFade(Color c) const {
  c.a *= material_.fade();
  return c;
}

// Call it once per command, after its colour is set: the fade multiplies the colour already there,
// so a second call, or a colour already passed through ApplyFade, would be faded twice.
void Renderer::Decorate(DrawCommand& command) const {
  command.color = ApplyFade(command.color);
  command.emission = material_.emission();
  command.object = Handle<GameObject>(&gameObject());
}

}  // namespace engine
