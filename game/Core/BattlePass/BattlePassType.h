#pragma once
// The kinds of season pass. The values live in authored data and saves.
namespace Core::BattlePass {

enum class BattlePassType { None = 0, Free = 1, Elite = 2, Premium = 3 };

}  // namespace Core::BattlePass
