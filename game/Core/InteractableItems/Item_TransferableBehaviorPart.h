#pragma once
// The look of an item flying between holders: a scale pulse at the start and at the landing, a
// trail while it flies, an idle effect while it rests, and a sound at each end.
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/InteractableItems/ITransferableBehavior.h"
#include "game/Core/InteractableItems/TransformPreset.h"

namespace Core::InteractableItems::Items {

class Item_TransferableBehaviorPart : public Engine::Behaviour, public ITransferableBehavior {
 public:
  Engine::Vector3 pickupScale{1.0f};
  float pickupTime = 0.2f;
  // Applied to the tween from the current scale to `pickupScale`; one that rises and falls back
  // makes a pulse.
  Engine::AnimationCurve pickupCurve;
  Engine::Ptr<Engine::ParticleSystem> trailVfx;
  Engine::Ptr<Engine::ParticleSystem> idleVfx;
  std::vector<::Audio::AudioKey> pickupSounds;
  std::vector<::Audio::AudioKey> collectSounds;
  TransformPreset startTransformPreset;
  ItemTransferData itemTransferData;

  Engine::Event<ITransferableBehavior*, ItemTransferData>& OnTransferStartEvent() override { return onTransferStart_; }
  Engine::Event<ITransferableBehavior*, ItemTransferData>& OnTransferEndEvent() override { return onTransferEnd_; }
  void Init() override;
  void OnTransferStart(const ItemTransferData& data) override;
  void OnTransferEnd() override;

 protected:
  void PlayPickupScale();

 private:

  Engine::Event<ITransferableBehavior*, ItemTransferData> onTransferStart_;
  Engine::Event<ITransferableBehavior*, ItemTransferData> onTransferEnd_;
};

}  // namespace Core::InteractableItems::Items
