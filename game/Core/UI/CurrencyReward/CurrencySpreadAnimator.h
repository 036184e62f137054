#pragma once
// The shop's currency purchase effect: its icons fly to the shop's currency counter, which reacts
// to each arrival through OnItemCollected.
#include <vector>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/CurrencyReward/CurrencySpreadEffect.h"

class CurrencySpreadAnimator : public CurrencySpreadEffect {
 public:
  // Read when each icon starts its flight.
  Engine::Ptr<Engine::Transform> targetPoint;
  Engine::Ptr<Engine::Transform> shopContent;
  Ease moveEasy = Ease::InOutCubic;
  std::vector<Engine::Ptr<::Audio::AudioData>> dissolveSfx;
  std::vector<Engine::Ptr<::Audio::AudioData>> spreadSfx;
  std::vector<Engine::Ptr<::Audio::AudioData>> collectSfx;

 protected:
  Engine::Transform* PunchedContent() const override { return shopContent.get(); }
  void OnEffectStart() override;
  void AfterDissolve() override;
  void AppendFlight(Engine::Tweening::Sequence& flight, Engine::Transform& icon, float duration) override;
  void OnIconCollected() override;
};
