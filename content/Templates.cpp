#include "content/Templates.h"

#include <string>

#include "content/Content.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/Hero.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Stars/PlayerLevelController.h"

namespace Content {

void RegisterTemplates() {
  Engine::Assets::AssetRegistry::RegisterTemplate(kPlayerTemplate, [](Engine::GameObject& root) {
    root.SetName("Player");
    root.SetTag("Player");
    // Level controller and interactor first, so the hero finds them when it wakes. The capsule is
    // the interactor's trigger, standing on the ground.
    root.AddComponent<Core::Stars::PlayerLevelController>();
    root.AddComponent<Engine::CapsuleCollider>()->SetCenter(Engine::Vector3(0.0f, 1.0f, 0.0f));
    root.AddComponent<Core::Interactions::Interactor>();
    auto hero = root.AddComponent<Core::Characters::Hero>();
    hero->statsReference = Engine::Assets::AssetReference(kPlayerStats);
    auto model = Engine::GameObject::Create("Model");
    model->transform()->SetParent(root.transform(), false);
    // The carried stack: the player's default three carry slots, piled up in front of the chest.
    auto stack = Engine::GameObject::Create("ItemsHolder");
    stack->transform()->SetParent(root.transform(), false);
    stack->transform()->SetLocalPosition(Engine::Vector3(0.0f, 1.0f, 0.5f));
    auto holder = stack->AddComponent<Core::Characters::CharacterItemHolder>();
    for (int i = 0; i < 3; ++i) {
      auto cell = Engine::GameObject::Create("ItemSlot_" + std::to_string(i));
      cell->transform()->SetParent(stack->transform(), false);
      cell->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.3f * static_cast<float>(i), 0.0f));
      holder->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
    }
  });
  Engine::Template::Register(kCameraTargetTemplate, [](Engine::GameObject& root) {
    root.SetName("CameraTarget");
    root.AddComponent<Core::Interactions::CameraTarget>();
  });
}

}  // namespace Content
