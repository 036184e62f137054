#pragma once
// Closes a key while a stuff builder is not built and opens it once it is.
#include <utility>

#include "game/Core/Businesses/StuffBuilder.h"
#include "game/Core/Generation/Helpers/OnBuilt_RuleAdderT.h"

class OnStuffBuilt_RuleAdder_String : public Core::Interactable::OnBuilt_RuleAdderT<OnStuffBuilt_RuleAdder_String> {
 public:
  static constexpr const char* kName = "OnStuffBuilt_RuleAdder_String";
  static constexpr const char* kBuilderKind = "StuffBuilder";

  Engine::Ptr<Core::StuffBuilder> stuffBuilder;

  // Authoring: the builder is the first StuffBuilder among the children, inactive ones included.
  void OnValidate();

  void StuffBuilder_OnBuildComplete(Core::IBuildedCallbackOwner* owner);
  void StuffBuilder_OnBuildImmediately(Core::IBuildedCallbackOwner* owner);
  // Authoring: the open rule becomes a copy of the close rule.
  void CopyCloseRuleToOpenRule();

  Core::IBuildedCallbackOwner* Builder() const { return stuffBuilder.get(); }
  static constexpr auto BuildHandlers() {
    return std::pair{&OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildComplete,
                     &OnStuffBuilt_RuleAdder_String::StuffBuilder_OnBuildImmediately};
  }
};
