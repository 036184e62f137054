// The headless game runner: boots the real game (first scene → "Boot" → loading → game loop in the
// saved location), saving into the player's data folder, and runs it for a number of game seconds,
// as fast as the machine allows or in real time. A later run continues from the save.
#include <sys/resource.h>

#include <csignal>
#include <ctime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/options/RunnerOptions.h"
#include "app/runner/FrameTimes.h"
#include "app/runner/RunnerClock.h"
#include "content/Content.h"
#include "content/Offers.h"
#include "content/LoopbackPublisher.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/InAppStore.h"
#include "engine/devices/PublisherPlugin.h"
#include "engine/dotnet/DateTime.h"
#include "engine/dotnet/Format.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/net/Http.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/UI/Currency/CurrencyUI.h"
#include "game/Core/UI/UIProvider/CurrencyUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoadingState.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"
#include "sdk/Orvanta.h"

namespace {

namespace Svc = Infrastructure::Services;
namespace Cur = Infrastructure::Currencies;
namespace States = Infrastructure::GameStates;

// CPU seconds this process has spent so far.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int64_t WallClockUtcTicks() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return Engine::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

const char* StateName(const States::GameStateMachine* machine) {
  if (!machine || !machine->CurrentState()) return "none";
  if (machine->IsIn<States::GameLoadingState>()) return "GameLoadingState";
  if (machine->IsIn<States::GameLoopState>()) return "GameLoopState";
  return "GameCharacterSelectionState";
}

std::string LocationName(LocationKey key) {
  switch (key) {
    case LocationKey::CT_City: return "CT_City";
    case LocationKey::Character_Selection: return "Character_Selection";
    case LocationKey::None: return "None";
    default: return std::to_string(static_cast<int>(key));
  }
}

class Reporter {
 public:
  explicit Reporter(Engine::World& world) : world_(world) {}

  void Frame() {
    double t = world_.time().time;
    if (!loader_) loader_ = Engine::FindObjectOfType<Infrastructure::GameLoader>();
    // The name is a function of the machine and its current state: looked up when either changes.
    const States::GameStateMachine* machine = loader_ ? loader_->StateMachine() : nullptr;
    const States::IExitableState* current = machine ? machine->CurrentState() : nullptr;
    if (!stateRead_ || machine != lastMachine_ || current != lastCurrent_) {
      stateRead_ = true;
      lastMachine_ = machine;
      lastCurrent_ = current;
      const char* state = StateName(machine);
      if (state != lastState_) {
        lastState_ = state;
        std::printf("[%8.2f s] state: %s\n", t, state);
      }
    }
    HookServices(t);
    if (t >= nextStatus_) {
      nextStatus_ = t + statusEvery;
      Status("status");
    }
  }

  void Status(const char* label) {
    std::string balance = "-";
    if (Svc::Service::Has<Cur::CurrencyDataStore>())
      balance = std::to_string(Svc::Service::Get<Cur::CurrencyDataStore>()->GetValue(Cur::CurrencyType::BlueMoney));
    std::string clock = "-";
    if (Svc::Service::Has<Svc::UserTimeTracker>()) {
      auto* tracker = Svc::Service::Get<Svc::UserTimeTracker>();
      if (tracker->IsInitialized().first) clock = tracker->CurrentDateTime().ToString("yyyy-MM-dd HH:mm:ss") + " UTC";
    }
    std::printf("[%8.2f s] %s: money %s, game clock %s, frames %lld, HUD money %s gems %s\n", world_.time().time, label,
                balance.c_str(), clock.c_str(), static_cast<long long>(world_.time().frameCount), Shown(true).c_str(),
                Shown(false).c_str());
  }

  double statusEvery = 10.0;

  // Whether a location load ran in the frame just run (its start, its end, or frames between),
  // and forgets it for the next frame.
  bool TakeLoadSeen() {
    const bool seen = loadSeen_ || loading_;
    loadSeen_ = false;
    return seen;
  }
  // No location is in yet: the game is still booting.
  bool booting() const { return !located_; }
  // The location loading or, between loads, loaded.
  std::string where() const { return ToString(where_); }

 private:
  // What a HUD counter displays, "-" while it does not exist.
  static std::string Shown(bool money) {
    auto* provider = Core::UI::Providers::CurrencyUIProvider::Instance;
    if (!provider) return "-";
    const auto& bar = money ? provider->spawnedMoneyBar : provider->spawnedGemBar;
    return bar && bar->valueText ? bar->valueText->text() : std::string("-");
  }

  void HookServices(double t) {
    (void)t;
    if (!sceneLoaderHooked_ && Svc::Service::Has<Svc::SceneLoader>()) {
      sceneLoaderHooked_ = true;
      auto* loader = Svc::Service::Get<Svc::SceneLoader>();
      loader->OnLocationLoadStart.Add([this](LocationKey key) {
        loading_ = loadSeen_ = true;
        where_ = key;
        std::printf("[%8.2f s] loading location %s\n", world_.time().time, LocationName(key).c_str());
      });
      loader->OnLocationLoadEnd.Add([this](LocationKey key) {
        loading_ = false;
        loadSeen_ = located_ = true;
        where_ = key;
        std::printf("[%8.2f s] location %s loaded\n", world_.time().time, LocationName(key).c_str());
        Status("in location");
      });
    }
    if (!currencyHooked_ && Svc::Service::Has<Cur::CurrencyDataStore>()) {
      currencyHooked_ = true;
      Svc::Service::Get<Cur::CurrencyDataStore>()->OnCurrencyValueChanged.Add(
          [this](Cur::CurrencyType type, uint64_t value, const std::string& place) {
            std::printf("[%8.2f s] balance %d -> %llu (%s)\n", world_.time().time, static_cast<int>(type),
                        static_cast<unsigned long long>(value), place.c_str());
          });
    }
    if (!clockReported_ && Svc::Service::Has<Svc::UserTimeTracker>()) {
      auto* tracker = Svc::Service::Get<Svc::UserTimeTracker>();
      if (tracker->IsInitialized().first) {
        clockReported_ = true;
        std::printf("[%8.2f s] game clock started at %s UTC; away since the last save: %s s\n", world_.time().time,
                    tracker->CurrentDateTime().ToString("yyyy-MM-dd HH:mm:ss").c_str(),
                    Engine::Text::ToString(tracker->OfflineTime().TotalSeconds(), "0").c_str());
      }
    }
    if (!factoryHooked_ && Svc::Service::Has<Svc::GameFactory>()) {
      factoryHooked_ = true;
      Svc::Service::Get<Svc::GameFactory>()->OnPlayerCreated.Add([this](Engine::Ptr<Core::Characters::Player::Hero>) {
        std::printf("[%8.2f s] player created\n", world_.time().time);
      });
    }
  }

  Engine::World& world_;
  Engine::Ptr<Infrastructure::GameLoader> loader_;
  std::string lastState_;
  bool stateRead_ = false;
  const States::GameStateMachine* lastMachine_ = nullptr;
  const States::IExitableState* lastCurrent_ = nullptr;
  double nextStatus_ = 0.0;
  bool sceneLoaderHooked_ = false, currencyHooked_ = false, factoryHooked_ = false, clockReported_ = false;
  bool loading_ = false, loadSeen_ = false, located_ = false;
  LocationKey where_ = LocationKey::None;
};

// Whole navigation meshes voxelised so far in the world.
int MeshBuilds(const Engine::World& world) {
  const auto* nav = world.FindSystem<Engine::NavigationSystem>();
  return nav ? nav->stats().meshBuilds : 0;
}

// The kill test's purchase lane: KILLTEST_PURCHASE_WRITE=N ends the process as a kill would, just
// before the N-th write from the store's answer to its confirmation: the store's writes (the key
// of its payment records at the first purchase of a data folder, its record of the purchase, then
// of the confirmation) and the preference store's writes while a purchase is unconfirmed. A run
// that makes fewer such writes says how many at its end.
int purchaseWrites = 0;
void InstallPurchaseKill() {
  const char* at = std::getenv("KILLTEST_PURCHASE_WRITE");
  const int target = at ? std::atoi(at) : 0;
  if (target < 1) return;
  auto count = [target] {
    if (++purchaseWrites < target) return;
    std::printf("kill test: killed before purchase write %d\n", purchaseWrites);
    std::fflush(stdout);
    std::raise(SIGKILL);
  };
  Engine::SqlitePreferenceStore::SetBeforeWriteForTests([count] {
    if (!Engine::Devices::InAppStore::PendingPurchases().empty()) count();
  });
  Engine::Devices::InAppStore::SetBeforeAccountWriteForTests(count);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help") {
      std::fputs(App::RunnerUsage(), stdout);
      return 0;
    }
  // Lines in the order they happen, interleaved with the engine's log on stderr.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  App::RunnerOptions options;
  std::string error;
  if (!App::ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "runner: %s\n", error.c_str());
    std::fputs(App::RunnerUsage(), stderr);
    return 2;
  }
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
  if (!options.dataDir.empty()) Engine::Files::SetPersistentDataPath(options.dataDir);
  Engine::Net::Network::SetReachability(options.online ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork
                                                       : Engine::Net::NetworkReachability::NotReachable);
  std::printf("data folder: %s\n", Engine::Files::PersistentDataPath().c_str());
  using Engine::Devices::NativeAnswer;
  using Engine::Devices::PublisherPlugin;
  PublisherPlugin::SetAnswer("ShowGoogleCMPPopup", options.consent == "never" ? NativeAnswer::Never()
                                                   : options.consentDelay > 0.0 ? NativeAnswer::After(options.consentDelay)
                                                                                : NativeAnswer::Succeed());
  if (!options.advertisingId.empty()) PublisherPlugin::settings().advertisingId = options.advertisingId;
  // The store sells the content's listing; what the account owns is kept in the data folder.
  Engine::Devices::InAppStore::SetListing(Content::StoreListing());
  Engine::Devices::InAppStore::UseAccountFile(Engine::Files::Combine(Engine::Files::PersistentDataPath(), "store_account.json"));
  Engine::Devices::InAppStore::SetAnswer(Engine::Devices::InAppStore::kPurchase, options.store);
  InstallPurchaseKill();
  if (options.language)
    Engine::Devices::DeviceInfo::facts().systemLanguage =
        static_cast<Engine::Devices::SystemLanguage>(static_cast<int>(*options.language));

  int exitCode = 0;
  {
    Engine::WorldSettings settings;
    settings.utcStartTicks = App::RunnerStartTicks(WallClockUtcTicks());
    Engine::World world(settings);
    // What the native plugin receives: name and context (the record never holds the token).
    Orvanta::OnEventSent().Add([&world](const std::string& name, const std::string& context) {
      std::printf("[%8.2f s] native event: %s %s\n", world.time().time, name.c_str(), context.c_str());
    });
    Content::LoopbackPublisher publisher;
    if (options.online) {
      if (!publisher.Start(world)) return 1;
      std::printf("publisher served at %s\n", publisher.server().BaseUrl().c_str());
    }
    Reporter reporter(world);
    reporter.statusEvery = options.statusEvery;
    std::printf("running %.1f game seconds %s\n", options.seconds, options.realtime ? "in real time" : "as fast as possible");

    std::unique_ptr<App::Autopilot> autopilot;
    if (options.autopilot) {
      App::Autopilot::Settings pilotSettings;
      pilotSettings.statusEvery = options.statusEvery;
      pilotSettings.watchAdverts = options.watchAdverts;
      pilotSettings.buyOffers = options.buyOffers;
      autopilot = std::make_unique<App::Autopilot>(world, pilotSettings);
      autopilot->print = [&world](const std::string& line) {
        std::printf("[%8.2f s] autopilot: %s\n", world.time().time, line.c_str());
      };
      std::printf("autopilot on\n");
    }

    try {
      Content::LaunchApplication();
      auto start = std::chrono::steady_clock::now();
      const double runCpuStart = ProcessCpuSeconds();
      double autopilotCpu = 0.0;
      App::FrameTimes frameTimes;
      while (world.time().unscaledTime < options.seconds) {
        const int builds = MeshBuilds(world);
        const auto frameStart = std::chrono::steady_clock::now();
        world.Step();
        const double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
        const bool booting = reporter.booting();
        reporter.Frame();
        App::FrameWork work;
        work.boot = booting;
        work.load = reporter.TakeLoadSeen();
        work.meshBuild = MeshBuilds(world) != builds;
        frameTimes.Record(frameMs, world.time().time, reporter.where(), work);
        if (autopilot) {
          // Timed on the monotonic clock: cheap enough for every frame, and a CPU-bound run's
          // wall time is its CPU time.
          const auto before = std::chrono::steady_clock::now();
          autopilot->Frame();
          autopilotCpu += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        }
        if (options.realtime) {
          auto due = start + std::chrono::duration<double>(world.time().unscaledTime);
          std::this_thread::sleep_until(due);
        } else if (options.online && Engine::Net::HttpClient::Instance().InFlightCount() > 0) {
          // A request takes real time: while one is on its way, frames pass at the clock's pace, as
          // on a phone, instead of racing through the game's waits for it. A frame waits no longer
          // than its answer takes to come in.
          const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(world.time().unscaledDeltaTime);
          while (Engine::Net::HttpClient::Instance().InFlightCount() > 0 && std::chrono::steady_clock::now() < due)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
      }
      reporter.Status("end");
      if (autopilot) {
        std::printf("[%8.2f s] autopilot: end: %s\n", world.time().time, autopilot->StatusLine().c_str());
        const double runCpu = ProcessCpuSeconds() - runCpuStart;
        std::printf("[%8.2f s] autopilot: cpu %.2f s of the run's %.2f s (%.1f%%)\n", world.time().time, autopilotCpu, runCpu,
                    runCpu > 0.0 ? 100.0 * autopilotCpu / runCpu : 0.0);
        std::printf("[%8.2f s] autopilot: businesses: %s\n", world.time().time, autopilot->BusinessesLine().c_str());
      }
      std::printf("[%8.2f s] %s\n", world.time().time, App::FrameTimes::Line("longest frame", frameTimes.longest()).c_str());
      std::printf("[%8.2f s] %s\n", world.time().time,
                  App::FrameTimes::Line("longest frame outside loads", frameTimes.longestOutsideLoads()).c_str());
    } catch (const std::exception& ex) {
      std::fprintf(stderr, "runner: %s\n", ex.what());
      exitCode = 1;
    }
    autopilot.reset();
    Engine::PlayerPrefs::SetString(App::kRunnerClockKey, std::to_string(world.clock().UtcNowTicks()));
    world.Quit();
  }
  Engine::PlayerPrefs::Save();
  Engine::PlayerPrefs::Reset();
  if (std::getenv("KILLTEST_PURCHASE_WRITE")) std::printf("kill test: %d purchase writes\n", purchaseWrites);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
  std::printf("saved; bye\n");
  return exitCode;
}
