#pragma once
// Kinds of characters as bit flags: trigger areas admit characters by a mask of these. Authored
// masks store the numbers, so the values never change.
#include <cstdint>

namespace Core::Characters {

enum class CharacterType : int32_t {
  None = 0,
  Player = 2,
  Assistant = 4,
  Client = 8,
  Helicopter = 16,
  Cart_Player = 32,
  Cart_Assistant = 64,
  Manager = 128,
  Monster = 256,
  All = 510,
};

constexpr CharacterType operator|(CharacterType a, CharacterType b) {
  return static_cast<CharacterType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CharacterType operator&(CharacterType a, CharacterType b) {
  return static_cast<CharacterType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr CharacterType operator~(CharacterType a) { return static_cast<CharacterType>(~static_cast<int32_t>(a)); }

}  // namespace Core::Characters
