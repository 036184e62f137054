#pragma once
// Cycles a widget gradient: its offset, its rotation or its two offsets, chosen by the direction.
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Effects.h"
#include "game/Features/SimpleAnimation/Helpers/Toggle.h"
#include "game/Features/SimpleAnimation/Presets/PresetTween.h"

namespace Features::SimpleAnimation::Presets {

class LoopGradientPreset : public PresetTiming {
 public:
  using Direction = Engine::UI::UIGradient::Direction;
  using Toggle = Helpers::Toggle;

  // Each from/to pair is (from, to). A settings object sets its from values at once while building.
  class VerticalHorizontalSettings {
   public:
    std::string offsetLabel = "Offset";
    Toggle animateOffset{true};
    Engine::Vector2 fromToOffset{-1.0f, 1.0f};

    bool IsAnimateOffset() const { return animateOffset.IsEnable(); }
    // No tween (an empty handle) when the offset is not animated.
    Engine::Tweening::Tween CreateTween(Engine::UI::UIGradient& gradient, const Helpers::ChangableFloat& animationTime,
                                        const Helpers::ChangableCurve& animationCurve) const;
  };

  class AngleSettings {
   public:
    std::string rotationLabel = "Rotation";
    Toggle animateRotation{true};
    Engine::Vector2 fromToRotation{-180.0f, 180.0f};
    std::string offsetLabel = "Offset";
    Toggle animateOffset{false};
    Engine::Vector2 fromToOffset{-1.0f, 1.0f};

    bool IsAnimateRotation() const { return animateRotation.IsEnable(); }
    bool IsAnimateOffset() const { return animateOffset.IsEnable(); }
    Engine::Tweening::Tween CreateTween(Engine::UI::UIGradient& gradient, const Helpers::ChangableFloat& animationTime,
                                        const Helpers::ChangableCurve& animationCurve) const;
  };

  class DiagonalSettings {
   public:
    std::string rotationLabel = "Rotation";
    Toggle animateRotation{true};
    Engine::Vector2 fromToRotation{-180.0f, 180.0f};
    std::string verticalOffsetLabel = "Vertical Offset";
    Toggle animateVerticalOffset{false};
    Engine::Vector2 fromToVerticalOffset{-1.0f, 1.0f};
    std::string horizontalOffsetLabel = "Horizontal Offset";
    Toggle animateHorizontalOffset{false};
    Engine::Vector2 fromToHorizontalOffset{-1.0f, 1.0f};

    bool IsAnimateRotation() const { return animateRotation.IsEnable(); }
    bool IsAnimateVerticalOffset() const { return animateVerticalOffset.IsEnable(); }
    bool IsAnimateHorizontalOffset() const { return animateHorizontalOffset.IsEnable(); }
    // The offsets are tweened as working values, written together to the two-component offset on
    // every update; a component not animated is rewritten as it was read.
    Engine::Tweening::Tween CreateTween(Engine::UI::UIGradient& gradient, const Helpers::ChangableFloat& animationTime,
                                        const Helpers::ChangableCurve& animationCurve) const;
  };

  virtual ~LoopGradientPreset() = default;

  Direction direction = Direction::Horizontal;
  // Passed on as it is: negative loops without end.
  int loopCount = -1;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Restart;
  VerticalHorizontalSettings verticalHorizontalSettings;
  AngleSettings angleSettings;
  DiagonalSettings diagonalSettings;
  Helpers::ChangableFloat delayBetweenLoop;

  virtual Engine::Tweening::Tween CreateTween(Engine::UI::UIGradient& gradient, std::function<void()> onAnimationEndCallback);

 private:
  // Which settings the inspector shows.
  bool IsHorizontalOrVerticalDirection() const { return static_cast<int>(direction) < 2; }
  bool IsAndleDirection() const { return direction == Direction::Angle; }
  bool IsDiagonalDirection() const { return direction == Direction::Diagonal; }
};

}  // namespace Features::SimpleAnimation::Presets
