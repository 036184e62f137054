#include "game/Core/UI/PiggyBank/PiggyBankBoughtUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::PiggyBank {

using namespace Engine::Tweening;
using ::Infrastructure::Currencies::CurrencyType;

namespace {

void PlayAll(const std::vector<Engine::Ptr<Engine::ParticleSystem>>& effects) {
  for (const auto& effect : effects)
    if (effect) effect->Play();
}

// A balance below the amount it is said to include counts from nothing, never from a wrapped
// unsigned difference.
uint64_t StartBelow(uint64_t balance, uint64_t amount) { return balance > amount ? balance - amount : 0; }

}  // namespace

void PiggyBankBoughtUI::Init() {
  if (clickCatcher && !listening_) {
    clickCatcher->onClick.AddListener(this, &PiggyBankBoughtUI::Tap);
    listening_ = true;
  }
  piggyBankController = ::Infrastructure::Services::Service::Find<::Core::PiggyBank::PiggyBankController>();
  currencyDataStore = ::Infrastructure::Services::Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
}

void PiggyBankBoughtUI::OnDestroy() {
  if (clickCatcher && listening_) clickCatcher->onClick.RemoveListener(this, &PiggyBankBoughtUI::Tap);
  listening_ = false;
}

void PiggyBankBoughtUI::Show() {
  curStage = 0;
  if (piggyImage && !piggyStages.empty()) piggyImage->SetSprite(piggyStages.front().piggySprite);
  if (content) {
    content->gameObject()->SetActive(true);
    content->SetBlocksRaycasts(true);
    Engine::UI::DOFade(*content, 1.0f, 0.3f).OnComplete([group = content] {
      if (group) group->SetInteractable(true);
    });
  }
  if (piggyImage) DOScale(*piggyImage->transform(), 1.1f, 0.3f);
  RestartAutoTap();
  const uint64_t money = currencyDataStore ? currencyDataStore->GetValue(CurrencyType::BlueMoney) : 0;
  const uint64_t gems = currencyDataStore ? currencyDataStore->GetValue(CurrencyType::Gem) : 0;
  const uint64_t target = piggyBankController ? piggyBankController->TargetPiggyBankCapacity() : 0;
  const uint64_t reward = piggyBankController ? piggyBankController->GemReward() : 0;
  if (moneyUI) moneyUI->UpdateCurrencyValueText(money >= target ? money : 0);
  if (gemUI) gemUI->UpdateCurrencyValueText(gems >= reward ? gems : 0);
}

Engine::Routine PiggyBankBoughtUI::AutoTap() {
  co_await Engine::WaitForSeconds{Engine::Random::presentation().Range(1.0f, 1.5f)};
  Tap();
}

void PiggyBankBoughtUI::RestartAutoTap() {
  if (autoTap_.IsRunning()) StopCoroutine(autoTap_);
  autoTap_ = StartCoroutine(AutoTap());
}

void PiggyBankBoughtUI::Tap() {
  if (piggyImage) {
    auto& pig = *piggyImage->transform();
    DOKill(pig, true);
    DOShakePosition(pig, shakeTime, 50.0f, 10, 90.0f, false, true);
    DOShakeRotation(pig, shakeTime, 20.0f, 10, 90.0f, true);
    DOShakeScale(pig, shakeTime, 0.3f, 10, 90.0f, true);
  }
  ::Audio::AudioExtensions::Play(tapSounds);
  if (curStage >= static_cast<int>(piggyStages.size()) - 1) {
    Complete();
    return;
  }
  ++curStage;
  const auto& stage = piggyStages[static_cast<size_t>(curStage)];
  if (piggyImage) piggyImage->SetSprite(stage.piggySprite);
  PlayAll(stage.playParticleSystem);
  RestartAutoTap();
}

void PiggyBankBoughtUI::Complete() {
  if (autoTap_.IsRunning()) StopCoroutine(autoTap_);
  if (clickCatcher) clickCatcher->gameObject()->SetActive(false);
  if (piggyImage) DOKill(*piggyImage->transform(), true);
  PlayAll(finalParticles);
  DOVirtual::DelayedCall(1.2f, [pig = piggyImage] {
    if (pig) pig->gameObject()->SetActive(false);
  }, true).AddGuard(*this);
  ::Audio::AudioExtensions::Play(breaksSounds);
  const uint64_t money = currencyDataStore ? currencyDataStore->GetValue(CurrencyType::BlueMoney) : 0;
  const uint64_t gems = currencyDataStore ? currencyDataStore->GetValue(CurrencyType::Gem) : 0;
  const uint64_t target = piggyBankController ? piggyBankController->TargetPiggyBankCapacity() : 0;
  const uint64_t reward = piggyBankController ? piggyBankController->GemReward() : 0;
  StartCoroutine(CountRoutine(moneyUI, StartBelow(money, target), money, waitAfterFinal * 0.5f));
  StartCoroutine(CountRoutine(gemUI, StartBelow(gems, reward), gems, waitAfterFinal * 0.5f));
  DOVirtual::DelayedCall(waitAfterFinal * 0.25f, [this] { ::Audio::AudioExtensions::Play(successSounds); }, true).AddGuard(*this);
  DOVirtual::DelayedCall(waitAfterFinal * 0.5f, [this] { ::Audio::AudioExtensions::Play(collectSounds); }, true).AddGuard(*this);
  DOVirtual::DelayedCall(waitAfterFinal, [this] { Hide(); }, true).AddGuard(*this);
}

Engine::Routine PiggyBankBoughtUI::CountRoutine(Engine::Ptr<::Core::UI::PiggyBank_CurrencyUI> counter, uint64_t start, uint64_t end,
                                                float duration) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    const float value = static_cast<float>(start) + (static_cast<float>(end) - static_cast<float>(start)) * t;
    if (counter) counter->UpdateCurrencyValueText(static_cast<uint64_t>(std::max(0.0f, std::round(value))));
    co_await Engine::NextFrame{};
    elapsed += Engine::Time::deltaTime();
  }
  if (counter) counter->UpdateCurrencyValueText(end);
}

void PiggyBankBoughtUI::Hide() {
  OnHideStart.Invoke();
  if (content) {
    content->SetInteractable(false);
    Engine::UI::DOFade(*content, 0.0f, 0.3f).OnComplete([group = content, pig = piggyImage, catcher = clickCatcher] {
      if (group) {
        group->gameObject()->SetActive(false);
        group->SetBlocksRaycasts(false);
      }
      if (pig) {
        pig->transform()->SetLocalScale(Engine::Vector3(0.0f));
        pig->gameObject()->SetActive(true);
      }
      if (catcher) catcher->gameObject()->SetActive(true);
    });
  }
  curStage = 0;
}

}  // namespace Core::UI::PiggyBank
