/*
 * Connects a currency store's gain event to a list of particle effects. The handler is subscribed
 * on enable and removed on disable, so gains made while the object is disabled play nothing and
 * aren't caught up later.
 */
#include "game/Core/UI/Foundation/OnCurrencyAddedVfxPlayer.h"

#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Currencies::CurrencyDataStore;

void OnCurrencyAddedVfxPlayer::OnEnable() {
  // With no store available the component stays idle until the next enable looks it up again.
  currencyDataStore = Engine::Ptr<CurrencyDataStore>(::Infrastructure::Services::Service::Get<CurrencyDataStore>());
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueAdded.Add(this, &OnCurrencyAddedVfxPlayer::CurrencyDataStore_OnCurrencyValueAdded);
}

void OnCurrencyAddedVfxPlayer::OnDisable() {
  if (currencyDataStore)
    currencyDataStore->OnCurrencyValueAdded.Remove(this, &OnCurrencyAddedVfxPlayer::CurrencyDataStore_OnCurrencyValueAdded);
}

void OnCurrencyAddedVfxPlayer::CurrencyDataStore_OnCurrencyValueAdded(::Infrastructure::Currencies::CurrencyType type,
                                                                      uint64_t, const std::string&) {
  if (type != typeFilter) return;
  // Empty slots in the authored list are skipped; the remaining effects still play.
  for (auto& effect : vfx)
    if (effect) effect->Play();
}

}  // namespace Core::UI
