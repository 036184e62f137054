#pragma once
// The kinds of season pass and the states of a reward cell. The values live in authored data and saves.
namespace Core::BattlePass {

enum class BattlePassType { None = 0, Free = 1, Elite = 2, Premium = 3 };

enum class BattlePass_ItemState { None = 0, Available = 1, Completed = 2, Locked = 3 };

}  // namespace Core::BattlePass

namespace Core::BattlePass {

// The enumeration name, as analytics reports a track.
inline const char* ToString(BattlePassType type) {
  switch (type) {
    case BattlePassType::Free: return "Free";
    case BattlePassType::Elite: return "Elite";
    case BattlePassType::Premium: return "Premium";
    default: return "None";
  }
}

}  // namespace Core::BattlePass
