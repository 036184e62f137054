#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBarLocker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Offers::UI {

using ::Core::Infrastructure::CoroutineRunner;
using MoveType = ::Features::SimpleAnimation::Presets::MovePreset::MoveType;

void SnakeOfferItemsBarLocker::MovePriceUnder(Engine::UI::Button* button) {
  if (priceText && button) priceText->transform()->SetParent(button->transform(), false);
}

void SnakeOfferItemsBarLocker::Lock() {
  MovePriceUnder(lockedButton.get());
  if (lockedButton) lockedButton->gameObject()->SetActive(true);
  if (purchaseButton) purchaseButton->gameObject()->SetActive(false);
}

void SnakeOfferItemsBarLocker::Unlock() {
  MovePriceUnder(purchaseButton.get());
  if (lockedButton) lockedButton->gameObject()->SetActive(false);
  if (purchaseButton) purchaseButton->gameObject()->SetActive(true);
  if (locker) locker->gameObject()->SetActive(false);
  SetFactor(dissolveEndValue);
}

void SnakeOfferItemsBarLocker::UnlockAnimated() {
  MovePriceUnder(purchaseButton.get());
  if (lockedButton) lockedButton->gameObject()->SetActive(false);
  if (purchaseButton) purchaseButton->gameObject()->SetActive(true);
  if (locker) locker->gameObject()->SetActive(true);
  PlayLockAnimation();
  if (purchaseButton) purchaseButton->SetInteractable(false);
  if (dissolveRoutine_.valid()) CoroutineRunner::StopRoutine(dissolveRoutine_);
  dissolveRoutine_ = CoroutineRunner::StartRoutine(Dissolve());
}

Engine::Routine SnakeOfferItemsBarLocker::Dissolve() {
  Engine::Ptr<SnakeOfferItemsBarLocker> self(this);
  SetFactor(dissolveStartValue);
  float t = 0.0f;
  while (t <= dissolveDuration) {
    const float k = dissolveDuration > 0.0f ? std::clamp(t / dissolveDuration, 0.0f, 1.0f) : 1.0f;
    SetFactor(dissolveStartValue + k * (dissolveEndValue - dissolveStartValue));
    co_await Engine::NextFrame{};
    if (!self) co_return;
    t += Engine::Time::deltaTime();
  }
  dissolveRoutine_ = {};
  CompleteUnlock();
}

void SnakeOfferItemsBarLocker::CompleteUnlock() {
  if (purchaseButton) purchaseButton->SetInteractable(true);
  SetFactor(dissolveEndValue);
}

void SnakeOfferItemsBarLocker::SetFactor(float value) {
  if (dissolveEffect) dissolveEffect->SetEffectFactor(value);
}

void SnakeOfferItemsBarLocker::PlayLockAnimation() {
  if (!locker) return;
  Engine::Transform& image = *locker->transform();
  if (!isSaveDefaultPosition) {
    isSaveDefaultPosition = true;
    // The rest position is read off this component's own transform; a world move keeps zero.
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(transform());
    if (lockerMovePreset.moveType == MoveType::Anchored && rect)
      defaultPosition = Engine::Vector3(rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f);
    else if (lockerMovePreset.moveType == MoveType::Local)
      defaultPosition = transform()->localPosition();
  }
  move_.Kill();
  scale_.Kill();
  rotate_.Kill();
  fade_.Kill();
  Engine::Ptr<Engine::UI::Image> lockImage = locker;
  auto hideImage = [lockImage] {
    if (lockImage) lockImage->gameObject()->SetActive(false);
  };
  auto* imageRect = dynamic_cast<Engine::UI::RectTransform*>(&image);
  move_ = imageRect && lockerMovePreset.moveType == MoveType::Anchored
              ? lockerMovePreset.CreateTween(*imageRect, defaultPosition, hideImage)
              : lockerMovePreset.CreateTween(image, defaultPosition, hideImage);
  move_.Play();
  scale_ = Engine::Tweening::DOScale(image, lockerScalePreset.targetScale, lockerScalePreset.animationTime)
               .SetEase(lockerScalePreset.animationCurve.ToEase())
               .SetDelay(lockerScalePreset.delayTime);
  rotate_ = Engine::Tweening::DOLocalRotate(image, lockerRotatePreset.rotation, lockerRotatePreset.duration)
                .SetEase(lockerRotatePreset.easing)
                .SetDelay(lockerRotatePreset.delay);
  fade_ = Engine::UI::DOFade(*locker, lockerFadePreset.targetAlpha, lockerFadePreset.animationTime)
              .SetEase(lockerFadePreset.animationCurve.ToEase())
              .SetDelay(lockerFadePreset.delayTime);
}

void SnakeOfferItemsBarLocker::OnDisable() {
  // A bar hidden mid-dissolve still ends up usable.
  if (!dissolveRoutine_.valid()) return;
  CoroutineRunner::StopRoutine(dissolveRoutine_);
  dissolveRoutine_ = {};
  CompleteUnlock();
}

void SnakeOfferItemsBarLocker::OnDestroy() {
  if (dissolveRoutine_.valid()) CoroutineRunner::StopRoutine(dissolveRoutine_);
  dissolveRoutine_ = {};
  move_.Kill();
  scale_.Kill();
  rotate_.Kill();
  fade_.Kill();
}

}  // namespace Core::Offers::UI
