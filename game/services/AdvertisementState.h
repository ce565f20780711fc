#pragma once
// Where a banner or an interstitial of the ad network stands.
#include <cstdint>

#include "engine/core/FieldCodec.h"

// clang-format off
#define ADVERTISEMENT_STATE(X) \
  X(NotCreated, 0)             \
  X(Loading, 1)                \
  X(Ready, 2)                  \
  X(FailToLoad, 3)             \
  X(Opened, 4)                 \
  X(FailedToShow, 5)           \
  X(Closed, 6)
// clang-format on

namespace Core::Services::AdvertisementService {
enum class AdvertisementState : std::uint8_t { ADVERTISEMENT_STATE(ENGINE_ENUM_MEMBER) };
}  // namespace Core::Services::AdvertisementService

ENGINE_ENUM_NAMES_OF(Core::Services::AdvertisementService::AdvertisementState, ADVERTISEMENT_STATE);
