#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Generation/Helpers/OnRoomBuilded_RuleAdder_String.h"

namespace Core::Interactable {

void OnRoomBuilded_RuleAdder_String::Awake() {
  AddRule(closeRule);
  Subscribe();
}

void OnRoomBuilded_RuleAdder_String::OnValidate() { targetRoom = GetComponentInParent<Core::RoomBuilder>(true); }

void OnRoomBuilded_RuleAdder_String::OnDestroy() {
  addedRules_.RemoveAll();
  Unsubscribe();
}

void OnRoomBuilded_RuleAdder_String::Subscribe() {
  if (!targetRoom) {
    Engine::Log::Error("OnRoomBuilded_RuleAdder_String " + gameObject()->name() + " has no RoomBuilder to follow", this);
    return;
  }
  if (subscribed_) return;
  targetRoom->OnBuildComplete().Add(this, &OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildComplete);
  targetRoom->OnBuildImmediately().Add(this, &OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildImmediately);
  subscribed_ = true;
}

void OnRoomBuilded_RuleAdder_String::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (!targetRoom) return;
  targetRoom->OnBuildComplete().Remove(this, &OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildComplete);
  targetRoom->OnBuildImmediately().Remove(this, &OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildImmediately);
}

void OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildComplete(Core::IBuildedCallbackOwner* /*owner*/) {
  Unsubscribe();
  AddRule(openRule);
}

void OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildImmediately(Core::IBuildedCallbackOwner* /*owner*/) {
  Unsubscribe();
  AddRule(openRule);
}

void OnRoomBuilded_RuleAdder_String::AddRule(const RulePtr& rule) {
  if (!targetGenerator || !rule) {
    Engine::Log::Error("OnRoomBuilded_RuleAdder_String " + gameObject()->name() + " has no generator or rule", this);
    return;
  }
  addedRules_.Add(targetGenerator.get(), rule);
}

}  // namespace Core::Interactable
