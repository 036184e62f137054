#pragma once
// Owns the running tweens and advances them when the frame loop (or a test) calls Update for a
// phase. A tween created during frame N first advances in frame N + 1, so its time counts from the
// moment it was made and a delayed call never fires inside the call (or frame) that scheduled it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::Tweening {

class Tween;

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager the creation functions use: the current world's, else a process-wide default.
  static TweenManager& Current();
  using CurrentProvider = TweenManager* (*)();
  // Overrides the choice (tests with a private manager); null restores it.
  static void SetCurrentProvider(CurrentProvider provider);
  static CurrentProvider currentProvider();
  static TweenManager& Default();

  // Starts frame N + 1: tweens made from now on wait for the frame after.
  void BeginFrame() { ++frame_; }
  std::int64_t frame() const { return frame_; }
  // Advances every playing top-level tween of that phase. `deltaTime` is scaled game time,
  // `unscaledDeltaTime` real time; each tween picks one and multiplies by its own time scale.
  void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

  // Takes ownership of a new tween (the creation functions call this).
  void Add(const std::shared_ptr<TweenCore>& tween);

  // Operations on every top-level tween whose target is `target`; they return how many they touched.
  int Kill(const void* target, bool complete = false);
  int Complete(const void* target, bool withCallbacks = true);
  int Pause(const void* target);
  int Play(const void* target);
  int Restart(const void* target);
  int Rewind(const void* target);
  int TogglePause(const void* target);
  bool IsTweening(const void* target, bool alsoCheckIfPlaying = false) const;
  std::vector<Tween> TweensOf(const void* target) const;

  int KillAll(bool complete = false);
  int CompleteAll(bool withCallbacks = true);
  int PauseAll();
  int PlayAll();
  // Kills, without any callback, the tweens linked to the object with this instance id.
  int KillLinked(int instanceId);

  int TotalActiveTweens() const;
  int TotalPlayingTweens() const;

  // Seed of the shakes' random directions; each shake draws its own seed from this stream.
  void SetRandomSeed(std::uint64_t seed) { seedState_ = seed; }
  std::uint64_t NextShakeSeed();

 private:
  friend class TweenCore;
  friend class SequenceCore;
  // One entry per top-level tween in the list of the phase that advances it. An entry whose
  // generation no longer matches the tween's is left over from a phase change.
  struct Entry {
    std::shared_ptr<TweenCore> tween;
    std::uint32_t gen = 0;
    bool Live() const { return tween->active && !tween->parent && gen == tween->listGen_; }
  };
  static constexpr int kPhases = 4;

  template <class F>
  int ForTarget(const void* target, F f);
  // Live tweens matching `pred`, in creation order.
  template <class P>
  std::vector<std::shared_ptr<TweenCore>> Collect(P pred) const;
  template <class F>
  void ForEachLive(F f) const;
  // A tween died, nested or changed phase: its old entry goes at the next compaction.
  void NoteStale() { stale_ = true; }
  void Retype(TweenCore& tween);
  void IndexLink(TweenCore& tween);
  void MergePending(int phase);
  void Compact();

  // Each phase's tweens in creation order, and tweens that moved into it since its last update.
  std::vector<Entry> lists_[kPhases];
  std::vector<Entry> pending_[kPhases];
  bool stale_ = false;
  std::uint64_t nextSeq_ = 0;
  // Tweens by the instance id they were linked to, so an object's destruction finds its tweens
  // without looking at every tween.
  std::unordered_map<int, std::vector<std::weak_ptr<TweenCore>>> linked_;
  std::int64_t frame_ = 0;
  int updating_ = 0;
  std::uint64_t seedState_ = 0x7A3C5EEDULL;
};

}  // namespace Engine::Tweening
