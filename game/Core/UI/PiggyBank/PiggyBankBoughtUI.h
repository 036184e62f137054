#pragma once
// After a full bank is bought: a pig the player taps open stage by stage (tapped for them after
// 1 to 1.5 s without a tap), then the money and gem counters count up to the new balances and the
// overlay fades out. The start of its hide tells the window to close.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioData.h"

namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine::UI
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Core::PiggyBank {
class PiggyBankController;
}
namespace Core::UI {
class PiggyBank_CurrencyUI;
}

namespace Core::UI::PiggyBank {

class PiggyBankBoughtUI : public Engine::Behaviour {
 public:
  struct PiggyStage {
    std::shared_ptr<const Engine::Rendering::Sprite> piggySprite;
    std::vector<Engine::Ptr<Engine::ParticleSystem>> playParticleSystem;
  };

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Image> piggyImage;
  Engine::Ptr<Engine::UI::Button> clickCatcher;
  std::vector<PiggyStage> piggyStages;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> finalParticles;
  float waitAfterFinal = 2.0f;
  float shakeTime = 0.5f;
  Engine::Ptr<::Core::UI::PiggyBank_CurrencyUI> moneyUI;
  Engine::Ptr<::Core::UI::PiggyBank_CurrencyUI> gemUI;
  std::vector<Engine::Ptr<::Audio::AudioData>> tapSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> breaksSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> successSounds;
  std::vector<Engine::Ptr<::Audio::AudioData>> collectSounds;

  int curStage = 0;
  Engine::Event<> OnHideStart;

  void Init();
  void Show();
  void Hide();
  void Tap();

  // From start to end over the duration, one value a frame; the start first, the end exactly last.
  static Engine::Routine CountRoutine(Engine::Ptr<::Core::UI::PiggyBank_CurrencyUI> counter, uint64_t start, uint64_t end,
                                      float duration);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine AutoTap();
  void RestartAutoTap();
  void Complete();

  Engine::RoutineHandle autoTap_;
  // Weak: the bank may go before its windows at the end of a run.
  Engine::Ptr<::Core::PiggyBank::PiggyBankController> piggyBankController;
  ::Infrastructure::Currencies::CurrencyDataStore* currencyDataStore = nullptr;
  bool listening_ = false;
};

}  // namespace Core::UI::PiggyBank
