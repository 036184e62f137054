#include "content/Templates.h"

#include "content/Content.h"
#include "engine/assets/AssetRegistry.h"
#include "game/Core/Characters/Hero.h"
#include "game/Core/Interactions/CameraTarget.h"

namespace Content {

void RegisterTemplates() {
  Engine::Assets::AssetRegistry::RegisterTemplate(kPlayerTemplate, [](Engine::GameObject& root) {
    root.SetName("Player");
    root.SetTag("Player");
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
