#include "game/SdkExtensions/ModuleRewardPayment.h"

#include <cstdint>

#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace SdkExtensions {

Engine::Routine PayGemsWhenReady(int reward, const char* source) {
  using Infrastructure::Currencies::CurrencyDataStore;
  while (!Infrastructure::Services::Service::Has<CurrencyDataStore>()) co_await Engine::WaitForSeconds{1.0f};
  // A remote reward below zero pays nothing rather than wrapping round to a huge amount.
  if (reward <= 0) co_return;
  Infrastructure::Services::Service::Get<CurrencyDataStore>()->Add(Infrastructure::Currencies::CurrencyType::Gem,
                                                                    static_cast<uint64_t>(reward), source);
}

}  // namespace SdkExtensions
