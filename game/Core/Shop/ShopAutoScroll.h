#pragma once
// Brings a currency's row of the shop into view and punches it, when the shop was opened for that
// currency or a feature asks for it while the shop is open.
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/Currency/CurrencyType.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Core::Shop {

class Currency_ShopItemBar;

class ShopAutoScroll : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  using CurrencyType = ::Infrastructure::Currencies::CurrencyType;
  static constexpr float kScrollDelay = 0.2f;

  struct ShakePreset {
    Engine::Vector3 strength{0.1f, 0.1f, 0.1f};
    float duration = 0.5f;
    float delay = 0.0f;
    int vibrato = 10;
    float elasticity = 1.0f;
    float timeout = 0.0f;
    Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutQuad;
  };

  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  float offsetFromCenter = 800.0f;
  // Layout units per second.
  float scrollSpeed = 1500.0f;
  Engine::Tweening::Ease scrollCurve = Engine::Tweening::Ease::InOutBack;
  std::vector<Engine::Ptr<Currency_ShopItemBar>> currencyItemBars;
  ShakePreset currencyBarShakePreset;
  float startScrollPosition = 0.0f;

  ~ShopAutoScroll() override;
  void ManualAwake() override;
  void ShopCurrencyBarScroll(CurrencyType type);
  void ScrollToCurrencyBar(CurrencyType type);
  void AnimatedScroll(float target, std::function<void()> callback);
  void ScrollImmediately(float target);
  void ResetScrollPosition() { ScrollImmediately(startScrollPosition); }
  void ShakeCurrencyBar(CurrencyType type);
  float GetMaxScrollPosition() const;

 protected:
  void OnDisable() override;

 private:
  float Clamped(float target) const;

  std::unordered_map<CurrencyType, Engine::Ptr<Currency_ShopItemBar>> bars_;
  Engine::Tweening::Tween scroll_, shake_, pending_;
  bool subscribed_ = false;
};

}  // namespace Core::Shop
