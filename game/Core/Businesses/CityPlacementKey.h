#pragma once
// The slots of the city map. Remote rows carry the numbers.
enum class CityPlacementKey : int {
  None = 0,
  Placement_1 = 1, Placement_2 = 2, Placement_3 = 3, Placement_4 = 4, Placement_5 = 5, Placement_6 = 6,
  Placement_7 = 7, Placement_8 = 8, Placement_9 = 9, Placement_10 = 10, Placement_11 = 11, Placement_12 = 12,
  Placement_13 = 13, Placement_14 = 14, Placement_15 = 15, Placement_16 = 16, Placement_17 = 17, Placement_18 = 18,
  Placement_19 = 19, Placement_20 = 20, Placement_21 = 21,
  Placement_Zoo_1 = 1000,
  Placement_Zoo_2 = 1001,
};
