#pragma once
// Body part kinds a skin dresses; authored data stores the numbers.
#include <string>

enum class SkinPartType : int {
  None = 0,
  Hair = 5,
  Hat = 10,
  Glasses = 20,
  Body = 30,
  Outfit = 40,
  Pants = 50,
  Boots = 60,
};

// The kind's name as authored data and log lines show it.
std::string ToString(SkinPartType type);
