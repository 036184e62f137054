#pragma once
// What a wardrobe cell shows: the worn look, one the player may wear, one still to get, or an
// empty cell.
namespace Core::UI::Wardrobe {

enum class Wardrobe_ItemState { None = 0, Selected = 1, Unlocked = 2, Locked = 3, Unknown = 4 };

}  // namespace Core::UI::Wardrobe
