#pragma once
// Seedable random numbers. The world owns the generators behind the static facade, so a run is
// reproducible from its seed: the main stream, which the game's rolls draw from, a stream for
// checks that have to shuffle (which slot a query would choose), so that looking at something never
// shifts a later roll, and a stream for presentation (shines, wobbles, effects, sounds, decorations,
// the publisher modules' own picks), so that a window opened or not never shifts either.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

// xoshiro128** : small, fast, good enough for gameplay.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextUInt();
  // [0, 1] with both ends reachable.
  float Value();
  // [min, max] both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // [min, max) ; min when max <= min.
  int Range(int min, int max);
  // [0, maxExclusive)
  int Next(int maxExclusive) { return Range(0, maxExclusive); }

 private:
  uint32_t s_[4];
};

class Random {
 public:
  // Reseeds every stream.
  static void InitState(uint32_t seed);
  static float value();
  static float Range(float minInclusive, float maxInclusive);
  static int Range(int minInclusive, int maxExclusive);
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  // The same, drawn from the given stream.
  static Vector3 insideUnitSphere(RandomGenerator& from);
  static Vector2 insideUnitCircle(RandomGenerator& from);
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  // A fresh generator seeded from the world's, for callers that make their own (one per shuffle).
  static RandomGenerator NewGenerator();
  static RandomGenerator& generator();
  // A fresh generator seeded from the checks stream; drawing it leaves the main stream untouched.
  static RandomGenerator NewCheckGenerator();
  static RandomGenerator& checkGenerator();
  // The checks stream's seed for a world seed: a different sequence from the main stream's.
  static uint32_t CheckStreamSeed(uint32_t seed) { return seed ^ 0x5bd1e995u; }
  // What only shows or sounds draws from here; play never reads it.
  static RandomGenerator& presentation();
  static uint32_t PresentationStreamSeed(uint32_t seed) { return seed ^ 0x27d4eb2fu; }

  // Fisher–Yates from the last index down, with a fresh generator per shuffle.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    RandomGenerator g = NewGenerator();
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
      int j = g.Range(0, i + 1);
      std::swap(list[i], list[j]);
    }
  }
};

}  // namespace Engine
