#pragma once
// Closes a key while a room is not built and opens it once it is.
#include <utility>

#include "game/Core/Businesses/RoomBuilder.h"
#include "game/Core/Generation/Helpers/OnBuilt_RuleAdderT.h"

namespace Core::Interactable {

class OnRoomBuilded_RuleAdder_String : public OnBuilt_RuleAdderT<OnRoomBuilded_RuleAdder_String> {
 public:
  static constexpr const char* kName = "OnRoomBuilded_RuleAdder_String";
  static constexpr const char* kBuilderKind = "RoomBuilder";

  Engine::Ptr<Core::RoomBuilder> targetRoom;

  // Authoring: the builder is the first RoomBuilder among the parents.
  void OnValidate();

  void TargetRoom_OnBuildComplete(Core::IBuildedCallbackOwner* owner);
  void TargetRoom_OnBuildImmediately(Core::IBuildedCallbackOwner* owner);

  Core::IBuildedCallbackOwner* Builder() const { return targetRoom.get(); }
  static constexpr auto BuildHandlers() {
    return std::pair{&OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildComplete,
                     &OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildImmediately};
  }
};

}  // namespace Core::Interactable
