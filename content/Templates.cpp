#include "content/Templates.h"

#include "content/Content.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Core/Characters/Hero.h"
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
  });
  Engine::Template::Register(kCameraTargetTemplate, [](Engine::GameObject& root) {
    root.SetName("CameraTarget");
    root.AddComponent<Core::Interactions::CameraTarget>();
  });
}

}  // namespace Content
