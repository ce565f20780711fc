/*
 * Stores shader values per material under integer ids from one name table that all materials
 * share. Name-based calls go through PropertyToID, which registers unknown names, so even a
 * HasProperty query can add an entry.
 */
#include "engine/render/Material.h"

#include <vector>

namespace engine {

namespace {
// An id is the index of its name in names, so both containers must grow together and entries must
// not be removed.
struct PropertyNames {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};
PropertyNames& Names() {
  static PropertyNames names;
  return names;
}
}  // namespace

int Material::PropertyToID(std::string_view name) {
  auto& table = Names();
  if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
  int id = static_cast<int>(table.names.size());
  table.names.emplace_back(name);
  table.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Material::PropertyName(int id) {
  static const std::string unknown;
  auto& names = Names().names;
  return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : unknown;
}

float Material::GetFloat(int id) const {
  if (auto it = floats_.find(id); it != floats_.end()) return it->second;
  return id == PropertyToID(kFade) ? 1.0f : 0.0f;
}

Color Material::GetColor(int id) const {
  if (auto it = colors_.find(id); it != colors_.end()) return it->second;
  return Color::Clear();
}

bool Material::HasProperty(std::string_view name) const {
  int id = PropertyToID(name);
  return floats_.count(id) || colors_.count(id);
}

float Material::fade() const {
  static const int id = PropertyToID(kFade);
  return math::Clamp01(GetFloat(id));
}

Color Material::emission() const {
  // Resolved on the first call, so later calls skip the lookup by name.
  static const int id = PropertyToID(kEmissionColor);
  return GetColor(id);
}

}  // namespace engine
