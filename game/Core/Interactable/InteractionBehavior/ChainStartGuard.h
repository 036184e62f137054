#pragma once
// Shared by the machines that loop their chains: a chain that ends inside the call that began it
// never waited on any step, and beginning the next one at once would recurse without end. The
// guard counts the chain beginnings on the stack and, when a new one is asked for inside them,
// starts it on the next frame instead (warning once per machine).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable::InteractionBehavior {

class ChainStartGuard {
 public:
  // Marks a chain beginning under way for as long as it lives.
  class Scope {
   public:
    explicit Scope(ChainStartGuard& guard) : guard_(guard) { ++guard_.depth_; }
    ~Scope() { --guard_.depth_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ChainStartGuard& guard_;
  };

  bool IsNested() const { return depth_ > 0; }
  // True while a chain that never waited is held back until the next frame.
  bool IsDeferred() const { return deferred_; }

  // Calls `start` on `owner` next frame, once however often it is asked before then; nothing runs
  // if the owner is gone by then. The guard must be a member of the owner.
  template <class Owner>
  void DeferToNextFrame(Owner* owner, void (Owner::*start)()) {
    if (!reported_) {
      reported_ = true;
      Engine::Log::Warning("Every step of a chain of " + owner->gameObject()->name() +
                               " completed at once; the next chain starts on the next frame.",
                           owner);
    }
    if (deferred_) return;
    deferred_ = true;
    handle_ = Core::Infrastructure::CoroutineRunner::StartRoutine(StartNextFrame(Engine::Ptr<Owner>(owner), this, start));
  }

  void Stop() { Engine::StopRoutine(handle_); }

 private:
  template <class Owner>
  static Engine::Routine StartNextFrame(Engine::Ptr<Owner> owner, ChainStartGuard* guard, void (Owner::*start)()) {
    co_await Engine::NextFrame{};
    if (!owner) co_return;  // the guard went with its owner
    guard->deferred_ = false;
    (owner.get()->*start)();
  }

  int depth_ = 0;
  bool deferred_ = false;
  bool reported_ = false;
  Engine::RoutineHandle handle_;
};

}  // namespace Core::Interactable::InteractionBehavior
