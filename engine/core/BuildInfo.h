#pragma once
// Facts fixed when the program is built. The checkout's own path lives in one file's compile
// flags only, so that two checkouts compile every other file alike (and share a compiler cache).
namespace engine {

// The content folder of the source tree the program was built from.
const char* DefaultContentDir();

}  // namespace engine
