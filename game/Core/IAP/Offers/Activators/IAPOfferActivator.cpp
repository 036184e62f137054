#include "game/Core/IAP/Offers/Activators/IAPOfferActivator.h"

#include "engine/data/Json.h"

namespace Core::IAP {

std::shared_ptr<IAPOfferActivator::Data> IAPOfferActivator::ReadData(std::string_view remoteJson) {
  auto root = Engine::Json::Value::parse(remoteJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return nullptr;
  auto member = root.find("activatorData");
  if (member == root.end() || !member->is_object()) return nullptr;
  auto type = member->find("$type");
  if (type == member->end() || !type->is_string()) return nullptr;
  const auto* entry = Engine::Json::TypeRegistry<Data>::FindByName(type->get_ref<const std::string&>());
  if (!entry) return nullptr;
  auto data = entry->create();
  entry->read(*member, *data, Engine::Json::ReadContext{Engine::Json::Dialect::General});
  return data;
}

std::string IAPOfferActivator::WriteData(const std::shared_ptr<Data>& data) {
  if (!data) return "null";
  const auto* entry = Engine::Json::TypeRegistry<Data>::FindByType(std::type_index(typeid(*data)));
  if (!entry) return "null";
  Engine::Json::Value out = Engine::Json::Value::object();
  out["$type"] = entry->name;
  entry->write(*data, out, Engine::Json::Dialect::General);
  return out.dump();
}

}  // namespace Core::IAP
