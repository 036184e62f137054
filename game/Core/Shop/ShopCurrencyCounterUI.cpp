#include "game/Core/Shop/ShopCurrencyCounterUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/CurrencyReward/CurrencySpreadAnimator.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Shop {

namespace Tw = Engine::Tweening;

void ShopCurrencyCounterUI::OnEnable() {
  if (!counterText) counterText = gameObject()->GetComponentInChildren<Engine::UI::Text>(true);
  store_ = ::Infrastructure::Services::Service::Find<::Infrastructure::Currencies::CurrencyDataStore>();
  if (store_) {
    store_->OnCurrencyValueAdded.Add(this, &ShopCurrencyCounterUI::OnAdded);
    store_->OnCurrencyValueRemoved.Add(this, &ShopCurrencyCounterUI::OnRemoved);
    SetCounterText(store_->GetValue(currencyType));
  }
  if (animateItemsHelper) animateItemsHelper->OnItemCollected.Add(this, &ShopCurrencyCounterUI::OnItemCollected);
}

void ShopCurrencyCounterUI::OnDisable() {
  if (store_ && ::Infrastructure::Services::Service::Find<::Infrastructure::Currencies::CurrencyDataStore>() == store_) {
    store_->OnCurrencyValueAdded.RemoveAll(this);
    store_->OnCurrencyValueRemoved.RemoveAll(this);
  }
  store_ = nullptr;
  if (animateItemsHelper) animateItemsHelper->OnItemCollected.RemoveAll(this);
  count_.Kill();
  punch_.Kill();
}

void ShopCurrencyCounterUI::SetCounterText(uint64_t amount) {
  if (counterText) counterText->SetText(SimpleTypeExtentions::FormatToBigNumber(amount));
}

void ShopCurrencyCounterUI::OnRemoved(::Infrastructure::Currencies::CurrencyType type, uint64_t, const std::string&) {
  if (type != currencyType || !store_) return;
  count_.Kill();
  SetCounterText(store_->GetValue(currencyType));
}

void ShopCurrencyCounterUI::OnAdded(::Infrastructure::Currencies::CurrencyType type, uint64_t amount, const std::string&) {
  if (type != currencyType || !store_) return;
  UpdateValueOverTime(store_->GetValue(currencyType), amount);
}

void ShopCurrencyCounterUI::UpdateValueOverTime(uint64_t total, uint64_t added) {
  // A count still running ends at once on its own end value; the new one counts on from there.
  count_.Complete();
  const uint64_t from = added > total ? 0 : total - added;
  SetCounterText(from);
  Engine::Ptr<ShopCurrencyCounterUI> self(this);
  count_ = Tw::DOVirtual::Float(static_cast<float>(from), static_cast<float>(total), counterTime,
                                [self](float value) {
                                  if (self) self->SetCounterText(static_cast<uint64_t>(std::llround(value)));
                                })
               .SetDelay(delayToUpdate)
               .SetEase(Tw::Ease::Linear)
               .SetUpdate(true)
               .AddGuard(*this)
               .OnComplete([self, total] {
                 if (self) self->SetCounterText(total);
               });
}

void ShopCurrencyCounterUI::OnItemCollected() {
  punch_.Complete();
  if (animatedObject) punch_ = Tw::DOPunchScale(*animatedObject, shakeFactor, shakeTime, 10, 1.0f).AddGuard(*this);
  if (collectVfx) collectVfx->Emit(1);
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::Money_Pickup_1, nullptr);
}

}  // namespace Core::Shop
