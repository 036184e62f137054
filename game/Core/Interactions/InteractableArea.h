#pragma once
// A floor zone that admits characters by a character-type mask and tells its listeners when an
// admitted character has arrived (at once, once it stands still, or each time it comes to rest)
// and when it has left. It also plays its ring's scale animations and can be shown, hidden and
// switched on and off while the game runs.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IMovableObject.h"
#include "game/Core/Interactions/DoScalePreset.h"
#include "game/Core/Interactions/IDetectable.h"

namespace Core::Interactions {

class InteractableArea : public Engine::Behaviour, public IDetectable {
 public:
  using Character = Core::Characters::IInteractableObject;
  using CharacterType = Core::Characters::CharacterType;

  enum class InteractionType {
    InteractWhenStopped = 0,
    InteractWhenTriggered = 1,
    InteractWhileStay = 2,
  };

  Engine::Event<Character*> OnEnterArea;
  Engine::Event<Character*> OnExitArea;
  Engine::Event<Character*> OnAnyCharacterTriggerEnter;
  Engine::Event<Character*> OnAnyCharacterTriggerExit;
  Engine::Event<Character*> OnCertainCharacterTriggerEnter;
  Engine::Event<Character*> OnCertainCharacterTriggerExit;

  InteractionType interactionType = InteractionType::InteractWhenStopped;
  CharacterType interactableCharacters = CharacterType::None;
  bool disableGraphics = false;
  Engine::Ptr<Engine::Transform> gfx;
  DoScalePreset<Engine::Tweening::Ease> showScalePreset{Engine::Vector3(1.0f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> hideScalePreset{Engine::Vector3(0.0f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> enterScalePreset{Engine::Vector3(0.1f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> stayScalePreset{Engine::Vector3(0.05f), false, 0.25f};
  DoScalePreset<Engine::Tweening::Ease> exitScalePreset{Engine::Vector3(0.0f), false, 0.25f};
  // Scene hooks, raised on admitted entry and exit.
  Engine::Event<> onEnterTrigger;
  Engine::Event<> onExitTrigger;

  // Interface operations.
  void StopInteract(Character* character) override;
  bool IsInteractionEnabled() const override { return isInteractionEnabled; }
  void SetIsInteractionEnabled(bool value) override;
  void Interact(Character* character) override;

  virtual void Show();
  virtual void Hide();
  virtual void HideImmediately();
  void HideGraphics();
  void DisableGraphics();
  void StopAllInteractions();
  // Switches the area object off and on, so physics reports every character standing in it again.
  void InteractWithTriggeredCharacters();

  // Whether the character's type has no bit outside the mask.
  static bool IsAdmitted(CharacterType type, CharacterType mask);

  bool IsCharactersInside() const { return !charactersInside.empty(); }
  const std::vector<Engine::Ptr<Character>>& CharactersInside() const { return charactersInside; }
  const std::vector<Engine::Ptr<Character>>& TriggeredCharacters() const { return triggeredCharacters; }
  bool IsEnabled() const { return isActiveAndEnabled(); }
  Engine::Vector3 StartScale() const { return startScale; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void StartInteraction(Character* character);
  virtual void BreakInteraction(Character* character);
  virtual void PlayEnterAnimation();
  virtual void PlayStayAnimation();
  virtual void PlayExitAnimation();

  Engine::Tweening::Tween scaleTween;
  Engine::Tweening::Tween gfxScaleTween;
  Engine::Vector3 startScale{1.0f};
  bool isInteractionEnabled = true;
  bool isStartScaleSaved = false;

 private:
  struct WaitEntry {
    Engine::RoutineHandle routine;
    // Cleared when the presence is broken, so a routine still on its way out does nothing more.
    std::shared_ptr<bool> live;
  };

  void SaveStartScale();
  bool IsInside(const Character* character) const;
  void KillGfxTween(bool complete);
  Engine::Routine WaitForStop(Engine::Ptr<Character> character, std::shared_ptr<bool> live, bool whileStay);

  std::unordered_map<const Character*, WaitEntry> coroutinesTable;
  std::vector<Engine::Ptr<Character>> charactersInside;
  std::vector<Engine::Ptr<Character>> triggeredCharacters;
};

}  // namespace Core::Interactions
