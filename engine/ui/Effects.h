#pragma once
// Visual effects on graphics. Headless, each keeps the state a renderer would read: an effect
// factor in 0..1 (0: no effect, 1: full effect), and for the gradient its direction and offsets.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine::UI {

class UIEffectBase : public Behaviour {
 public:
  float effectFactor() const { return effectFactor_; }
  void SetEffectFactor(float v) { effectFactor_ = Mathf::Clamp01(v); }

 private:
  float effectFactor_ = 1.0f;
};

// Turns the graphic grey as the factor rises.
class UIGrayscale : public UIEffectBase {};

// Dissolves the graphic into its edge colour as the factor rises.
class UIDissolve : public UIEffectBase {
 public:
  Color color{0.0f, 0.25f, 1.0f, 1.0f};
  float width = 0.5f;
  float softness = 0.5f;
};

// A time-driven effect: Play runs the factor from 0 to 1 over `duration` seconds of game time
// (forever with loop, waiting `loopDelay` between rounds); Stop halts it where it is.
class UIPlayedEffect : public UIEffectBase {
 public:
  float duration = 1.0f;
  bool loop = false;
  float loopDelay = 0.0f;
  bool playOnEnable = false;
  bool ignoreTimeScale = false;

  bool isPlaying() const { return playing_; }
  void Play(bool reset = true);
  void Stop(bool reset = false);
  void Update() override;
  void OnEnable() override {
    if (playOnEnable) Play();
  }
  void OnDisable() override { playing_ = false; }

 protected:
  // The factor the effect runs towards while playing (1 for a forward play).
  float playTarget_ = 1.0f;

 private:
  bool playing_ = false;
  float waited_ = 0.0f;
};

// A band of light that sweeps across the graphic; the factor is the band's position.
class UIShiny : public UIPlayedEffect {
 public:
  UIShiny() { SetEffectFactor(0.0f); }
  float width = 0.25f;
  float rotation = 135.0f;
  float softness = 1.0f;
  float brightness = 1.0f;
};

// Reveals (factor towards 0) or hides (towards 1) the graphic with a transition texture.
class UITransitionEffect : public UIPlayedEffect {
 public:
  // Runs the factor from its present value to 0 (shown) or 1 (hidden) over the duration.
  void Show(bool reset = true);
  void Hide(bool reset = true);
};

// A colour gradient over the graphic.
class UIGradient : public Behaviour {
 public:
  // Numbering matches authored data.
  enum class Direction { Horizontal = 0, Vertical = 1, Angle = 2, Diagonal = 3 };
  Direction direction = Direction::Horizontal;
  Color color1 = Color::white();
  Color color2 = Color::white();
  Color color3 = Color::white();
  Color color4 = Color::white();
  // Degrees, for the angle direction.
  float rotation = 0.0f;
  // The single offset (horizontal, vertical, angle) in -1..1.
  float offset = 0.0f;
  // The two-component offset of the diagonal direction: (horizontal, vertical), each -1..1.
  Vector2 offset2{0.0f};
};

}  // namespace Engine::UI
