// Stored values and lists, and records loaded through the save gateway, from tampered texts.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/data/PreferenceStore.h"
#include "engine/math/Vector.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Saves/StoredList.h"
#include "game/Infrastructure/Saves/StoredValue.h"

namespace {
struct Progress {
  int level = 1;
  uint64_t money = 0;
  std::string name = "hero";
  std::vector<float> times;
  ENGINE_JSON_FIELDS(Progress, level, money, name, times)
};
}  // namespace

// Puts the input under one key and loads that key as each type in turn, so a text fitting one type
// is a mismatch for others. No result is checked; the run just has to finish cleanly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  using namespace Core::Infrastructure::Saves;
  // The store is created once and outlives each run; SetString replaces the previous input under
  // "k".
  static auto store = Engine::PlayerPrefs::UseMemoryStore();
  store->SetString("k", Fuzz::Text(data, size));
  StoredValue<int> i(7, "k");
  i.Load();
  StoredValue<uint64_t> u(7, "k");
  u.Load();
  StoredValue<float> f(1.0f, "k");
  f.Load();
  StoredValue<std::string> s("x", "k");
  s.Load();
  StoredValue<Engine::Vector3> v(Engine::Vector3(1, 2, 3), "k");
  v.Load();
  StoredValue<std::vector<int>> list({}, "k");
  list.Load();
  StoredList<std::string> names("k");
  names.Load();
  // The last load takes the same text through the gateway as a whole record.
  Progress p = SaveLoadSystem::Load<Progress>("k");
  (void)p;
  return 0;
}
