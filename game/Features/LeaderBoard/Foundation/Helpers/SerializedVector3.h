#pragma once
// Three floats that survive the JSON writers.
#include "engine/data/Json.h"

namespace Features::Leaderboard::Foundation::Helpers {

struct SerializedVector3 {
  float x = 0, y = 0, z = 0;
  SerializedVector3() = default;
  SerializedVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  SerializedVector3(float x_, float y_) : x(x_), y(y_) {}
  ENGINE_JSON_FIELDS(SerializedVector3, x, y, z)
};

}  // namespace Features::Leaderboard::Foundation::Helpers
