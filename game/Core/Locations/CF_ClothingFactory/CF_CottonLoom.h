#pragma once
// The clothing factory's loom: cotton dropped into its holder goes to the first idle weaving place
// in list order, and the loom shakes with its sound while any place weaves.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom_ProducePlace.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Effects {
class LoopShakeEffect;
}
namespace Core::Interactable {
class MeshHolder;
}

namespace Core::Locations::CF_ClothingFactory {

class CF_CottonLoom : public Engine::Behaviour {
 public:
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using Item = Core::InteractableItems::Items::Item;

  std::vector<Engine::Ptr<CF_CottonLoom_ProducePlace>> places;
  Engine::Ptr<ItemHolder> subjectHolder;
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<Core::Interactable::MeshHolder> shakeMesh;
  std::vector<Engine::Ptr<::Audio::AudioData>> processSFX;

  // Found on shakeMesh when the loom is created.
  Engine::Ptr<Core::Effects::LoopShakeEffect> shakeEffect;
  Engine::Ptr<::Audio::AudioPlayer> processLoop;

  // Starts the first idle place with room when cotton waits; true when it asked one.
  bool SelectNextLoom();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void TrySelectNextLoom();
  void StartShake();
  void StopShake();

  void SubjectHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  void SubjectHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void UpgradableStuff_OnUpgradeStart();
  void ShakeMesh_OnCompleteAnimation();
  void Place_OnItemRemoved();

  // What was subscribed, so OnDestroy removes exactly that.
  Engine::Ptr<ItemHolder> subscribedHolder_;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
  Engine::Ptr<Core::Interactable::MeshHolder> subscribedMesh_;
  std::vector<Engine::Ptr<CF_CottonLoom_ProducePlace>> subscribedPlaces_;
};

}  // namespace Core::Locations::CF_ClothingFactory
