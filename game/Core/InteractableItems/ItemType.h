#pragma once
// Item kinds. Saved data and authored assets hold these numbers, so a value never changes once
// given. Only the kinds the places code names so far are listed; the item model adds the rest.
#include <cstdint>

enum class ItemType : int32_t {
  None = 0,
  // Matches every kind in holder queries; elsewhere compared like any other kind.
  Any = 1,
  ToiletPaper = 10,
  // A carried customer.
  Character = 229,
  GD_FN_SkeletonWeapon = 3066,
};
