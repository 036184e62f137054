#include "game/Core/Shop/ShopAutoScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Core/Shop/ShopItemsBar.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"

namespace Core::Shop {

using ::Core::UI::Providers::ShopUIProvider;
namespace Tw = Engine::Tweening;

ShopAutoScroll::~ShopAutoScroll() {
  if (subscribed_) ShopUIProvider::OnShopCurrencyBarScroll.RemoveAll(this);
  pending_.Kill();
  scroll_.Kill();
  shake_.Kill();
}

void ShopAutoScroll::ManualAwake() {
  bars_.clear();
  for (const auto& bar : currencyItemBars)
    if (bar && !bars_.emplace(bar->CurrencyType(), bar).second)
      Engine::Log::Error("Something went wrong.. Two shop rows of one currency; the first is scrolled to.", this);
  if (ShopUIProvider::ShopCurrencySection != CurrencyType::None) ShopCurrencyBarScroll(ShopUIProvider::ShopCurrencySection);
  if (!subscribed_) ShopUIProvider::OnShopCurrencyBarScroll.Add(this, &ShopAutoScroll::ShopCurrencyBarScroll);
  subscribed_ = true;
}

void ShopAutoScroll::ShopCurrencyBarScroll(CurrencyType type) {
  if (!bars_.contains(type)) return;
  pending_.Kill();
  pending_ = Tw::DOVirtual::DelayedCall(kScrollDelay, [this, type] { ScrollToCurrencyBar(type); }).AddGuard(*this);
}

float ShopAutoScroll::GetMaxScrollPosition() const {
  if (!scrollRect || !scrollRect->content || !scrollRect->viewport) return 0.0f;
  return scrollRect->content->rect().height - scrollRect->viewport->rect().height;
}

float ShopAutoScroll::Clamped(float target) const { return std::clamp(target, 0.0f, std::max(0.0f, GetMaxScrollPosition())); }

void ShopAutoScroll::ScrollToCurrencyBar(CurrencyType type) {
  const auto found = bars_.find(type);
  if (found == bars_.end() || !found->second) return;
  auto* row = dynamic_cast<Engine::UI::RectTransform*>(found->second->transform());
  const float position = row ? row->anchoredPosition().y : 0.0f;
  AnimatedScroll(Clamped(std::fabs(position + offsetFromCenter)), [this, type] { ShakeCurrencyBar(type); });
}

void ShopAutoScroll::AnimatedScroll(float target, std::function<void()> callback) {
  scroll_.Kill();
  if (!scrollRect || !scrollRect->content) {
    if (callback) callback();
    return;
  }
  Engine::Ptr<Engine::UI::RectTransform> content = scrollRect->content;
  const float from = content->anchoredPosition().y;
  const float duration = scrollSpeed > 0.0f ? std::fabs(target - from) / scrollSpeed : 0.0f;
  scroll_ = Tw::DOTween::To([content] { return content ? content->anchoredPosition().y : 0.0f; },
                            [content](const float& y) {
                              if (content) content->SetAnchoredPosition({content->anchoredPosition().x, y});
                            },
                            target, duration)
                .SetEase(scrollCurve)
                .AddGuard(*this)
                .OnComplete([callback = std::move(callback)] {
                  if (callback) callback();
                });
}

void ShopAutoScroll::ScrollImmediately(float target) {
  if (!scrollRect || !scrollRect->content) return;
  auto& content = *scrollRect->content;
  content.SetAnchoredPosition({content.anchoredPosition().x, Clamped(target)});
}

void ShopAutoScroll::ShakeCurrencyBar(CurrencyType type) {
  const auto found = bars_.find(type);
  if (found == bars_.end() || !found->second) return;
  shake_.Complete();
  const auto& preset = currencyBarShakePreset;
  shake_ = Tw::DOPunchScale(*found->second->transform(), preset.strength, preset.duration, preset.vibrato, preset.elasticity)
               .SetEase(preset.easing)
               .AddGuard(*this);
}

void ShopAutoScroll::OnDisable() {
  scroll_.Kill();
  shake_.Complete();
}

}  // namespace Core::Shop
