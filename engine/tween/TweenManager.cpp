#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace Engine::Tweening {

namespace {
TweenManager::CurrentProvider gProvider = nullptr;
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  // Dying with the world: no callbacks run, and nested tweens drop their back pointers.
  for (auto& t : tweens_) {
    t->KillSilently();
    t->manager = nullptr;
  }
}

TweenManager& TweenManager::Default() {
  static TweenManager manager;
  return manager;
}

void TweenManager::SetCurrentProvider(CurrentProvider provider) { gProvider = provider; }

TweenManager::CurrentProvider TweenManager::currentProvider() { return gProvider; }

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
  if (!tween) return;
  tween->manager = this;
  tween->createdFrame = frame_;
  tweens_.push_back(tween);
}

void TweenManager::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
  if (updating_ > 0) {
    TweenLogWarning("Tweens cannot be updated from inside a tween update");
    return;
  }
  ++updating_;
  // Tweens added while this runs are appended and skipped: they belong to the current frame.
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* t = tweens_[i].get();
    if (!t->active || t->parent || !t->isPlaying || t->updateType != type || t->createdFrame == frame_) continue;
    if (!t->GuardsAlive()) {
      t->KillSilently();
      continue;
    }
    t->Advance((t->unscaled ? unscaledDeltaTime : deltaTime) * t->timeScale);
  }
  --updating_;
  Compact();
}

void TweenManager::Compact() {
  if (updating_ > 0) return;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->parent; }),
                tweens_.end());
}

template <class F>
int TweenManager::ForTarget(const void* target, F f) {
  // Callbacks may add tweens; only those present now are touched.
  std::vector<std::shared_ptr<TweenCore>> snapshot;
  for (const auto& t : tweens_)
    if (t->active && !t->parent && (target == nullptr || t->target == target)) snapshot.push_back(t);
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

bool TweenManager::IsTweening(const void* target, bool alsoCheckIfPlaying) const {
  for (const auto& t : tweens_)
    if (t->active && !t->parent && t->target == target && (!alsoCheckIfPlaying || t->isPlaying)) return true;
  return false;
}

std::vector<Tween> TweenManager::TweensOf(const void* target) const {
  std::vector<Tween> out;
  for (const auto& t : tweens_)
    if (t->active && !t->parent && t->target == target) out.emplace_back(t);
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

int TweenManager::KillLinked(int instanceId) {
  if (instanceId == 0) return 0;
  int n = 0;
  for (auto& t : tweens_) {
    if (t->active && t->linkId == instanceId) {
      t->KillSilently();
      ++n;
    }
  }
  Compact();
  return n;
}

int TweenManager::TotalActiveTweens() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return t->active && !t->parent; }));
}

int TweenManager::TotalPlayingTweens() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return t->active && !t->parent && t->isPlaying; }));
}

std::uint64_t TweenManager::NextShakeSeed() {
  seedState_ = seedState_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return seedState_;
}

}  // namespace Engine::Tweening
