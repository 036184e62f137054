#pragma once
// The choice window's card layout and the sequence after a choice: the other cards gather into
// the chosen one, it moves to the centre, the stat's readout counts up from its old value to the
// new one and holds. A tap speeds up the steps running at that moment three times; every new step
// starts at normal speed again.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"

namespace Core::UI {

class LevelUpModifierUI;
class LevelUpSelectBar;

class LevelUpSelectAnimation : public Engine::Behaviour {
 public:
  using StatBase = ::Core::StatsSystem::Stats::StatBase;

  Engine::Ptr<Engine::Transform> leftBarExtremePoint;
  Engine::Ptr<Engine::Transform> rightBarExtremePoint;
  Engine::Ptr<Engine::UI::RectTransform> characterPanel;
  Engine::Ptr<Engine::Transform> characterPanelTargetPos;
  Engine::Ptr<Engine::UI::Text> levelUpText;
  Engine::Ptr<Engine::UI::CanvasGroup> selectedModifierAnimationTextCanvasGroup;
  Engine::Ptr<Engine::UI::Text> selectedModifierAnimationText;
  Engine::Ptr<Engine::UI::Image> selectedModifierAnimationIcon;
  Engine::Color upPercentColor{0.3f, 1.0f, 0.3f, 1.0f};
  Engine::Ptr<Engine::Transform> centerSelectBarAnimatePos;
  Engine::Ptr<Engine::UI::CanvasGroup> barBg;
  Engine::Ptr<Engine::UI::Button> skipClickCather;
  std::vector<Engine::Ptr<Engine::UI::Image>> assistantImages;
  std::vector<Engine::Ptr<::Audio::AudioData>> moveToSounds, moveToCenterSounds, collectSounds, textScaleSounds;

  static constexpr float skipSpeedModifier = 3.0f;
  static constexpr float moveToCenterTime = 0.5f;

  std::vector<Engine::Vector3> oneBarPoints, twoBarPoints, threeBarPoints;
  std::vector<std::pair<Engine::Ptr<Engine::UI::Image>, Engine::Vector3>> assistantImagesStartScale;
  Engine::Ptr<LevelUpModifierUI> levelUpModifierUI;
  Engine::Ptr<LevelUpSelectBar> bar;
  float particleTimeScale = 1.0f;
  std::function<float()> particleTimeScaleFunc = [] { return 1.0f; };
  Engine::Vector3 startCharacterPanelAnchoredPos{0.0f};

  void Init(LevelUpModifierUI* owner);
  void ResetPositions();
  Engine::RoutineHandle StartAnimation(LevelUpSelectBar* chosen);
  void ResetAnimation();
  float GetParticleTimeScale() const { return particleTimeScale; }

  // The readout of a stat: its visible value (times 100 for a percent stat), its text format and
  // its number format.
  static float GetModifierVisibleStatValue(const StatBase& stat);
  static std::string GetModifierStatFormat(const StatBase& stat);
  static std::string GetModifierStatValueFormat(const StatBase& stat);
  static std::string Readout(const StatBase& format, float number);

 private:
  Engine::Routine Sequence();
  // Plays the step and lets a tap speed it up; `withParticles` speeds the collect animation too.
  void TapToSpeed(Engine::Tweening::Sequence& step, bool withParticles = false);
  void ClearTaps();
  // The sequence's steps, in their order.
  Engine::Routine MoveOtherBarToSelected();
  void ShowModifierText(const StatBase& before);
  void MoveCharacterPanel();
  void ShowAssistants(const StatBase& before);
  Engine::Tweening::Sequence MoveSelectedBarToCenter();
  Engine::Routine ModifierTextAnimation(const StatBase& before, const StatBase& live);
  Engine::Routine FinalAnimation();
};

}  // namespace Core::UI
