/*
 * Listens to the currency store only while enabled and plays a scale punch when the gained type
 * matches the filter. Before each new punch, and on disable, the running one is completed, so the
 * object returns to its settled scale first.
 */
#include "game/Core/UI/Foundation/OnCurrencyAddedPunchScaleAnim.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Currencies::CurrencyDataStore;

void OnCurrencyAddedPunchScaleAnim::OnEnable() {
  // The store is looked up at each enable and may be missing; then nothing is subscribed.
  currencyDataStore = Engine::Ptr<CurrencyDataStore>(::Infrastructure::Services::Service::Get<CurrencyDataStore>());
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueAdded.Add(this, &OnCurrencyAddedPunchScaleAnim::CurrencyDataStore_OnCurrencyValueAdded);
}

void OnCurrencyAddedPunchScaleAnim::OnDisable() {
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueAdded.Remove(this, &OnCurrencyAddedPunchScaleAnim::CurrencyDataStore_OnCurrencyValueAdded);
  // Passing true completes the tween before killing it. A plain kill would leave the object at
  // whatever scale the punch had reached.
  if (shakeObject) Engine::Tweening::DOTween::Kill(shakeObject.get(), true);
}

void OnCurrencyAddedPunchScaleAnim::CurrencyDataStore_OnCurrencyValueAdded(::Infrastructure::Currencies::CurrencyType type,
                                                                           uint64_t, const std::string&) {
  // The amount and place don't matter here; a gain of the filtered type punches with the same
  // preset strength whatever its size.
  if (type != typeFilter || !shakeObject) return;
  // A new gain restarts the punch from the settled scale rather than stacking on a running one.
  Engine::Tweening::DOTween::Kill(shakeObject.get(), true);
  const auto& preset = doShakePreset;
  // The punch is relative to the current scale, which is why the kill above has to come first.
  Engine::Tweening::DOPunchScale(*shakeObject, preset.strength, preset.duration, preset.vibrato, preset.elasticity)
      .SetLoops(loopCount, Engine::Tweening::LoopType::Restart)
      .SetDelay(preset.delay)
      .SetUpdate(false)
      .SetEase(preset.easing);
}

}  // namespace Core::UI
