// The hire spot: the fresh hire with its show, its advert and its delayed start of work; the
// reload that brings the saved kind back at once; and the spot's failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../game_businesses/ReadyInterstitials.h"
#include "AssistantsFixture.h"
#include "engine/core/Log.h"
#include "engine/data/PreferenceStore.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Characters/Assistants/CartAssistant_SpawnerAditionalData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace AssistantTests {
namespace {

using Core::Spawners::AssistantType;
using Svc = ::Infrastructure::Services::GlobalData;

// Notes what the spot asks of the behaviour.
class RecordingBehavior : public Core::Characters::Assistants::AssistantBehavior {
 public:
  // Holds the calls in order, with the kind for PreInit and the list sizes for Init. "PreInit 1",
  // "Init 1 1" means the plain kind, then one place and one source.
  std::vector<std::string> calls;
  // Notes the call and then passes it on, so the base behaviour still gets set up as usual.
  void PreInit(Assistant* a, AssistantSpawner* s, const ::AssistantData& data) override {
    calls.push_back("PreInit " + std::to_string(static_cast<int>(data.assistantType)));
    AssistantBehavior::PreInit(a, s, data);
  }
  void Init(Assistant* a, const std::vector<IAssistantInteractable*>& places, const std::vector<IItemSpawner*>& sources,
            const std::vector<IDeletedItemsPlace*>& bins, AssistantSpawner* s) override {
    calls.push_back("Init " + std::to_string(places.size()) + " " + std::to_string(sources.size()));
    AssistantBehavior::Init(a, places, sources, bins, s);
  }
};

// Runs the spot with two kinds on offer, Default as 1 and Rv as 2. Both templates carry the
// recording behaviour, so each test can tell when work began and with what.
class SpawnerTest : public AssistantsFixture {
 protected:
  void SetUp() override {
    AssistantsFixture::SetUp();
    Svc::ResetStartupSwitches();
    // The plain choice, answered without a window.
    Svc::autoAssistantSelect = true;
    // Only the Rv kind gets a multiplier other than 1, so a speed of 1.5 later proves that the
    // right kind's data was applied.
    for (auto [data, type] : {std::pair{&plain, AssistantType::Default}, std::pair{&video, AssistantType::Rv}}) {
      data->assistantType = type;
      data->speedMultiplier = type == AssistantType::Rv ? 1.5f : 1.0f;
      data->assistantTemplate = Engine::Template("assistant_" + std::to_string(static_cast<int>(type)), [](Engine::GameObject& root) {
        root.AddComponent<Core::Characters::Actors::ActorMover>();
        root.AddComponent<RecordingBehavior>();
        root.AddComponent<Assistant>();
      });
    }
  }
  // The switches are static, so the automatic choice must not reach the next test.
  void TearDown() override {
    Svc::ResetStartupSwitches();
    AssistantsFixture::TearDown();
  }
  // A spot under the key, with a place and a source on its lists and a cart entry that is missing.
  Ptr<AssistantSpawner> MakeSpot(const std::string& key) {
    auto go = Engine::GameObject::Create(key);
    // The spot filters its lists when it is activated, so the key, the lists and the kinds must
    // all be set before that.
    go->SetActive(false);
    go->transform()->SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    auto made = go->AddComponent<AssistantSpawner>();
    // The same key names the saved state in PlayerPrefs, so each test uses its own.
    made->uniqueID = key;
    place = MakePlace("Place", 5.0f);
    source = MakeSource("Source", 8.0f);
    // Three entries, of which one survives: the second is empty and the third has no component
    // that fits.
    made->workInteractablePlaces_Editor = {place->gameObject(), Ptr<Engine::GameObject>(), Engine::GameObject::Create("Bare")};
    // The place is not an item source, so it is dropped from this list and only the source
    // remains.
    made->workItemsSpawners_Editor = {source->gameObject(), place->gameObject()};
    made->assistantsData = {Ptr<AssistantData>(&plain), Ptr<AssistantData>(&video)};
    go->SetActive(true);
    return made;
  }
  // Dereferences the cast unchecked, which holds because both templates add a RecordingBehavior.
  static RecordingBehavior& Record(Assistant& assistant) { return *dynamic_cast<RecordingBehavior*>(assistant.Behavior()); }

  AssistantData plain, video;
  Ptr<Place> place;
  Ptr<Source> source;
};

// One journal takes the entries of the advert and of the spot's events, so a single comparison
// checks the order across both. The test then goes on past the delayed start of work.
TEST_F(SpawnerTest, AFreshHireSavesTheActivationFirstSpawnsWithItsShowAsksForTheAdvertOnceAndWorks1_5sLater) {
  TestSupport::ReadyInterstitials ads;
  std::vector<std::string> journal;
  ASSERT_TRUE(ads.Start(*world, journal));
  auto hire = MakeSpot("H1_hire");
  EXPECT_EQ(hire->workInteractablePlaces.size(), 1u) << "a missing entry and one without the contract are dropped";
  EXPECT_EQ(hire->workInteractablePlaces_Editor.size(), 1u);
  EXPECT_EQ(hire->workItemsSpawners.size(), 1u);
  Assistant* spawned = nullptr;
  hire->OnAssistantSelectStart.Add([&] {
    journal.push_back("select start");
    // Read inside the event, which proves that the activation is already stored when the choice
    // begins. The saved kind is 1 at that time, before any answer.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("H1_hire"), R"({"isActivated":true,"assistantType":1})");
  });
  hire->OnAssistantSpawned.Add([&](Assistant* a) {
    spawned = a;
    journal.push_back("spawned");
  });
  hire->OnAssistantSelectComplete.Add([&] { journal.push_back("select complete"); });
  // This event is static and the handler refers to the local journal, so it is removed by its id
  // once the assistant is there.
  auto chosen = AssistantSpawner::OnAssistantSelected_static.Add([&](AssistantType type) {
    journal.push_back("selected " + std::to_string(static_cast<int>(type)));
  });

  // Paid within the spot's first half second: its start does not bring a second assistant.
  hire->ActivateAssistant();
  // Only the first entry is there at once; the automatic answer takes a moment, and the advert and
  // the spawn follow it.
  EXPECT_EQ(journal, std::vector<std::string>{"select start"});
  ASSERT_TRUE(RunUntil([&] { return spawned != nullptr; }, 1.0));
  AssistantSpawner::OnAssistantSelected_static.Remove(chosen);
  EXPECT_EQ(journal, (std::vector<std::string>{"select start", "interstitial", "spawned", "select complete", "selected 1"}));
  EXPECT_TRUE(hire->IsSpawned());
  EXPECT_EQ(spawned->transform()->parent(), hire->transform());
  EXPECT_LT(spawned->transform()->localScale().y, 1.0f) << "it grows in";
  EXPECT_TRUE(Record(*spawned).calls.empty()) << "not working yet";

  // Work starts 1.5 s after the spawn. At about 1.4 s the assistant has reached full size but has
  // no calls yet; 0.2 s more takes it past the mark.
  Advance(1.4);
  EXPECT_TRUE(Record(*spawned).calls.empty());
  EXPECT_NEAR(spawned->transform()->localScale().y, 1.0f, 1e-4f);
  Advance(0.2);
  EXPECT_EQ(Record(*spawned).calls, (std::vector<std::string>{"PreInit 1", "Init 1 1"}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "interstitial"), 1);
  // By now the spot's own start at half a second has long passed, so a second spawn would be
  // counted here.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "spawned"), 1);
}

TEST_F(SpawnerTest, AnActivatedSpotBringsItsSavedKindBackHalfASecondAfterStartWithoutShowAndAtWork) {
  // Must be stored before the spot is made, since the spot reads its saved state while it starts
  // up.
  Engine::PlayerPrefs::SetString("H1_reload", R"({"isActivated":true,"assistantType":2})");
  auto hire = MakeSpot("H1_reload");
  Assistant* spawned = nullptr;
  hire->OnAssistantSpawned.Add([&](Assistant* a) { spawned = a; });
  // The spawn is due at 0.5 s. Nothing may exist at 0.45 s, and the 0.2 s allowed below ends at
  // 0.65 s.
  Advance(0.45);
  EXPECT_FALSE(hire->IsSpawned());
  ASSERT_TRUE(RunUntil([&] { return spawned != nullptr; }, 0.2));
  EXPECT_TRUE(hire->IsSpawned());
  EXPECT_EQ(Record(*spawned).calls, (std::vector<std::string>{"PreInit 2", "Init 1 1"})) << "works at once";
  // Full size at the moment it appears, unlike a fresh hire, which grows in.
  EXPECT_EQ(spawned->transform()->localScale(), Vector3(1.0f));
  EXPECT_FLOAT_EQ(spawned->Mover()->lastSpeedMultiplier, 1.5f);
}

TEST_F(SpawnerTest, ASpotGoneBeforeTheStartOfWorkNeverStartsIt) {
  auto hire = MakeSpot("H1_gone");
  Ptr<Assistant> spawned;
  hire->OnAssistantSpawned.Add([&](Assistant* a) { spawned = a; });
  // Called directly, so no choice and no advert come before the spawn.
  hire->SpawnAssistant(AssistantType::Default);
  ASSERT_TRUE(spawned);
  auto record = Engine::Ptr<RecordingBehavior>(&Record(*spawned));
  // The assistant lives under the spot; a behaviour elsewhere would outlive it.
  spawned->transform()->SetParent(nullptr, true);
  Engine::Object::Destroy(hire->gameObject());
  Advance(2.0);
  // Makes sure the behaviour is still alive; otherwise an empty list would say nothing about the
  // cancelled start.
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->calls.empty());
}

TEST_F(SpawnerTest, AKindTheSpotDoesNotOfferSpawnsNothingButStaysSaved) {
  auto hire = MakeSpot("H1_none");
  // Leaves only the plain kind, so the Rv kind asked for next has no data to spawn from.
  hire->assistantsData = {Ptr<AssistantData>(&plain)};
  hire->SpawnAssistant(AssistantType::Rv);
  EXPECT_FALSE(hire->IsSpawned());
  // The kind is stored as 2 although nothing came of it, and isActivated stays false because
  // SpawnAssistant alone does not activate the spot.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("H1_none"), R"({"isActivated":false,"assistantType":2})");
}

TEST_F(SpawnerTest, AskingForDataTheSpotDoesNotCarryLogsAndAnswersFalse) {
  auto hire = MakeSpot("H1_data");
  Engine::LogCapture log;
  // The pointer's type selects which data is looked up, and it has to stay null when the lookup
  // fails.
  Core::Spawners::CartAssistant_SpawnerAditionalData* data = nullptr;
  EXPECT_FALSE(hire->TryGetAdditionalData(data));
  EXPECT_EQ(data, nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Not find data CartAssistant_SpawnerAditionalData in H1_data"));

  auto go = Engine::GameObject::Create("H1_cart");
  go->SetActive(false);
  auto cart = go->AddComponent<Core::Spawners::CartAssistant_SpawnerAditionalData>();
  auto withCart = go->AddComponent<AssistantSpawner>();
  go->SetActive(true);
  ASSERT_TRUE(withCart->TryGetAdditionalData(data)) << "found when the spot is set up";
  EXPECT_EQ(data, cart.get());
}

}  // namespace
}  // namespace AssistantTests
