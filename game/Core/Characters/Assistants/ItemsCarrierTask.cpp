#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"

#include <typeinfo>

#include "game/Core/Interactions/INeedInteraction_Item.h"

namespace Core::Characters::Assistants {

namespace {

std::string ObjectText(const Engine::Object* object) {
  if (!object) return {};
  std::string type = Engine::DemangledTypeName(typeid(*object).name());
  if (auto colon = type.rfind("::"); colon != std::string::npos) type.erase(0, colon + 2);
  return object->name() + " (" + type + ")";
}

}  // namespace

std::string ItemsCarrierTask::ToString() const {
  return "needPlace " + ObjectText(dynamic_cast<const Engine::Object*>(needPlace.get())) + ", targetHolder " +
         ObjectText(targetHolder.get()) + ", needItem " + ::ToString(needItem);
}

}  // namespace Core::Characters::Assistants
