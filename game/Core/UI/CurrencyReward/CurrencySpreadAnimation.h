#pragma once
// The gem offer window's purchase effect: its icons shrink where the spread put them.
#include <vector>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/UI/CurrencyReward/CurrencySpreadEffect.h"

class CurrencySpreadAnimation : public CurrencySpreadEffect {
 public:
  Engine::Ptr<Engine::Transform> shakeContent;
  std::vector<Engine::Ptr<::Audio::AudioData>> spreadSounds;

 protected:
  Engine::Transform* PunchedContent() const override { return shakeContent.get(); }
  void BeforeDissolve() override;
  void AppendFlight(Engine::Tweening::Sequence& flight, Engine::Transform& icon, float duration) override;
};
