#pragma once
// What most game tests start a run with: a fresh locator with the global data, the balances and
// the game clock registered, as a run whose previous one ended `offlineSeconds` earlier. The clock
// reads the saved time at once; the network is reachable afterwards as asked.
#include <memory>
#include <string>

#include "engine/data/PreferenceStore.h"
#include "engine/net/Http.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/OrvantaManager.h"
#include "test_support/WorldFixture.h"

namespace TestSupport {

struct RunServices {
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  std::unique_ptr<Infrastructure::Services::GlobalData> globalData;
  std::unique_ptr<Infrastructure::Currencies::CurrencyDataStore> currency;
  std::unique_ptr<Infrastructure::Services::UserTimeTracker> tracker;

  template <class Store>
  void Start(Store& store, double offlineSeconds, bool online) {
    store.SetString("user_time_tracker",
                    R"({"DateTimeTicks":)" +
                        std::to_string(kTestStartUtcTicks - static_cast<int64_t>(offlineSeconds * Engine::kTicksPerSecond)) + "}");
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
    OrvantaSpace::OrvantaManager::initialized = true;
    globalData = std::make_unique<Infrastructure::Services::GlobalData>();
    currency = std::make_unique<Infrastructure::Currencies::CurrencyDataStore>();
    tracker = std::make_unique<Infrastructure::Services::UserTimeTracker>();
    locator->Register(globalData.get());
    locator->Register(currency.get());
    locator->Register(tracker.get());
    Engine::Net::Network::SetReachability(online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : Engine::Net::NetworkReachability::NotReachable);
  }
};

}  // namespace TestSupport
