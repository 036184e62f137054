#pragma once
// Which chain of a blend-shape record is played.
#include <cstdint>

enum class BlendShapeChannelKeys : int32_t {
  Channel_0 = 0,
  Channel_1 = 10,
  Channel_2 = 20,
  Channel_3 = 30,
  Channel_4 = 40,
  Channel_5 = 50,
  Channel_6 = 60,
  Channel_7 = 70,
  Channel_8 = 80,
  Channel_9 = 90,
};
