#pragma once
// The character selection screen: shown when the start-up asks for a character, it stores the
// chosen name and hero and hands control back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/InputField.h"
#include "game/Core/Characters/PersonType.h"

namespace Core::UI {

class CharacterSelectionUI : public Engine::Behaviour {
 public:
  static constexpr float kShowDelay = 0.6f;

  Engine::Ptr<Engine::GameObject> content;
  Engine::Ptr<Engine::UI::InputField> nameInput;
  Engine::Ptr<Engine::GameObject> warning;
  PersonType selectedPerson = PersonType::Male;

  // Male or Female.
  void SelectPerson(PersonType person) { selectedPerson = person; }
  // A blank name shows the warning and changes nothing.
  void Apply();

  void Awake() override;
  void OnDestroy() override;

 private:
  void UIEventsProvider_OnCharacterSelectionStart(std::function<void()> onComplete);
  Engine::Routine ShowAfterDelay();

  std::function<void()> onComplete_;
  Engine::SubscriptionId subscription_ = 0;
};

}  // namespace Core::UI
