// The hot dog truck of the real content, booted from a saved game.
//
// BM_TruckServing: the truck complete, every seat taken by a customer who orders, eats and pays on
// the table's pile, which nobody collects, so the piles keep filling up to their limit. Orders are
// put on the plates between frames, as a carrier would. Reports one 60 Hz frame, with the seats
// taken and the money lying on the piles at the end.
//
// BM_TruckAssistants: the truck complete and serving, with four carriers of the hire spot's two
// kinds fetching hot dogs from the hatch for the ordering seats, an interactor going to whichever
// of two posts needs it, a post calling every second, and the permanently hired manager walking to
// the money the seats pay. Reports one 60 Hz frame, with the hot dogs the carriers brought and the
// money the manager picked up per second.
//
// BM_SpendAreaPayment: the hero stands in the truck's first area, whose price the remote table
// makes large enough for the spender's fastest preset, with a save of the area after every tick on
// the file store. Reports one 60 Hz frame while paying, with the share of frames that paid and the
// money paid per frame.
#include <benchmark/benchmark.h>

#include "BootedGame.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "content/HotDogTruckAssistant.h"
#include "content/HotDogTruckManager.h"
#include "content/HotDogTruckTutorial.h"
#include "content/Items.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Characters/Assistants/AssistantInteractorBehavior.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Characters/Managers/Manager.h"
#include "game/Core/Interactions/IDeletedItemsPlace.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Income/IncomeHolder.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "sdk/Orvanta.h"
#include "test_support/PlayerStick.h"

namespace {

namespace Svc = Infrastructure::Services;
using Core::Businesses::SpendArea;
using Engine::Vector3;

template <class T>
Engine::Ptr<T> Named(const std::string& name) {
  for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
  return {};
}

// The game started on a file store in a folder of its own, straight into the truck.
class Truck {
  // First, so the world goes before its folder.
  Bench::DataFolder data_{"bench_truck"};

 public:
  explicit Truck(const std::function<void()>& beforeBoot) {
    Engine::PlayerPrefs::SetCurrent(std::shared_ptr<Engine::PreferenceStore>(
        Engine::SqlitePreferenceStore::Open((data_.path() / "prefs.sqlite").string())));
    Svc::GlobalData::defaultLocationEditor = LocationKey::H1_HotDog_Truck;
    Engine::WorldSettings settings;
    settings.frameStep = 1.0 / 60.0;
    settings.seed = 19;
    world = std::make_unique<Engine::World>(settings);
    if (beforeBoot) beforeBoot();
    booted = Bench::BootTo(*world, LocationKey::H1_HotDog_Truck, hero);
    stick = std::make_unique<Engine::InputInjector>(*world);
  }
  ~Truck() {
    stick.reset();
    world.reset();
  }
  // Holds the stick toward the point until the hero is there.
  bool WalkTo(const Vector3& point, double maxSeconds) {
    const bool arrived = world->RunUntil(
        [&] {
          Vector3 to = point - hero->transform()->position();
          to.y = 0.0f;
          if (Engine::Magnitude(to) < 0.25f) return true;
          stick->SetJoystick(TestSupport::StickToward(Engine::Normalized(to) * std::min(1.0f, Engine::Magnitude(to) + 0.3f)));
          return false;
        },
        maxSeconds);
    stick->ReleaseJoystick();
    return arrived;
  }

  bool booted = false;
  std::unique_ptr<Engine::World> world;
  Engine::Ptr<Core::Characters::Player::Hero> hero;
  std::unique_ptr<Engine::InputInjector> stick;
};

// What a player who completed the truck has saved.
void SaveCompletedTruck() {
  using Core::Infrastructure::Saves::SaveLoadSystem;
  for (const auto& id : Content::TruckAreaIds())
    SaveLoadSystem::Save(id, R"({"isEnabled":false,"spentValue":)" +
                                 std::to_string(Content::TruckAreaData(id).openCost) + "}");
  SaveLoadSystem::Save("H1_Room_Kitchen", R"({"uniqueID":"H1_Room_Kitchen","isUnlocked":true})");
  SaveLoadSystem::Save("H1_Room_Terrace", R"({"uniqueID":"H1_Room_Terrace","isUnlocked":true})");
  for (int n = 1; n <= 4; ++n)
    SaveLoadSystem::Save("H1_Table_" + std::to_string(n) + "_Builder", R"({"isBuilt":true})");
  // The first steps are behind such a player: the list no longer holds the customers back for an
  // order the hero must fetch from the hatch.
  SaveLoadSystem::Save(Content::kTruckTutorialSaveKey,
                       R"({"completeTasksID":["H1_ftue_truck_entered","H1_first_hot_dog","H1_first_order",)"
                       R"("H1_ftue_first_order","H1_skip_next_hot_dog","H1_next_hot_dog","H1_truck_completed",)"
                       R"("H1_ftue_truck_completed"]})");
}

void BM_TruckServing(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Truck truck(SaveCompletedTruck);
  if (!truck.booted) {
    state.SkipWithError("the truck did not boot");
    return;
  }
  struct Table {
    Engine::Ptr<Core::Interactions::INeedInteraction_Item> seat;
    Engine::Ptr<Core::InteractableItems::ItemHolder> plate;
    Engine::Ptr<Core::Income::IncomeHolder> pile;
  };
  std::vector<Table> tables;
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "Table_" + std::to_string(n);
    tables.push_back({Named<Core::Interactions::INeedInteraction_Item>(name + " Seat"),
                      Named<Core::InteractableItems::ItemHolder>(name + " Plate"),
                      Named<Core::Income::IncomeHolder>(name + " Money")});
  }
  ItemData& hotDog = Content::HotDogItemData();
  // An ordering seat gets its hot dog on the plate, as the hero or an assistant would bring it.
  auto serve = [&] {
    for (auto& t : tables) {
      std::vector<Core::Interactions::INeedInteraction_Item::ItemsCarrierTask> tasks;
      if (!t.seat || !t.seat->TryGetNeedItem(tasks) || !t.plate || t.plate->IsFull()) continue;
      auto item = Engine::Pool::Spawn<Core::InteractableItems::Items::Item>(hotDog.itemTemplate, t.plate->transform()->position(),
                                                                         Engine::Quat::identity);
      item->SetItemData(&hotDog);
      item->Init();
      t.plate->AddItem(item.get());
      t.plate->InvokeOnItemAvailable(item.get());
    }
  };
  // Warm-up: the customers walk in and take every seat.
  for (int i = 0; i < 1800; ++i) {
    serve();
    truck.world->AdvanceFrames(1);
  }
  for (auto _ : state) {
    truck.world->AdvanceFrames(1);
    state.PauseTiming();
    serve();
    state.ResumeTiming();
  }
  int busy = 0;
  uint64_t lying = 0;
  for (auto& t : tables) {
    if (auto* place = dynamic_cast<Core::Interactable::InteractablePlace*>(t.seat.get()); place && place->CurrentActor()) ++busy;
    if (t.pile) lying += t.pile->GetCurrentIncomeAmount();
  }
  state.counters["seats_taken"] = busy;
  state.counters["money_on_piles"] = static_cast<double>(lying);
}
BENCHMARK(BM_TruckServing)->Unit(benchmark::kMicrosecond);

// A spot on the lot that needs a worker standing at it while its call lasts.
class Post : public Engine::Behaviour, public Core::Interactions::INeedInteraction {
 public:
  Engine::Event<InteractionAssistantTask> need, done;
  bool open = false;
  Engine::Transform* AssistantPoint() const override { return transform(); }
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return need; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return done; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override {
    if (open) tasks = {InteractionAssistantTask(this)};
    return open;
  }
  void Toggle() {
    open = !open;
    (open ? need : done).Invoke(InteractionAssistantTask(this));
  }
};

template <class T>
std::vector<T*> Live(const std::vector<Engine::Ptr<T>>& list) {
  std::vector<T*> live;
  for (const auto& entry : list)
    if (entry) live.push_back(entry.get());
  return live;
}

void BM_TruckAssistants(benchmark::State& state) {
  using Core::Characters::Assistants::Assistant;
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  Truck truck([] {
    SaveCompletedTruck();
    Core::Infrastructure::Saves::SaveLoadSystem::Save(Content::kTruckAssistantSpot, R"({"isActivated":true,"assistantType":1})");
    // A permanent hire: hired, with no end time.
    Core::Infrastructure::Saves::SaveLoadSystem::Save(Content::kTruckManagerSpot, R"({"isPurchased":true,"endTime":0})");
  });
  if (!truck.booted) {
    state.SkipWithError("the truck did not boot");
    return;
  }
  auto spot = Named<Core::Spawners::AssistantSpawner>(Content::kTruckAssistantSpot);
  if (!spot || !truck.world->RunUntil([&] { return spot->IsSpawned(); }, 2.0) || spot->assistantsData.size() < 2) {
    state.SkipWithError("the hire spot brought no assistant");
    return;
  }
  // Three more carriers beside the saved one, of both kinds, on the spot's own lists.
  const Vector3 at = spot->transform()->position();
  for (int i = 0; i < 3; ++i) {
    const AssistantData& kind = *spot->assistantsData[static_cast<size_t>(i % 2 == 0 ? 1 : 0)];
    auto carrier = Engine::Pool::Spawn<Assistant>(kind.assistantTemplate, at + Vector3(0.8f * static_cast<float>(i + 1), 0.0f, 0.0f),
                                                  Engine::Quat::identity, spot->transform());
    carrier->PreInit(spot.get(), kind);
    carrier->Init(Live(spot->workInteractablePlaces), Live(spot->workItemsSpawners), Live(spot->workDeletedItemsPlaces), spot.get(), kind);
  }
  // The interactor, built as the content builds an assistant, and its two posts.
  std::vector<Engine::Ptr<Post>> posts;
  for (float x : {-6.0f, 6.0f}) {
    auto go = Engine::GameObject::Create("Post");
    go->transform()->SetPosition(Vector3(x, 0.0f, -8.0f));
    posts.push_back(go->AddComponent<Post>());
  }
  auto body = Engine::GameObject::Create("Interactor Assistant");
  body->SetActive(false);
  body->transform()->SetPosition(at);
  body->AddComponent<Engine::NavMeshAgent>()->radius = 0.35f;
  body->AddComponent<Core::Characters::Actors::ActorMover>();
  Content::BuildCustomerBody(*body, 1);
  body->AddComponent<Core::Characters::Assistants::AssistantInteractorBehavior>();
  auto interactor = body->AddComponent<Assistant>();
  body->SetActive(true);
  AssistantData plain;
  interactor->Init({posts[0].get(), posts[1].get()}, {}, {}, spot.get(), plain);

  auto* managerSpot = Core::Spawners::ManagerSpawner::Instance;
  if (!managerSpot || !truck.world->RunUntil([&] { return managerSpot->controledManager != nullptr; }, 3.0) ||
      !managerSpot->IsPurchased()) {
    state.SkipWithError("the manager spot brought no hired manager");
    return;
  }
  uint64_t pickedUp = 0;
  managerSpot->controledManager->OnResourceCollected.Add(
      [&pickedUp](auto*, auto*, auto, uint64_t amount, const std::string&) { pickedUp += amount; });

  int brought = 0;
  for (const auto& place : spot->workInteractablePlaces)
    if (auto* seat = dynamic_cast<Core::Interactions::INeedInteraction_Item*>(place.get()))
      seat->OnInteractionComplete_Item().Add([&brought](const auto& task) { brought += task.needItem == ItemType::HotDog; });
  int frame = 0;
  auto call = [&] {
    // Every second one post calls or is done, in turn.
    if (++frame % 60 == 0) posts[static_cast<size_t>((frame / 60) % 2)]->Toggle();
  };
  // Warm-up: customers walk in and take the seats, the carriers find their rounds.
  for (int i = 0; i < 1800; ++i) {
    call();
    truck.world->AdvanceFrames(1);
  }
  brought = 0;
  pickedUp = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    truck.world->AdvanceFrames(1);
    ++frames;
    state.PauseTiming();
    call();
    state.ResumeTiming();
  }
  const double seconds = static_cast<double>(frames) / 60.0;
  state.counters["hot_dogs_brought_per_s"] = frames > 0 ? static_cast<double>(brought) / seconds : 0.0;
  state.counters["manager_money_per_s"] = frames > 0 ? static_cast<double>(pickedUp) / seconds : 0.0;
}
BENCHMARK(BM_TruckAssistants)->Unit(benchmark::kMicrosecond);

void BM_SpendAreaPayment(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  constexpr uint64_t kPrice = 1'000'000'000'000;
  Truck truck({});
  if (!truck.booted) {
    state.SkipWithError("the truck did not boot");
    return;
  }
  // The remote price table is read as the location loads: load it again under the large price.
  Orvanta::remoteConfig().SpendAreaOpenCost = "location,id,cost,percent,gemMin,gemMax\nH1_HotDog_Truck," +
                                              std::string(Content::kTruckAreaTruck) + "," + std::to_string(kPrice) +
                                              ",0.5,3,10";
  auto* loader = Svc::Service::Get<Svc::SceneLoader>();
  bool reloaded = false;
  const auto heard = loader->OnLocationLoadEnd.Add([&](LocationKey) { reloaded = true; });
  loader->LoadLocation(LocationKey::H1_HotDog_Truck, false);
  const bool ready = truck.world->RunUntil([&] { return reloaded && truck.hero->IsWork(); }, 30.0);
  loader->OnLocationLoadEnd.Remove(heard);
  if (!ready) {
    state.SkipWithError("the truck did not load again");
    return;
  }
  auto* money = Svc::Service::Get<Infrastructure::Currencies::CurrencyDataStore>();
  money->Add(Infrastructure::Currencies::CurrencyType::BlueMoney, 2 * kPrice, "bench");
  auto area = Named<SpendArea>(Content::kTruckAreaTruck);
  Vector3 at = area->transform()->position();
  if (!truck.WalkTo(Vector3(at.x, 0.0f, at.z), 20.0)) {
    state.SkipWithError("the hero did not reach the area");
    return;
  }
  int paying = 0;
  uint64_t last = area->saveData.spentValue;
  // The spender speeds up over its first seconds; the figure is taken at its fastest.
  truck.world->Advance(5.0);
  const uint64_t spentBefore = area->saveData.spentValue;
  int64_t frames = 0;
  for (auto _ : state) {
    truck.world->AdvanceFrames(1);
    ++frames;
    state.PauseTiming();
    if (area->saveData.spentValue != last) ++paying;
    last = area->saveData.spentValue;
    if (area->IsComplete()) {
      state.SkipWithError("the area was paid before the run ended");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["frames_paying_share"] = frames > 0 ? static_cast<double>(paying) / static_cast<double>(frames) : 0.0;
  state.counters["spent_per_frame"] = frames > 0 ? static_cast<double>(area->saveData.spentValue - spentBefore) / static_cast<double>(frames) : 0.0;
  Orvanta::remoteConfig().SpendAreaOpenCost.reset();
}
BENCHMARK(BM_SpendAreaPayment)->Unit(benchmark::kMicrosecond);

}  // namespace
