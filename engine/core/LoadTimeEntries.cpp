/*
 * Keeps one list of named functions per load phase and runs a phase's list on request. Run leaves
 * the list as it was, so calling it again runs the same entries again.
 */
#include "engine/core/LoadTimeEntries.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::LoadTimeEntries {

namespace {
struct Entry {
  std::string name;
  std::function<void()> fn;
};
// Function-local statics are built on first call, so Register also works from another file's
// static initializer.
std::vector<Entry>& List(When when) {
  static std::vector<Entry> before;
  static std::vector<Entry> after;
  return when == When::BeforeSceneLoad ? before : after;
}
}  // namespace

void Register(When when, const std::string& name, std::function<void()> entry) {
  auto& list = List(when);
  for (Entry& e : list)
    if (e.name == name) {
      e.fn = std::move(entry);
      return;
    }
  list.push_back({name, std::move(entry)});
}

bool IsRegistered(When when, const std::string& name) {
  for (const Entry& e : List(when))
    if (e.name == name) return true;
  return false;
}

// An entry registered for this same phase during the walk waits for the next Run.
void Run(When when) {
  // A copy: an entry may register further entries without invalidating this walk.
  const std::vector<Entry> entries = List(when);
  for (const Entry& e : entries) {
    // Calling an empty std::function throws, so an entry without a function is passed over instead
    // of being logged as failed.
    if (!e.fn) continue;
    try {
      e.fn();
    } catch (const std::exception& ex) {
      Log::Exception(std::string("Load-time entry ") + e.name + " failed: " + ex.what());
    } catch (...) {
      Log::Exception("Load-time entry " + e.name + " failed");
    }
  }
}

void ClearForTests() {
  List(When::BeforeSceneLoad).clear();
  List(When::AfterSceneLoad).clear();
}

}  // namespace Engine::LoadTimeEntries
