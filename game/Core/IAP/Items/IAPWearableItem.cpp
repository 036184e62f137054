#include "game/Core/IAP/Items/IAPWearableItem.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::IAP {

using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

GlobalData* IAPWearableItem::SavedLooks() {
  if (Service::Has<GlobalData>()) return Service::Get<GlobalData>();
  Engine::Log::Error("<color=red>Something went wrong.. GlobalData is not registered; the purchased look is not recorded.</color>");
  return nullptr;
}

void IAPWearableItem::PlayEquipFeedback() const {
  if (!Service::Has<GameFactory>()) return;
  auto player = Service::Get<GameFactory>()->Player();
  if (!player) return;
  if (equipVfx) {
    // Built without a pose of ours, so it keeps the rotation it was authored with.
    if (auto vfx = Engine::Instantiate(equipVfx)) {
      vfx->transform()->SetPosition(player->transform()->position());
      // A purchase is shown once: the effect goes after one cycle, when its last particles have lived out.
      if (auto particles = vfx->GetComponent<Engine::ParticleSystem>()) {
        const auto& main = particles->main;
        Engine::Object::Destroy(vfx.get(), main.startDelay + main.duration + main.startLifetime);
      }
    }
  }
  if (auto* animator = player->AnimatorController()) animator->PlaySpinAnimation();
}

}  // namespace Core::IAP
