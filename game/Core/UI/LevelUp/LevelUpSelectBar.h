#pragma once
// A card of the level-up choice window: one offered bonus with its icon and text, the button that
// takes it, its fly-in and, once chosen, its collect animation. The card never applies the bonus;
// it reports the press and the window does the rest.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Core/UI/LevelUp/LevelUpSelectBarAnimationBase.h"

namespace Core::UI {

class LevelUpSelectBar : public Engine::Behaviour {
 public:
  using StatsType = ::Core::StatsSystem::Stats::StatsType;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::GameObject> disolveBG;
  Engine::Ptr<Engine::UI::Image> modifierIcon;
  Engine::Ptr<Engine::UI::Text> modifierText;
  Engine::Ptr<Engine::UI::Button> getButton;
  Engine::Ptr<Engine::Transform> showAnimationPosition;
  std::vector<Engine::Ptr<::Audio::AudioData>> getSounds;
  std::map<StatsType, Engine::Ptr<LevelUpSelectBarAnimationBase>> animations;

  Engine::Ptr<Engine::UI::RectTransform> contentRectTransform;
  Engine::Vector3 contentAnchoredDefaultPosition{0.0f};
  Engine::Ptr<LevelUpSelectBarAnimationBase> collectAnimation;
  Engine::Tweening::Tween noRVButtonShakeTween;
  Engine::Event<LevelUpSelectBar*> OnGetButtonClickAction;

  static constexpr float kLandingAt = 0.35f;
  static constexpr float kShowTime = 0.5f;

  float CollectAnimationTime() const { return collectAnimation ? collectAnimation->AnimationTime() : 0.0f; }
  float WaitAfterStartOtherAnimation() const { return collectAnimation ? collectAnimation->WaitAfterStartOtherAnimation() : 0.0f; }
  float MoveParticleEndOffset() const { return collectAnimation ? collectAnimation->MoveParticleEndOffset() : 0.0f; }

  virtual void Init();
  virtual void Redraw(std::shared_ptr<const Engine::UI::Sprite> icon, const std::string& description, StatsType statsType);
  // Flies the card in from its start point; `onLanded` hears whether it is the rewarded card.
  virtual Engine::RoutineHandle ShowAnimation(std::function<void(bool)> onLanded);
  void Hide();
  void HideImmediately();
  Engine::RoutineHandle CollectAnimation(std::function<float()> timeScale);
  void ResetCollectAnimation();
  void SetItneractable(bool interactable);
  void InvokeOnGetButtonClickAction(LevelUpSelectBar* bar) { OnGetButtonClickAction.Invoke(bar); }

 protected:
  virtual void OnGetButtonClick();
  virtual bool IsRewarded() const { return false; }
  void PlayGetSounds();
  void OnDestroy() override;

 private:
  Engine::Routine ShowRoutine(std::function<void(bool)> onLanded);
  Engine::Routine CollectRoutine(std::function<float()> timeScale);
};

}  // namespace Core::UI
