#pragma once
// The celebration of a reward card: the particle effects set up for the kind of item the card
// shows, with objects switched off and on while they play.
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/UI/Items/IConsumableItemHelper.h"

namespace Core::UI::ConsumableItems {

class ConsumableItemView;

class ConsumableItemParticleHelper : public Engine::Behaviour, public IConsumableItemHelper {
 public:
  struct HelperData {
    // The exact kind of item (a derived kind does not match its base).
    std::type_index consumableItemType = typeid(void);
    std::vector<Engine::Ptr<Engine::ParticleSystem>> particleSystems;
  };

  std::vector<HelperData> particleSettings;
  std::vector<Engine::Ptr<Engine::GameObject>> enabledObjects;
  std::vector<Engine::Ptr<Engine::GameObject>> disabledObjects;
  Engine::Ptr<ConsumableItemView> consumableItemView;

  void Enable() override;
  void Disable() override;

 private:
  const HelperData* Find();
};

}  // namespace Core::UI::ConsumableItems
