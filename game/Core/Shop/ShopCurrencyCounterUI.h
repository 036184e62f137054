#pragma once
// A balance counter in the shop: a spend shows at once; a gain counts up after a short wait, and
// each flying pack icon that lands punches the counter.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

class CurrencySpreadAnimator;
namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}

namespace Core::Shop {

class ShopCurrencyCounterUI : public Engine::Behaviour {
 public:
  ::Infrastructure::Currencies::CurrencyType currencyType = ::Infrastructure::Currencies::CurrencyType::BlueMoney;
  // The first text below the counter when not set.
  Engine::Ptr<Engine::UI::Text> counterText;
  float delayToUpdate = 1.0f;
  float counterTime = 1.0f;
  Engine::Ptr<CurrencySpreadAnimator> animateItemsHelper;
  Engine::Ptr<Engine::Transform> animatedObject;
  Engine::Vector3 shakeFactor{0.2f, 0.2f, 0.2f};
  float shakeTime = 0.3f;
  Engine::Ptr<Engine::ParticleSystem> collectVfx;

  void SetCounterText(uint64_t amount);
  void UpdateValueOverTime(uint64_t total, uint64_t added);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdded(::Infrastructure::Currencies::CurrencyType type, uint64_t amount, const std::string& place);
  void OnRemoved(::Infrastructure::Currencies::CurrencyType type, uint64_t amount, const std::string& place);
  void OnItemCollected();

  ::Infrastructure::Currencies::CurrencyDataStore* store_ = nullptr;
  Engine::Tweening::Tween count_, punch_;
};

}  // namespace Core::Shop
