#pragma once
// Decodes PNG files into RGBA pixels in memory (top row first). The game's
// images are made at build time as 8-bit, non-interlaced PNGs; this reads
// those and the other 8-bit colour types, and refuses the rest with a reason.

#include <string>

#include "engine/platform/Image.h"

namespace engine {
/// False, with `error` set, when the file is missing or of a kind not read here.
bool ReadPng(const std::string& path, platform::Image& out, std::string& error);
bool DecodePng(const uint8_t* data, size_t size, platform::Image& out, std::string& error);
}  // namespace engine
