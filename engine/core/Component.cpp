/*
 * Connects a component's own state to its game object, the world and the routines it hosts. The
 * setters store a changed flag first and then tell the world, so the world sees the new value when
 * called. Hosted routines are held in a list that is created on first use.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

// Out of line, so the vtables and destructors are compiled once here rather than in every user.
Component::~Component() = default;
Behaviour::~Behaviour() = default;

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_) gameObject_->world().OnComponentEnabledChanged(this);
}

void Component::SetUpdateIdle(bool idle) {
  if (updateIdle_ == idle) return;
  updateIdle_ = idle;
  // The flag is kept even while unregistered; the world hears of it only for a component in its
  // update lists.
  if (gameObject_ && updateRegistered_) gameObject_->world().OnUpdateIdleChanged(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return StartRoutine(this, std::move(routine)); }

void Component::StopCoroutine(const RoutineHandle& handle) {
  // A handle hosted by another component is ignored.
  if (!handle.valid() || handle.state()->host != this) return;
  StopRoutine(handle);
}

void Component::StopAllCoroutines() {
  if (!routines_) return;
  // Moved out first, so a routine adopted during the stops cannot disturb the loop.
  auto routines = std::move(*routines_);
  routines_->clear();
  for (auto& s : routines) StopRoutine(RoutineHandle(s));
  // Routines still running their current step finish it and are destroyed right after.
  for (auto& s : routines)
    if (!s->ended) routines_->push_back(s);
}

void Component::AdoptRoutine(std::shared_ptr<RoutineState> state) {
  if (!routines_) routines_ = std::make_unique<std::vector<std::shared_ptr<RoutineState>>>();
  // Dropping ended routines here keeps the list from growing with each start.
  std::erase_if(*routines_, [](const std::shared_ptr<RoutineState>& s) { return s->ended; });
  routines_->push_back(std::move(state));
}

}  // namespace Engine
