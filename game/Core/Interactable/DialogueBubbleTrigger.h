#pragma once
// Shows a one-time speech bubble over the player the first time it enters an area, and
// remembers that it did, also across restarts.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactions {

class DialogueBubbleTrigger : public Engine::Behaviour {
 public:
  struct SaveData {
    bool isComplete = false;
    ENGINE_JSON_FIELDS(SaveData, isComplete)
  };

  Engine::Ptr<InteractableArea> interactableArea;
  std::string uniqueID;
  std::string phrase;
  SaveData saveData;
  Engine::Ptr<Core::Characters::Player::Hero> player;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void InteractableArea_OnEnterArea(Core::Characters::IInteractableObject* character);
};

}  // namespace Core::Interactions
