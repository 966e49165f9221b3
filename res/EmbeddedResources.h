// The compiled resource file (Quelmar.res) built into the executable.
#pragma once

#include <cstdint>
#include <span>

// The bytes of the whole .res file, beginning with its empty header. They live
// in static storage for the life of the process; each 4-byte boundary of the
// file falls on a 4-byte boundary in memory.
std::span<const std::uint8_t> QuelmarEmbeddedResources();
