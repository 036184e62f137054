#pragma once
// Item kinds. Saved data and authored assets hold these numbers, so a value never changes once
// given. Only the kinds the places code names so far are listed; the item model adds the rest.
#include <cstdint>
#include <string>

enum class ItemType : int32_t {
  None = 0,
  // Matches every kind in holder queries; elsewhere compared like any other kind.
  Any = 1,
  ToiletPaper = 10,
  // A carried customer.
  Character = 229,
  GD_FN_SkeletonWeapon = 3066,
};

// The kind's name as logs and saved texts write it; a number the list does not know is written as
// that number.
inline std::string ToString(ItemType kind) {
  switch (kind) {
    case ItemType::None: return "None";
    case ItemType::Any: return "Any";
    case ItemType::ToiletPaper: return "ToiletPaper";
    case ItemType::Character: return "Character";
    case ItemType::GD_FN_SkeletonWeapon: return "GD_FN_SkeletonWeapon";
  }
  return std::to_string(static_cast<int32_t>(kind));
}
