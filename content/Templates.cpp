#include "content/Templates.h"

#include <string>

#include "content/Content.h"
#include "content/PlayerContent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ComponentRegistry/PlayerComponentRegister.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/InteractableItems/Tools/CharacterTransferableHelper.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/InteractableItems/ItemHolderStackAnimatorHelper.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/InteractableItems/StackAnimator.h"
#include "game/Core/InteractableItems/Tools/CharacterToolController.h"
#include "game/Core/Interactions/CameraTarget.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Stars/PlayerLevelController.h"

namespace Content {

void RegisterTemplates() {
  Engine::Assets::AssetRegistry::RegisterTemplate(kPlayerTemplate, [](Engine::GameObject& root) {
    root.SetName("Player");
    root.SetTag("Player");
    // Level controller and the body first, so the hero finds them when it wakes.
    root.AddComponent<Core::Stars::PlayerLevelController>();
    // ---- The player's legs, body, rig, effects and head-up widgets (content/PlayerContent.cpp).
    BuildPlayerParts(root);
    // ----
    auto hero = root.AddComponent<Core::Characters::Player::Hero>();
    hero->playerStatsReference = Engine::Assets::AssetReference(kPlayerStats);
    // The registrar names the hero and the trigger capsule that touches areas.
    auto registrar = root.AddComponent<Core::ComponentRegistry::PlayerComponentRegister>();
    registrar->player = hero;
    registrar->collider = root.transform()->Find("Interactor")->gameObject()->GetComponent<Engine::CapsuleCollider>();
    // The carried stack: the player's default three carry slots, piled up in front of the chest.
    auto stack = Engine::GameObject::Create("ItemsHolder");
    stack->transform()->SetParent(root.transform(), false);
    stack->transform()->SetLocalPosition(Engine::Vector3(0.0f, 1.0f, 0.5f));
    auto holder = stack->AddComponent<Core::Characters::CharacterItemHolder>();
    // The pile sways: each cell trails the walk, the top ones most, and springs back after the
    // hero's own move of the frame; the gaps follow the carried items' heights once one lands.
    auto sway = stack->AddComponent<Core::InteractableItems::StackAnimator>();
    sway->updateType = 1;
    sway->stackCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    sway->minMaxStackCurve = Engine::Vector2(0.0f, 0.8f);
    sway->boneMoveSpeed = 3.0f;
    sway->lengthMulCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f);
    for (int i = 0; i < 3; ++i) {
      auto cell = Engine::GameObject::Create("ItemSlot_" + std::to_string(i));
      cell->transform()->SetParent(stack->transform(), false);
      cell->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.3f * static_cast<float>(i), 0.0f));
      holder->slots.push_back(cell->AddComponent<Core::InteractableItems::ItemSlot>());
      sway->stackChain.emplace_back(cell->transform());
    }
    stack->AddComponent<Core::InteractableItems::ItemHolderStackAnimatorHelper>()->starckAnimator = sway;
    root.GetComponent<Core::InteractableItems::Tools::CharacterToolController>()->characterItemsHolder = holder;
    root.AddComponent<Core::InteractableItems::Tools::CharacterTransferableHelper>()->characterItemsHolder = holder;
  });
  Engine::Template::Register(kCameraTargetTemplate, [](Engine::GameObject& root) {
    root.SetName("CameraTarget");
    root.AddComponent<Core::Interactions::CameraTarget>();
  });
}

}  // namespace Content
