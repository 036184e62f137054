// Frame cost of the city: the real content booted to the street, N customers of the street's
// template walking its navigation mesh back and forth between two blocks of slots at either end,
// while the hero, steered by the stick, carries hot dogs from a self-filling shelf through its
// output provider to a counter's input provider and back. BM_CityCustomers/N reports the time of one
// 60 Hz frame; the hero's trips and the customers' arrivals per simulated minute are reported beside
// it, so a run in which the hero or the crowd stalled shows.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Customers.h"
#include "content/Items.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/IDespawnableBehavior.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "sdk/Orvanta.h"
#include "test_support/PlayerStick.h"
#include "test_support/SceneBuilders.h"
#include "test_support/ShopBuilders.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::Characters::Actors::Actor;
using Core::Interactions::ActorSlot;
using Engine::Vector3;

class City {
  // First, so the world goes before its folder.
  Bench::DataFolder data_{"bench_city"};

 public:
  explicit City(int customerCount) {
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::WorldSettings settings;
    settings.frameStep = 1.0 / 60.0;
    settings.seed = 18;
    world = std::make_unique<Engine::World>(settings);
    booted = Bench::BootTo(*world, LocationKey::CT_City, hero);
    if (!booted) return;
    BuildStand();
    BuildWalkers(customerCount);
    stick = std::make_unique<Engine::InputInjector>(*world);
  }
  ~City() {
    stick.reset();
    world.reset();
  }

  // One frame: the player's stick first, then the world.
  void Frame() {
    Steer();
    world->AdvanceFrames(1);
  }
  // The counter is emptied between frames, as its customers would.
  void ClearCounter() {
    if (!counterItems->IsFull()) return;
    std::vector<Engine::Ptr<Core::InteractableItems::Items::Item>> items;
    for (const auto& slot : counterItems->slots)
      if (slot->item) items.push_back(slot->item);
    for (auto& item : items) {
      counterItems->RemoveItem(item.get());
      Engine::Ptr<Core::InteractableItems::IDespawnableBehavior> despawnable;
      if (item->TryGetInteractableItemsBehavior(despawnable)) despawnable->Despawn();
    }
  }

  bool booted = false;
  int trips = 0;
  // Customers that reached the slot at the end they walked to.
  int64_t arrivals = 0;
  std::unique_ptr<Engine::World> world;
  Engine::Ptr<Core::Characters::Player::Hero> hero;

 private:
  void BuildStand() {
    ItemData& hotDog = Content::HotDogItemData();
    shelf = TestSupport::BuildShelf("Shelf", hotDog, 4, Vector3(-3.5f, 0, 0), Vector3(1.5f, 0, 0), 0.3f);
    counterItems = TestSupport::BuildItemHolder("Counter", 6, nullptr, Vector3(0.0f),
                                                [](int i) { return Vector3(0.3f * static_cast<float>(i), 1.0f, 0); });
    counterItems->transform()->SetPosition(Vector3(3.5f, 0, 0));
    counterIn = TestSupport::BuildItemProvider(*counterItems, Core::InteractableItems::ProviderType::Input,
                                               Vector3(-1.5f, 0, 0), Vector3(2.0f, 2.0f, 1.5f));
  }
  // Customer i walks between slot i of the near block and slot i of the far block.
  void BuildWalkers(int count) {
    auto block = [&](float z0, float dz, const std::string& name) {
      std::vector<Engine::Ptr<ActorSlot>> slots;
      for (int i = 0; i < count; ++i) {
        auto go = Engine::GameObject::Create(name + std::to_string(i));
        go->transform()->SetPosition(Vector3(-4.0f + 0.8f * static_cast<float>(i % 11), 0, z0 + dz * static_cast<float>(i / 11)));
        slots.push_back(go->AddComponent<ActorSlot>());
      }
      return slots;
    };
    near_ = block(-8.0f, -0.8f, "Near");
    far_ = block(8.0f, 0.8f, "Far");
    for (int i = 0; i < count; ++i) {
      auto actor = Engine::Pool::Spawn<Actor>(Content::CustomerTemplate(), near_[i]->transform()->position(),
                                              Engine::Quat::identity);
      actor->Init();
      near_[i]->OnActorEnter.Add([this, i](Actor* a) {
        ++arrivals;
        a->TaskManager()->SetDestinationTask(far_[i].get(), false, nullptr);
      });
      far_[i]->OnActorEnter.Add([this, i](Actor* a) {
        ++arrivals;
        a->TaskManager()->SetDestinationTask(near_[i].get(), false, nullptr);
      });
      actor->TaskManager()->SetDestinationTask(far_[i].get(), false, nullptr);
    }
  }
  // Toward the shelf until the arms are full, then toward the counter until they are empty.
  void Steer() {
    auto* stack = hero->ItemsHolder();
    if (toShelf_ && stack->FreeSlotCount() == 0) toShelf_ = false;
    if (!toShelf_ && stack->IsEmpty()) {
      toShelf_ = true;
      ++trips;
    }
    const Vector3 target = (toShelf_ ? shelf.provider : counterIn)->transform()->position();
    Vector3 to = target - hero->transform()->position();
    to.y = 0.0f;
    if (Engine::Magnitude(to) < 0.25f) {
      stick->ReleaseJoystick();
      return;
    }
    stick->SetJoystick(TestSupport::StickToward(Engine::Normalized(to) * std::min(1.0f, Engine::Magnitude(to) + 0.3f)));
  }

  std::unique_ptr<Engine::InputInjector> stick;
  TestSupport::ShelfParts shelf;
  Engine::Ptr<Core::InteractableItems::ItemHolder> counterItems;
  Engine::Ptr<Core::InteractableItems::ItemProvider> counterIn;
  std::vector<Engine::Ptr<ActorSlot>> near_, far_;
  bool toShelf_ = true;
};

void BM_CityCustomers(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  City city(static_cast<int>(state.range(0)));
  if (!city.booted) {
    state.SkipWithError("the city did not boot");
    return;
  }
  // Warm-up: customers leave their first slots and the hero makes its first trip.
  for (int i = 0; i < 600; ++i) city.Frame();
  const int tripsBefore = city.trips;
  const int64_t arrivalsBefore = city.arrivals;
  int64_t frames = 0;
  for (auto _ : state) {
    city.Frame();
    ++frames;
    state.PauseTiming();
    city.ClearCounter();
    state.ResumeTiming();
  }
  state.counters["trips_per_min"] =
      benchmark::Counter(static_cast<double>(city.trips - tripsBefore) * 3600.0 / static_cast<double>(std::max<int64_t>(frames, 1)));
  state.counters["arrivals_per_min"] = benchmark::Counter(
      static_cast<double>(city.arrivals - arrivalsBefore) * 3600.0 / static_cast<double>(std::max<int64_t>(frames, 1)));
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_CityCustomers)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
