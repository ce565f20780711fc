// The saved reward list: a stored value (upper-case hexadecimal of JSON) decodes without a crash,
// and a decoded list is stored and read back unchanged. The first byte picks whether the rest is
// taken as the stored text itself or as the JSON inside it, so that both layers are explored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "game/configs/StorageDataSystem.h"
#include "game/foundation/DataEncoder.h"

using Configs::StorageDataSystem;
using GameFoundation::DataEncoder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  if (size == 0) return 0;
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string stored =
      data[0] & 1 ? DataEncoder::ToHex(std::vector<unsigned char>(rest.begin(), rest.end())) : rest;
  auto cell = DataEncoder::DecodeStringToClass<StorageDataSystem::SaveCell>(stored);
  if (!cell || !cell->saveData) return 0;
  std::string encoded = DataEncoder::EncodeClassToString(cell.get());
  FUZZ_CHECK(!encoded.empty());
  auto again = DataEncoder::DecodeStringToClass<StorageDataSystem::SaveCell>(encoded);
  FUZZ_CHECK(again && again->saveData);
  FUZZ_CHECK(again->saveData->size() == cell->saveData->size());
  for (size_t i = 0; i < cell->saveData->size(); ++i) {
    FUZZ_CHECK((*again->saveData)[i].id == (*cell->saveData)[i].id);
    FUZZ_CHECK((*again->saveData)[i].available == (*cell->saveData)[i].available);
  }
  return 0;
}
