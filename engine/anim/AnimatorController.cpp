#include "engine/anim/AnimatorController.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {
// Slicing by four: table k advances the CRC of a byte by k more zero bytes, so four bytes are
// folded in one step with the same result as one byte at a time.
using CrcTables = std::array<std::array<uint32_t, 256>, 4>;
constexpr CrcTables MakeCrcTables() {
  CrcTables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (size_t k = 1; k < 4; ++k)
    for (uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
  return t;
}
constexpr CrcTables kCrc = MakeCrcTables();
}  // namespace

int StringToHash(std::string_view name) {
  uint32_t crc = 0xFFFFFFFFu;
  const auto* p = reinterpret_cast<const unsigned char*>(name.data());
  size_t n = name.size();
  for (; n >= 4; n -= 4, p += 4) {
    crc ^= static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
    crc = kCrc[3][crc & 0xFFu] ^ kCrc[2][(crc >> 8) & 0xFFu] ^ kCrc[1][(crc >> 16) & 0xFFu] ^ kCrc[0][crc >> 24];
  }
  for (; n > 0; --n, ++p) crc = kCrc[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
  return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace Engine
