/*
 * Samples colour and alpha from two separate key lists, which may differ in length and key times,
 * and joins the results into one colour. SetKeys sorts both lists by time, and Sample depends on
 * that order when it scans for the first key at or after t.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (t > b.time) continue;
    // Fixed mode takes the later key's value: with keys at 0, 0.5 and 1, t = 0.3 returns the key
    // at 0.5.
    if (mode == GradientMode::Fixed) return get(b);
    const Key& a = keys[i - 1];
    float span = b.time - a.time;
    // Between keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
    float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  float t = Mathf::Clamp01(time);
  Color c = Sample(colorKeys_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
  // Replaces the alpha blended from the colour keys, so alpha stored in a colour key has no
  // effect. With no alpha keys the result is opaque.
  c.a = Sample(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace Engine
