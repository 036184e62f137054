#pragma once
// The islands of the map the player can stand on. Saved as its number, so values never change.

enum class IslandTypes : int {
  Island_A = 0,
  Island_B = 5,
  Island_C = 10,
  Island_D = 15,
  Island_E = 20,
};
