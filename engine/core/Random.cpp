#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/World.h"

namespace Engine {

namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t SplitMix32(uint32_t& z) {
  z += 0x9e3779b9u;
  uint32_t r = z;
  r = (r ^ (r >> 16)) * 0x85ebca6bu;
  r = (r ^ (r >> 13)) * 0xc2b2ae35u;
  return r ^ (r >> 16);
}
}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
  uint32_t z = seed;
  for (auto& s : s_) s = SplitMix32(z);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomGenerator::NextUInt() {
  uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

float RandomGenerator::Value() {
  // 24 bits over 2^24 - 1 steps: both 0 and 1 are reachable.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Lemire's multiply-shift: unbiased enough for gameplay spans.
  uint64_t r = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
}

RandomGenerator& Random::generator() { return World::Current().random(); }
RandomGenerator& Random::checkGenerator() { return World::Current().checkRandom(); }
RandomGenerator& Random::presentation() { return World::Current().presentationRandom(); }
void Random::InitState(uint32_t seed) {
  generator().Seed(seed);
  checkGenerator().Seed(CheckStreamSeed(seed));
  presentation().Seed(PresentationStreamSeed(seed));
}
float Random::value() { return generator().Value(); }
float Random::Range(float minInclusive, float maxInclusive) { return generator().Range(minInclusive, maxInclusive); }
int Random::Range(int minInclusive, int maxExclusive) { return generator().Range(minInclusive, maxExclusive); }

Vector3 Random::insideUnitSphere() { return insideUnitSphere(generator()); }
Vector2 Random::insideUnitCircle() { return insideUnitCircle(generator()); }

Vector3 Random::insideUnitSphere(RandomGenerator& g) {
  for (;;) {
    Vector3 p(g.Range(-1.0f, 1.0f), g.Range(-1.0f, 1.0f), g.Range(-1.0f, 1.0f));
    if (SqrMagnitude(p) <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle(RandomGenerator& g) {
  for (;;) {
    Vector2 p(g.Range(-1.0f, 1.0f), g.Range(-1.0f, 1.0f));
    if (SqrMagnitude(p) <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    Vector3 p = insideUnitSphere();
    float m = Magnitude(p);
    if (m > 1e-4f) return p / m;
  }
}

Quaternion Random::rotation() {
  auto& g = generator();
  // Uniform rotation from three uniforms (Shoemake).
  float u1 = g.Value(), u2 = g.Value() * 2.0f * Mathf::PI, u3 = g.Value() * 2.0f * Mathf::PI;
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return Normalize(Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

RandomGenerator Random::NewGenerator() { return RandomGenerator(generator().NextUInt()); }
RandomGenerator Random::NewCheckGenerator() { return RandomGenerator(checkGenerator().NextUInt()); }

}  // namespace Engine
