#pragma once
// The character selection screen of its own location: the player picks the male or the female
// hero (each with a preview that moves in and shines), may type a name, and confirms. The name and
// the hero are saved, the continuation the state handed over is called and the choice reported.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Characters/PersonType.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::UI {

class CharacterSelectionUI : public Engine::Behaviour {
 public:
  static constexpr float kShowDelay = 0.6f;
  static constexpr float kFirstSelectDelay = 1.0f;
  static constexpr float kWarningTime = 1.5f;

  // A hero's preview: its shown and hidden poses (world position and local scale) and its effects.
  struct CharacterBar {
    Engine::Ptr<Engine::Transform> bar;
    Engine::Ptr<Engine::Transform> showPlacement;
    Engine::Ptr<Engine::Transform> hidePlacement;
    std::vector<Engine::Ptr<Engine::ParticleSystem>> selectParticles;
    Engine::Ptr<Engine::UI::UIShiny> shinyEffect;
  };

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::InputField> inputField;
  CharacterBar maleHeroBar;
  CharacterBar femaleHeroBar;
  Engine::Ptr<Engine::GameObject> noNameWarning;
  std::vector<Engine::Ptr<Engine::UI::Button>> maleHeroButtons;
  std::vector<Engine::Ptr<Engine::UI::Button>> femaleHeroButtons;
  Engine::Ptr<Engine::UI::Button> applyButton;
  float showTime = 0.4f;
  Engine::Tweening::Ease showCurve = Engine::Tweening::Ease::OutBack;
  float hideTime = 0.3f;
  Engine::Tweening::Ease hideCurve = Engine::Tweening::Ease::InQuad;
  Engine::Ptr<Engine::UI::RectTransform> inputFieldUpPlacement;
  std::string defaultName = "Dude";

  void OnMaleHeroButtonPressed();
  void OnFemaleButtonPressed();
  void OnApplyButtonPressed();
  void OnInputFieldSelected(const std::string& text);
  void OnInputFieldDeselected(const std::string& text);
  void SelectMaleBar();
  void SelectFemaleBar();
  void SelectBar(CharacterBar& bar);

  // The preview chosen now (the male one until the player picks).
  const CharacterBar* CurrentSelectedBar() const { return currentSelectedBar; }
  bool IsRandomNameApplied() const { return isRandomNameApplied; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct BarMotion {
    Engine::Tweening::Tween move;
    Engine::Tweening::Tween scale;
  };
  void OnCharacterSelectionStart(std::function<void()> onHeroSelected);
  void SwitchButtons();
  void SelectHero(CharacterBar& chosen, CharacterBar& other);
  void MoveBar(CharacterBar& bar, const Engine::Ptr<Engine::Transform>& placement, float time, Engine::Tweening::Ease ease);
  BarMotion& MotionOf(const CharacterBar& bar) { return &bar == &maleHeroBar ? maleMotion_ : femaleMotion_; }
  static void Select(CharacterBar& bar);
  static void Deselect(CharacterBar& bar);
  void MoveField(const Engine::Vector2& to, std::function<void()> onArrived);
  Engine::Routine ShowAfterDelay();
  Engine::Routine SelectMaleAfterDelay();

  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
  Engine::Vector2 inputFieldStartAnchorPosition;
  std::function<void()> onHeroSelectedCallback;
  CharacterBar* currentSelectedBar = nullptr;
  bool isRandomNameApplied = true;
  bool isWarningDisplayed = false;
  BarMotion maleMotion_, femaleMotion_;
  Engine::Tweening::Tween fieldMove_, fieldShake_, warningEnd_;
  Engine::SubscriptionId startSubscription_ = 0;
};

}  // namespace Core::UI
