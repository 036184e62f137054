#include "game/Core/UI/PiggyBank/PiggyBankUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/dotnet/Format.h"
#include "engine/render/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/PiggyBank/PiggyBankController.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Helpers/Timer/TimerWithUI.h"

namespace Core::UI::PiggyBank {

using namespace Engine::Tweening;
using Engine::Vector3;

namespace {

constexpr float kPigLift = 2000.0f;

void SetAlpha(Engine::UI::Graphic& graphic, float alpha) {
  auto color = graphic.color();
  color.a = alpha;
  graphic.SetColor(color);
}

float CartHiddenHeight() { return 2.0f * static_cast<float>(Engine::Screen::height()); }

}  // namespace

uint64_t PiggyBankUIAnimation::Current() const { return piggyBankController ? piggyBankController->CurrentPiggyBankCapacity() : 0; }
uint64_t PiggyBankUIAnimation::Target() const { return piggyBankController ? piggyBankController->TargetPiggyBankCapacity() : 0; }

float PiggyBankUIAnimation::Fill(uint64_t current, uint64_t target) {
  if (target == 0) return 0.0f;
  return static_cast<float>(static_cast<long double>(current) / static_cast<long double>(target));
}

void PiggyBankUIAnimation::Init(::Core::PiggyBank::PiggyBankController* controller) {
  piggyBankController = controller;
  if (pigImage) pigStartLocalPos = pigImage->transform()->localPosition();
  if (timerPanel) timerPanel->SetLocalScale(Vector3(0.0f, 1.0f, 1.0f));
  for (auto& coin : moneyPile)
    if (coin) coin->SetLocalScale(Vector3(0.0f));
  for (auto& shadow : shadows)
    if (shadow) Engine::UI::DOFade(*shadow, 0.0f, 0.0001f);
  if (cartBG) {
    auto position = cartBG->position();
    position.y = CartHiddenHeight();
    cartBG->SetPosition(position);
  }
  if (pigImage) pigImage->transform()->SetLocalPosition(pigStartLocalPos + Vector3(0.0f, kPigLift, 0.0f));
  if (progressBarCounter) SetAlpha(*progressBarCounter, 0.0f);
  if (progressBarMaxCounter) SetAlpha(*progressBarMaxCounter, 0.0f);
}

Engine::RoutineHandle PiggyBankUIAnimation::ShowAnimation() { return StartCoroutine(ShowSequence()); }
Engine::RoutineHandle PiggyBankUIAnimation::HideAnimation(std::function<void()> callback) {
  return StartCoroutine(HideSequence(std::move(callback)));
}
Engine::RoutineHandle PiggyBankUIAnimation::ShowOnFull(bool withShowAnimation) { return StartCoroutine(FullSequence(withShowAnimation)); }
Engine::RoutineHandle PiggyBankUIAnimation::OnBoughtedAnimation() { return StartCoroutine(BoughtSequence()); }
Engine::RoutineHandle PiggyBankUIAnimation::ShowGetAndNotCompletedAnimation() { return StartCoroutine(NotCompletedSequence()); }

Engine::Routine PiggyBankUIAnimation::ShowSequence() {
  const uint64_t gems = piggyBankController ? piggyBankController->GemReward() : 0;
  if (gemCountText) gemCountText->SetText(Engine::Format(gemCountTextFormat, SimpleTypeExtentions::FormatToBigNumber(gems)));
  if (goldPigRays) goldPigRays->SetActive(false);
  if (goldPigImage) goldPigImage->SetEffectFactor(0.0f);
  if (pigImage) pigImage->gameObject()->SetActive(true);
  if (content) {
    content->gameObject()->SetActive(true);
    content->SetInteractable(false);
    content->SetBlocksRaycasts(true);
  }
  const float coins = static_cast<float>(moneyPile.size());
  for (size_t i = 0; i < moneyPile.size(); ++i)
    if (moneyPile[i]) DOScale(*moneyPile[i], 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(static_cast<float>(i) / coins);
  if (cartBG) Engine::UI::DOAnchorPos(*cartBG, Engine::Vector2(0.0f, 0.0f), cartFallTime).SetEase(Ease::OutBack, 1.0f);
  co_await Engine::WaitForSeconds{cartFallTime};
  if (pigImage) DOLocalMove(*pigImage->transform(), pigStartLocalPos, pigFallTime).SetEase(Ease::OutBack, 1.0f);
  co_await Engine::WaitForSeconds{0.35f};
  ::Audio::AudioExtensions::Play(pigFallSounds);
  if (pigImage) DOPunchScale(*pigImage->transform(), Vector3(0.0f, -0.2f, 0.0f), 0.5f, 3, 0.1f);
  if (cartBG) DOPunchPosition(*cartBG, Vector3(0.0f, -10.0f, 0.0f), 0.5f, 3, 0.1f);
  for (auto& part : fallPunchTransforms)
    if (part.rectTransform) DOPunchPosition(*part.rectTransform, part.force, part.time, 3, 0.1f).SetEase(Ease::OutBounce);
  StartCoroutine(ProgressSequence());
  for (auto& shadow : shadows)
    if (shadow) Engine::UI::DOFade(*shadow, 1.0f, 3.0f);
  if (content) content->SetInteractable(true);
  if (piggyBankController && piggyBankController->IsGenerated() && piggyBankController->IsCompleted())
    co_await StartCoroutine(FullSequence(false));
}

Engine::Routine PiggyBankUIAnimation::ProgressSequence() {
  UpdateProgressText();
  if (progressBarCounter) Engine::UI::DOFade(*progressBarCounter, 1.0f, 0.5f);
  if (progressBarMaxCounter) Engine::UI::DOFade(*progressBarMaxCounter, 1.0f, 0.5f);
  co_await UpdateProgressBars();
}

Engine::Routine PiggyBankUIAnimation::FullSequence(bool withShowAnimation) {
  if (content) {
    content->SetInteractable(false);
    content->SetBlocksRaycasts(true);
  }
  if (withShowAnimation) co_await StartCoroutine(ShowSequence());
  if (goldPigRays) goldPigRays->SetActive(true);
  ::Audio::AudioExtensions::Play(changeToGoldSounds);
  if (goldPigImage) ::Extensions::DOPlay(*goldPigImage, 1.0f, 1.0f);
  if (timerPanel) DOScale(*timerPanel, 1.0f, 0.5f).SetEase(Ease::OutBack, 2.0f);
  const float left = piggyBankController ? piggyBankController->PiggyBankBuyLeftTime_seconds() : 0.0f;
  for (auto& timer : timerWithUI)
    if (timer) timer->Init(left, nullptr);
  if (content) content->SetInteractable(true);
}

Engine::Routine PiggyBankUIAnimation::NotCompletedSequence() {
  isCanChangeProgressBarText = false;
  if (progressBarCounter) progressBarCounter->SetText(kNotCollectedText);
  if (progressBarRed) DOTween::Kill(static_cast<Engine::UI::Graphic*>(progressBarRed.get()), true);
  if (progressBarPanel) DOKill(*progressBarPanel, true);
  if (progressBarRed) Engine::UI::DOFade(*progressBarRed, 1.0f, 0.3f).SetLoops(3, LoopType::Yoyo);
  if (progressBarPanel) DOScale(*progressBarPanel, 1.1f, 0.3f).SetLoops(3, LoopType::Yoyo);
  if (progressBarRed) Engine::UI::DOFade(*progressBarRed, 0.0f, 0.3f).SetDelay(0.9f);
  if (progressBarPanel) DOScale(*progressBarPanel, 1.0f, 0.3f).SetDelay(0.9f);
  co_await Engine::WaitForSeconds{0.9f};
  isCanChangeProgressBarText = true;
  UpdateProgressText();
}

void PiggyBankUIAnimation::SlideCartUp() {
  if (cartBG) Engine::UI::DOAnchorPos(*cartBG, Engine::Vector2(cartBG->anchoredPosition().x, CartHiddenHeight()), cartFallTime)
                  .SetEase(Ease::InBack, 1.0f);
}

Engine::Routine PiggyBankUIAnimation::HideSequence(std::function<void()> callback) {
  if (content) content->SetInteractable(false);
  SlideCartUp();
  co_await Engine::WaitForSeconds{cartFallTime};
  if (pigImage) pigImage->transform()->SetLocalPosition(pigImage->transform()->localPosition() + Vector3(0.0f, kPigLift, 0.0f));
  for (auto* counter : {progressBarCounter.get(), progressBarMaxCounter.get()}) {
    if (!counter) continue;
    DOTween::Kill(static_cast<Engine::UI::Graphic*>(counter), true);
    SetAlpha(*counter, 0.0f);
  }
  for (auto& coin : moneyPile) {
    if (!coin) continue;
    DOKill(*coin, true);
    coin->SetLocalScale(Vector3(0.0f));
  }
  for (auto& shadow : shadows) {
    if (!shadow) continue;
    DOTween::Kill(static_cast<Engine::UI::Graphic*>(shadow.get()), true);
    Engine::UI::DOFade(*shadow, 0.0f, 0.0001f);
  }
  if (content) {
    content->gameObject()->SetActive(false);
    content->SetBlocksRaycasts(false);
  }
  if (callback) callback();
}

Engine::Routine PiggyBankUIAnimation::BoughtSequence() {
  SlideCartUp();
  if (goldPigImage) ::Extensions::DOPlay(*goldPigImage, 0.0f, cartFallTime);
  co_await Engine::WaitForSeconds{cartFallTime};
}

void PiggyBankUIAnimation::HideTimerPanel() {
  if (timerPanel) timerPanel->SetLocalScale(Vector3(0.0f));
}

void PiggyBankUIAnimation::OnHideAll(std::function<void()> callback) {
  HideTimerPanel();
  if (callback) callback();
}

void PiggyBankUIAnimation::OnCollected(uint64_t) {
  UpdateProgressText();
  UpdateProgressBars();
}

void PiggyBankUIAnimation::UpdateProgressText() {
  if (progressBarMaxCounter)
    progressBarMaxCounter->SetText(Engine::Format(progressBarMaxCounterFormat, SimpleTypeExtentions::FormatToBigNumber(Target())));
  if (isCanChangeProgressBarText && progressBarCounter)
    progressBarCounter->SetText(Engine::Format(progressBarCounterFormat, SimpleTypeExtentions::FormatToBigNumber(Current())));
}

Engine::WaitForSeconds PiggyBankUIAnimation::UpdateProgressBars() {
  if (progressBarFill) Engine::UI::DOFillAmount(*progressBarFill, Fill(Current(), Target()), kBarTime);
  return Engine::WaitForSeconds{kBarTime};
}

}  // namespace Core::UI::PiggyBank
