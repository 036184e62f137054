#pragma once
// The level-up choice window: the new level, the hero's portrait and one card per offered bonus.
// Taking a card applies its bonus at once (so it holds whatever happens to the window), then the
// window plays the stat's rise, asks its provider to hide it and offers the level-up interstitial.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/LevelUp/LevelUpSelectBar.h"
#include "game/Core/UI/UIProvider/IUIElement.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::StatsSystem::LevelModifiers {
class LevelModifierBase;
}

namespace Core::UI {

class LevelUpSelectAnimation;

class LevelUpModifierUI : public Engine::Behaviour,
                          public Providers::IUIElement,
                          public ::Infrastructure::IManualAwakeOwner {
 public:
  using LevelModifierBase = ::Core::StatsSystem::LevelModifiers::LevelModifierBase;
  using StatBase = ::Core::StatsSystem::Stats::StatBase;
  using Bound = std::vector<std::pair<Engine::Ptr<LevelUpSelectBar>, LevelModifierBase*>>;

  static constexpr float kFadeInTime = 0.5f;
  static constexpr float kHideTime = 0.5f;
  static constexpr float kFirstCardAt = 0.4f;
  static constexpr float kCardInterval = 0.3f;
  static inline const char* const kInterstitialPlace = "int_level_up";

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> levelText;
  Engine::Ptr<Engine::UI::Image> characterImage;
  std::vector<Engine::Ptr<::Audio::AudioData>> showSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> showCardSounds;
  // Bonus i goes to card i; the rewarded card comes last, as the rewarded bonus does.
  std::vector<Engine::Ptr<LevelUpSelectBar>> modifierSelectBars;
  std::map<PersonType, std::shared_ptr<const Engine::UI::Sprite>> charactersSpriteMap;
  Foundation::UIConfig config;

  static inline Engine::Event<> OnHided;

  ~LevelUpModifierUI() override;

  void ManualAwake() override;
  void Init(int level, std::vector<LevelModifierBase*> levelModifiers);
  // Ends when the cards have been revealed.
  Engine::Completion Show();
  // Ends with the fade; `animationEndCallback` runs then.
  Engine::Completion Hide(std::function<void()> animationEndCallback = {});
  void Interrupted() { Hide(); }
  void Item_OnGetButtonClickAction(LevelUpSelectBar* bar);
  // Shown and not closing.
  bool IsShowed() const;

  int Level() const { return level_; }
  const std::vector<Engine::Ptr<LevelUpSelectBar>>& ModifierSelectBars() const { return modifierSelectBars; }
  const StatBase* SelectedStatCopy() const { return selectedStatCopy.get(); }
  const Bound& LevelModifiers() const { return levelModifiers; }
  Engine::UI::CanvasGroup* Content() const { return content.get(); }
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const { return config; }
  LevelUpSelectAnimation* SelectAnimation() const { return levelUpSelectAnimation.get(); }

 private:
  void GetButtonClicked(LevelUpSelectBar* bar);
  void Shake(bool rewarded);
  Engine::Routine RevealRoutine();
  static Engine::Routine WindowRoutine(Engine::Ptr<LevelUpModifierUI> self, Engine::Ptr<LevelUpSelectAnimation> animation,
                                       Engine::RoutineHandle sequence);

  Bound levelModifiers;
  std::unique_ptr<StatBase> selectedStatCopy;
  Engine::Ptr<LevelUpSelectAnimation> levelUpSelectAnimation;
  int level_ = 0;
  bool hiding_ = false;
  bool taken_ = false;
  bool awake_ = false;
  Engine::Tweening::Tween fade_, hideCall_;
  std::vector<std::function<void()>> hideCallbacks_;
};

}  // namespace Core::UI
