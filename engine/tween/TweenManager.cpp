/*
 * Shares ownership of the running tweens in one list per update phase, sorted by creation number,
 * and steps a list when Update is called for its phase. An entry stays in place when its tween
 * dies, nests or changes phase; it merely stops being live, and Compact erases it once no update
 * is running. Callbacks can therefore kill, add or move tweens while a list is walked. Bulk
 * operations act on a snapshot of the matching tweens. Object links use a separate index of weak
 * pointers.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace Engine::Tweening {

namespace {
TweenManager::CurrentProvider gProvider = nullptr;
constexpr std::size_t kPrefetchAhead = 12;
constexpr int kPrefetchLines = 5;
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  // Dying with the world: no callbacks run, and nested tweens drop their back pointers.
  for (auto& list : lists_) {
    for (auto& e : list) {
      e.tween->KillSilently();
      e.tween->manager = nullptr;
    }
  }
  for (auto& list : pending_) {
    for (auto& e : list) {
      e.tween->KillSilently();
      e.tween->manager = nullptr;
    }
  }
}

TweenManager& TweenManager::Default() {
  static TweenManager manager;
  return manager;
}

void TweenManager::SetCurrentProvider(CurrentProvider provider) { gProvider = provider; }

TweenManager::CurrentProvider TweenManager::currentProvider() { return gProvider; }

// The creation frame makes Update skip the tween until BeginFrame has run again. A link id that is
// already set gets indexed here.
void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
  if (!tween) return;
  tween->manager = this;
  tween->createdFrame = frame_;
  tween->seq_ = nextSeq_++;
  // Newest last: appending keeps the phase list in creation order.
  lists_[static_cast<int>(tween->updateType_)].push_back({tween, tween->listGen_});
  if (tween->linkId != 0) IndexLink(*tween);
}

// Raising the generation makes the tween's existing entry stale without searching for it. The new
// entry waits in pending_ because it may belong in the middle of a list that is being walked right
// now. updateType_ must already hold the new phase.
void TweenManager::Retype(TweenCore& tween) {
  ++tween.listGen_;
  pending_[static_cast<int>(tween.updateType_)].push_back({tween.shared_from_this(), tween.listGen_});
  stale_ = true;
}

void TweenManager::MergePending(int phase) {
  auto& pending = pending_[phase];
  if (pending.empty()) return;
  auto& list = lists_[phase];
  std::erase_if(pending, [](const Entry& e) { return !e.Live(); });
  std::sort(pending.begin(), pending.end(), [](const Entry& a, const Entry& b) { return a.tween->seq_ < b.tween->seq_; });
  auto mid = static_cast<std::ptrdiff_t>(list.size());
  list.insert(list.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
  pending.clear();
  // Both halves are sorted by now, so a merge restores creation order: 1, 4, 9 with 2, 6 pending
  // becomes 1, 2, 4, 6, 9.
  std::inplace_merge(list.begin(), list.begin() + mid, list.end(),
                     [](const Entry& a, const Entry& b) { return a.tween->seq_ < b.tween->seq_; });
}

void TweenManager::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
  if (updating_ > 0) {
    TweenLogWarning("Tweens cannot be updated from inside a tween update");
    return;
  }
  // While this is raised Compact does nothing, so indices and tween pointers stay valid during
  // callbacks.
  ++updating_;
  const int phase = static_cast<int>(type);
  MergePending(phase);
  auto& list = lists_[phase];
  // Tweens added while this runs are appended and skipped: they belong to the current frame.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Each tween is a separate allocation; fetching a few tweens ahead hides the memory latency
    // that otherwise dominates the step of many tweens.
    if (i + kPrefetchAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(list[i + kPrefetchAhead].tween.get());
      for (int line = 0; line < kPrefetchLines; ++line) __builtin_prefetch(ahead + line * 64);
    }
    // A callback run by Step may append to this list and move its storage, so the entry is not
    // touched after that call; the tween itself stays where it is.
    const Entry& e = list[i];
    TweenCore* t = e.tween.get();
    if (e.gen != t->listGen_ || !t->active || t->parent || !t->isPlaying || t->createdFrame == frame_) continue;
    if (!t->guards.empty() && !t->GuardsAlive()) {
      t->KillSilently();
      continue;
    }
    t->Step((t->unscaled ? unscaledDeltaTime : deltaTime) * t->timeScale);
  }
  --updating_;
  Compact();
}

void TweenManager::Compact() {
  if (updating_ > 0 || !stale_) return;
  stale_ = false;
  auto drop = [](const Entry& e) {
    if (e.Live()) return false;
    // Records that a nested tween has left the lists; KillLinked reads this to pass over it.
    if (e.tween->parent) e.tween->unlisted_ = true;
    return true;
  };
  for (auto& list : lists_) std::erase_if(list, drop);
  for (auto& list : pending_) std::erase_if(list, drop);
}

// The generation check gives a moved tween one visit although it may have several entries. `f`
// must not add or move tweens, as that could reallocate the vector being walked.
template <class F>
void TweenManager::ForEachLive(F f) const {
  for (const auto& list : lists_)
    for (const auto& e : list)
      if (e.Live()) f(e.tween);
  for (const auto& list : pending_)
    for (const auto& e : list)
      if (e.Live()) f(e.tween);
}

template <class P>
std::vector<std::shared_ptr<TweenCore>> TweenManager::Collect(P pred) const {
  std::vector<std::shared_ptr<TweenCore>> out;
  ForEachLive([&](const std::shared_ptr<TweenCore>& t) {
    if (pred(*t)) out.push_back(t);
  });
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->seq_ < b->seq_; });
  return out;
}

// A null target selects all live top-level tweens, which is why the per-target operations return 0
// on null before coming here. The snapshot's shared pointers keep the tweens alive through `f`,
// and `active` is tested again because a callback may have killed a later one.
template <class F>
int TweenManager::ForTarget(const void* target, F f) {
  // Callbacks may add tweens; only those present now are touched.
  auto snapshot = Collect([&](const TweenCore& t) { return target == nullptr || t.target == target; });
  int n = 0;
  for (auto& t : snapshot) {
    if (!t->active) continue;
    f(*t);
    ++n;
  }
  Compact();
  return n;
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  return ForTarget(target, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target, bool withCallbacks) {
  if (!target) return 0;
  return ForTarget(target, [&](TweenCore& t) { t.Complete(withCallbacks); });
}

int TweenManager::Pause(const void* target) {
  if (!target) return 0;
  return ForTarget(target, [](TweenCore& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
  if (!target) return 0;
  return ForTarget(target, [](TweenCore& t) { t.Play(); });
}

int TweenManager::Restart(const void* target) {
  if (!target) return 0;
  return ForTarget(target, [](TweenCore& t) { t.Restart(true, -1.0f); });
}

int TweenManager::Rewind(const void* target) {
  if (!target) return 0;
  return ForTarget(target, [](TweenCore& t) { t.Rewind(true); });
}

int TweenManager::TogglePause(const void* target) {
  if (!target) return 0;
  return ForTarget(target, [](TweenCore& t) {
    if (t.isPlaying) t.Pause();
    else t.Play();
  });
}

// Null is not refused here: it matches tweens that have no target.
bool TweenManager::IsTweening(const void* target, bool alsoCheckIfPlaying) const {
  bool found = false;
  ForEachLive([&](const std::shared_ptr<TweenCore>& t) {
    if (t->target == target && (!alsoCheckIfPlaying || t->isPlaying)) found = true;
  });
  return found;
}

std::vector<Tween> TweenManager::TweensOf(const void* target) const {
  std::vector<Tween> out;
  for (auto& t : Collect([&](const TweenCore& t) { return t.target == target; })) out.emplace_back(t);
  return out;
}

int TweenManager::KillAll(bool complete) {
  return ForTarget(nullptr, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::CompleteAll(bool withCallbacks) {
  return ForTarget(nullptr, [&](TweenCore& t) { t.Complete(withCallbacks); });
}

int TweenManager::PauseAll() {
  return ForTarget(nullptr, [](TweenCore& t) { t.Pause(); });
}

int TweenManager::PlayAll() {
  return ForTarget(nullptr, [](TweenCore& t) { t.Play(); });
}

// The size test is true at powers of two from 16 up. If nothing can be dropped at 16, the next
// sweep comes at 32, which keeps the average cost of an insertion low.
void TweenManager::IndexLink(TweenCore& tween) {
  auto& list = linked_[tween.linkId];
  // Objects that live long gather links of finished tweens: drop those now and then.
  if (list.size() >= 16 && (list.size() & (list.size() - 1)) == 0)
    std::erase_if(list, [](const std::weak_ptr<TweenCore>& w) {
      auto t = w.lock();
      return !t || !t->active;
    });
  list.push_back(tween.weak_from_this());
}

int TweenManager::KillLinked(int instanceId) {
  if (instanceId == 0) return 0;
  auto it = linked_.find(instanceId);
  if (it == linked_.end()) return 0;
  auto candidates = std::move(it->second);
  linked_.erase(it);
  // Every listed tween tied to the object, in creation order: nested ones too until a compaction
  // takes them off the lists.
  std::vector<std::shared_ptr<TweenCore>> linked;
  for (auto& w : candidates) {
    auto t = w.lock();
    // IndexLink takes nothing out of other buckets, so a relinked tween may still be listed under
    // an old id; its own linkId decides.
    if (!t || t->manager != this || !t->active || t->linkId != instanceId || t->unlisted_) continue;
    linked.push_back(std::move(t));
  }
  std::sort(linked.begin(), linked.end(), [](const auto& a, const auto& b) { return a->seq_ < b->seq_; });
  // A tween indexed twice under one id has equal creation numbers, so sorting has put the copies
  // side by side for unique to remove.
  linked.erase(std::unique(linked.begin(), linked.end()), linked.end());
  int n = 0;
  for (auto& t : linked) {
    if (!t->active) continue;
    t->KillSilently();
    ++n;
  }
  Compact();
  return n;
}

int TweenManager::TotalActiveTweens() const {
  int n = 0;
  ForEachLive([&](const std::shared_ptr<TweenCore>&) { ++n; });
  return n;
}

int TweenManager::TotalPlayingTweens() const {
  int n = 0;
  ForEachLive([&](const std::shared_ptr<TweenCore>& t) { n += t->isPlaying ? 1 : 0; });
  return n;
}

// Unsigned arithmetic wraps, so the same starting state yields the same series of seeds.
std::uint64_t TweenManager::NextShakeSeed() {
  seedState_ = seedState_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return seedState_;
}

}  // namespace Engine::Tweening
