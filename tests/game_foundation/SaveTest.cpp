/*
 * Checks how game data goes to and from the fixture's key-value store: whole records through
 * SaveLoadSystem, single values through StoredValue, collections through StoredList, and remote
 * sections through RemoteData. The tests look at both ends, comparing the exact JSON text in the
 * store and the objects read back from it. Text that cannot be read falls back to defaults or to
 * what is already in memory, with a line in the log. Events are checked against the store as well,
 * to fix the order of saving and notifying.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Saves/StoredList.h"
#include "game/Infrastructure/Saves/StoredValue.h"
#include "test_support/WorldFixture.h"

using namespace Core::Infrastructure::Saves;

namespace {

// Busy is 7, not 1, so the saved text shows that an enum is stored by its value and not by its
// position.
enum class Mood { Calm = 0, Busy = 7 };

struct Progress {
  int level = 1;
  float speed = 2.5f;
  Mood mood = Mood::Calm;
  std::string name = "hero";
  // The order of the fields here is the order of the keys in the saved text, which a test compares
  // character by character, so reordering them changes the format.
  ENGINE_JSON_FIELDS(Progress, level, speed, mood, name)
};

class SaveTest : public TestSupport::WorldTest {};

TEST_F(SaveTest, RecordIsStoredCompactAndReadBackAfterRestart) {
  Progress p;
  p.level = 4;
  p.mood = Mood::Busy;
  SaveLoadSystem::Save("progress", p);
  EXPECT_EQ(store->GetString("progress"), R"({"level":4,"speed":2.5,"mood":7,"name":"hero"})");
  // The new world stands for a restart: p is not consulted again, so the record has to come from
  // the store.
  NewWorld();
  Progress back = SaveLoadSystem::Load<Progress>("progress");
  EXPECT_EQ(back.level, 4);
  EXPECT_EQ(back.mood, Mood::Busy);
}

TEST_F(SaveTest, LoadGivesDefaultsForMissingKeysAndFields) {
  EXPECT_EQ(SaveLoadSystem::Load<Progress>("never").level, 1);
  // A std::string is stored as it stands, not quoted as a JSON string, which lets the test plant a
  // record with fields left out.
  SaveLoadSystem::Save("partial", std::string(R"({"level":9})"));
  Progress p = SaveLoadSystem::Load<Progress>("partial");
  EXPECT_EQ(p.level, 9);
  EXPECT_EQ(p.name, "hero");
  // Load hides a missing key behind defaults; this form reports it as an empty optional.
  EXPECT_FALSE(SaveLoadSystem::LoadGeneralJson<Progress>("never").has_value());
  SaveLoadSystem::Clear("partial");
  EXPECT_EQ(SaveLoadSystem::Load<Progress>("partial").level, 1);
}

TEST_F(SaveTest, CorruptTextGivesDefaultsAndALogLine) {
  SaveLoadSystem::Save("progress", std::string("{not json"));
  Progress p = SaveLoadSystem::Load<Progress>("progress");
  EXPECT_EQ(p.level, 1);
  EXPECT_GE(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_EQ(store->GetString("progress"), "{not json") << "the saved text is not thrown away";
}

// Every way a saved value can be unreadable falls back with one log line naming its key.
TEST_F(SaveTest, EveryFallbackToDefaultsNamesTheKeyOnce) {
  // The brackets balance, so this is valid JSON that only its depth makes unreadable.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  // Each entry spoils the key in another way, by the stored type, the syntax or the shape. In the
  // last one, substr(9000, 2000) takes the final 1000 opening and the first 1000 closing brackets,
  // giving 1000 balanced levels inside an object.
  const std::vector<std::pair<const char*, std::function<void()>>> tampered = {
      {"an integer", [&] { store->SetInt("k", 5); }},
      {"a float", [&] { store->SetFloat("k", 5.0f); }},
      {"an empty text", [&] { store->SetString("k", ""); }},
      {"not JSON", [&] { store->SetString("k", "garbage"); }},
      {"an array", [&] { store->SetString("k", "[1,2]"); }},
      {"a string", [&] { store->SetString("k", "\"text\""); }},
      {"a number", [&] { store->SetString("k", "12"); }},
      {"deeply nested", [&] { store->SetString("k", deep); }},
      {"nested in an object", [&] { store->SetString("k", "{\"currentValue\":" + deep.substr(9000, 2000) + "}"); }},
  };
  // Counts lines at Warning or above that contain the key in quotes; the quotes keep a stray
  // letter k in other words from matching.
  auto linesNamingTheKey = [&] {
    size_t n = 0;
    for (const auto& e : log.entries())
      if (e.level >= Engine::LogLevel::Warning && e.text.find("\"k\"") != std::string::npos) ++n;
    return n;
  };
  for (const auto& [what, tamper] : tampered) {
    SCOPED_TRACE(what);
    tamper();
    // Cleared again before each of the three readers, since each must log its own single line.
    log.Clear();
    // 7 differs from the default of int, so the check can tell a kept value from one reset to 0.
    // The list below starts with a 3 for the same reason.
    StoredValue<int> v(7, "k");
    v.Load();
    EXPECT_EQ(v.value(), 7);
    EXPECT_EQ(linesNamingTheKey(), 1u);
    log.Clear();
    EXPECT_EQ(SaveLoadSystem::Load<Progress>("k").level, 1);
    EXPECT_EQ(linesNamingTheKey(), 1u);
    log.Clear();
    StoredList<int> list("k");
    *list.items = {3};
    list.Load();
    EXPECT_EQ(*list.items, std::vector<int>{3});
    EXPECT_EQ(linesNamingTheKey(), 1u);
  }
  log.Clear();
  // One field of the wrong type does not spoil the record: the name after it is still read.
  store->SetString("k", R"({"level":"high","name":"ok"})");
  EXPECT_EQ(SaveLoadSystem::Load<Progress>("k").name, "ok");
  EXPECT_EQ(linesNamingTheKey(), 1u) << "a field of another type names the key too";
}

TEST_F(SaveTest, StoredValueSavesOnlyOnChangeAndBeforeItsEvent) {
  StoredValue<int> v(3, "coins");
  std::vector<std::string> seen;
  // The handler copies the stored text at the moment of the event, so the entry proves that the
  // new value was saved first. The single entry also shows that setting 3 over 3 raised nothing.
  v.OnValueChanged.Add([&](int x) { seen.push_back(std::to_string(x) + ":" + store->GetString("coins")); });
  v.SetValue(3);
  EXPECT_FALSE(store->HasKey("coins"));
  v.SetValue(4);
  EXPECT_EQ(seen, (std::vector<std::string>{R"(4:{"currentValue":4,"uniqueID":"coins"})"}));
}

TEST_F(SaveTest, StoredValueEqualityRules) {
  StoredValue<float> f(NAN, "f");
  // A plain == says that NaN differs from itself and would save here on every call.
  f.SetValue(NAN);
  EXPECT_FALSE(store->HasKey("f")) << "NaN equals NaN";
  StoredValue<Engine::Vector3> vec(Engine::Vector3(1, 2, 3), "v");
  vec.SetValue(Engine::Vector3(1, 2, 3));
  EXPECT_FALSE(store->HasKey("v"));
  vec.SetValue(Engine::Vector3(1, 2, 4));
  EXPECT_EQ(store->GetString("v"), R"({"currentValue":{"x":1.0,"y":2.0,"z":4.0},"uniqueID":"v"})");

  StoredValue<std::vector<std::string>> list(std::vector<std::string>{}, "list");
  list.currentValue.push_back("a");
  // The element was pushed straight into currentValue, so SetValue compares the list with itself
  // and sees no change. Edits made in place need an explicit Save.
  list.SetValue(list.currentValue);
  EXPECT_FALSE(store->HasKey("list")) << "the same list object is equal to itself";
  list.Save();
  EXPECT_TRUE(store->HasKey("list"));
}

TEST_F(SaveTest, StoredValueLoadAndClear) {
  StoredValue<int> v(5, "lvl");
  v.Load();
  EXPECT_EQ(v.value(), 5) << "missing key leaves the value";
  store->SetString("lvl", R"({"uniqueID":"lvl"})");
  v.Load();
  EXPECT_EQ(v.value(), 0) << "a text without currentValue gives the type's default";
  v.SetValue(8);
  v.Clear();
  // Clear removes the key from the store and leaves the value in memory alone.
  EXPECT_EQ(v.value(), 8);
  EXPECT_FALSE(store->HasKey("lvl"));
  store->SetString("lvl", "garbage");
  v.Load();
  EXPECT_EQ(v.value(), 8) << "a corrupt text changes nothing";
  store->SetString("lvl", R"({"currentValue":"abc","uniqueID":"lvl"})");
  v.Load();
  EXPECT_EQ(v.value(), 8) << "a value of another type changes nothing";
}

TEST_F(SaveTest, StoredListRules) {
  StoredList<std::string> list("owned");
  int events = 0;
  list.OnCollectionChanged.Add([&](std::vector<std::string>&) { ++events; });
  list.Add("a");
  list.Add("a");
  EXPECT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.Remove("zzz"));
  // Both equal additions count, while removing an absent element raises no event.
  EXPECT_EQ(events, 2);
  list[0] = "changed";  // memory only
  NewWorld();
  StoredList<std::string> reloaded("owned");
  reloaded.Load();
  // The write through the index was not saved, so the reloaded list still has the first "a".
  EXPECT_EQ(*reloaded.items, (std::vector<std::string>{"a", "a"}));
  StoredList<std::string> empty("empty");
  empty.OnCollectionChanged.Add([&](std::vector<std::string>&) { ++events; });
  empty.Clear();
  // Clearing a list that is already empty still raises the event, taking the count from 2 to 3,
  // and still writes the key.
  EXPECT_EQ(events, 3);
  EXPECT_EQ(store->GetString("empty"), R"({"items":[],"uniqueID":"empty"})");
}

TEST_F(SaveTest, StoredListLoadPutsANewListInPlaceOfTheOldOne) {
  StoredList<std::string> writer("owned");
  writer.Add("saved");
  StoredList<std::string> list("owned");
  // This list has not loaded, so it starts empty and does not pick up "saved" from the store.
  list.Add("kept");  // in memory and in the store
  std::shared_ptr<std::vector<std::string>> held;
  // Copying the shared pointer keeps the old vector alive after Load puts another in its place, so
  // both can be compared.
  list.OnCollectionChanged.Add([&](std::vector<std::string>&) { held = list.items; });
  list.Add("too");
  ASSERT_EQ(held, list.items);
  store->SetString("owned", R"({"items":["read","back"],"uniqueID":"owned"})");
  int events = 0;
  list.OnCollectionChanged.Add([&](std::vector<std::string>&) { ++events; });
  list.Load();
  EXPECT_EQ(*list.items, (std::vector<std::string>{"read", "back"})) << "replaced, not appended to";
  EXPECT_EQ(*held, (std::vector<std::string>{"kept", "too"})) << "the old list keeps its contents";
  EXPECT_NE(held, list.items);
  EXPECT_EQ(events, 0) << "loading raises nothing";
  // A key that is gone leaves the list as it is.
  store->DeleteKey("owned");
  list.Load();
  EXPECT_EQ(*list.items, (std::vector<std::string>{"read", "back"}));
}

struct CameraData : RemoteData<CameraData> {
  float cameraMoveSpeed = 10.0f;
  float cameraBlendTime = 1.0f;
  ENGINE_JSON_FIELDS(CameraData, cameraMoveSpeed, cameraBlendTime)
};

TEST_F(SaveTest, RemoteRecordOverwritesOnlyTheFieldsInItsSection) {
  CameraData data;
  // The same object is both the receiver and the target to fill. The text has no cameraMoveSpeed,
  // so that field keeps its 10.0.
  data.SetJson(R"({"cameraBlendTime":2.5})", data);
  EXPECT_EQ(data.cameraBlendTime, 2.5f);
  EXPECT_EQ(data.cameraMoveSpeed, 10.0f);
  EXPECT_EQ(data.GetJson(), R"({"cameraMoveSpeed":10.0,"cameraBlendTime":2.5})");
}

}  // namespace
