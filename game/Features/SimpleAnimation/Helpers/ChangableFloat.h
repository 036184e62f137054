#pragma once
// A number of authored data that is either fixed or drawn at random from a range; every reading
// draws anew.
#include "engine/core/Random.h"
#include "engine/math/Vector.h"

namespace Features::SimpleAnimation::Helpers {

struct ChangableFloat {
  // On: the single value; off: the range (x lower, y upper, both included).
  bool toggle = true;
  float singleValue = 0.0f;
  Engine::Vector2 rangeValue{0.0f, 0.0f};

  ChangableFloat() = default;
  ChangableFloat(float value) : singleValue(value) {}  // NOLINT(google-explicit-constructor)
  ChangableFloat(const Engine::Vector2& range) : toggle(false), rangeValue(range) {}  // NOLINT(google-explicit-constructor)

  operator float() const { return Value(); }  // NOLINT(google-explicit-constructor)

 private:
  float Value() const { return toggle ? singleValue : Engine::Random::presentation().Range(rangeValue.x, rangeValue.y); }
};

}  // namespace Features::SimpleAnimation::Helpers
