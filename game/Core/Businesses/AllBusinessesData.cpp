/*
 * Prepares the list of businesses once at service creation and then answers lookups from it.
 * Creation first lays remote or frozen rows over the business data, depending on whether each
 * business is bought, and then builds a map by location and a list sorted by required stars. The
 * neighbour queries filter that sorted list down to businesses that are placed and enabled. The
 * static queries go through the registered instance and give null without one.
 */
#include "game/Core/Businesses/AllBusinessesData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::Businesses {

using ::Infrastructure::Services::GlobalData;

namespace {

AllBusinessesData::RemoteData Parse(const std::string& text) {
  AllBusinessesData::RemoteData rows;
  Engine::RecordJson::FromJsonOverwrite(text, rows);
  return rows;
}

}  // namespace

AllBusinessesData::~AllBusinessesData() {
  // Clears the registration only if it is still this object, so destroying an older catalogue does
  // not unregister a newer one.
  if (Instance == this) Instance = nullptr;
}

void AllBusinessesData::OnServiceCreated() {
  Instance = this;
  // Fetched before the rows are applied, since it tells what has been bought. Without it nothing
  // counts as bought: remote rows reach every business they name and the frozen defaults reach
  // none.
  if (::Infrastructure::Services::Service::Has<GlobalData>())
    globalData = ::Infrastructure::Services::Service::Get<GlobalData>();
  // Has to come before the sort below: rows can change the required stars, and the order is not
  // worked out again.
  HandleRemote();
  businessDataByKey.clear();
  for (const auto& business : businesses) {
    if (!business) continue;
    // The first business keeps the location. A duplicate is logged and cannot be found by key, but
    // it stays in both lists.
    if (!businessDataByKey.emplace(business->locationKey, business).second)
      Engine::Log::Error("AllBusinessesData holds location " + ToString(business->locationKey) + " twice.");
  }
  businessesByCompleteOrder = businesses;
  businessesByCompleteOrder.erase(
      std::remove_if(businessesByCompleteOrder.begin(), businessesByCompleteOrder.end(),
                     [](const Engine::Ptr<BusinessData>& b) { return !b; }),
      businessesByCompleteOrder.end());
  // With required stars 30, 10 and 10 for A, B and C, the order becomes B, C, A.
  std::stable_sort(businessesByCompleteOrder.begin(), businessesByCompleteOrder.end(),
                   [](const Engine::Ptr<BusinessData>& a, const Engine::Ptr<BusinessData>& b) {
                     return a->requiredStars < b->requiredStars;
                   });
}

void AllBusinessesData::HandleRemote() {
  const auto remote = Parse(RemoteGameConfig::TextOf(Orvanta::remoteConfig().BusinessesData));
  const auto frozen = Parse(globalData ? globalData->saveData->remoteBusinessFreeze.value()
                                       : std::string(GlobalData::kRemoteBusinessFreezeDefault));
  auto bought = [this](LocationKey key) {
    return globalData && globalData->saveData->purchasedBusinesses.Contains(key);
  };
  for (const auto& row : remote.businessesRemote) {
    BusinessData* business = FindByUniqueID(row.businessUniqueID);
    if (business && !bought(business->locationKey)) business->SetRemoteData(row);
  }
  // Uses the opposite condition to the loop above, so a business takes rows from one source only.
  // A bought business without a frozen row keeps its authored values.
  for (const auto& row : frozen.businessesRemote) {
    BusinessData* business = FindByUniqueID(row.businessUniqueID);
    if (business && bought(business->locationKey)) business->SetRemoteData(row);
  }
}

BusinessData* AllBusinessesData::FindByUniqueID(const std::string& id) const {
  // Searches the plain list because HandleRemote calls this before the map is filled.
  for (const auto& b : businesses)
    if (b && b->uniqueID == id) return b.get();
  return nullptr;
}

BusinessData* AllBusinessesData::GetBusinessData(LocationKey key) const {
  auto it = businessDataByKey.find(key);
  if (it == businessDataByKey.end() || !it->second) {
    Engine::Log::Error("AllBusinessesData has no business for location " + ToString(key) + ".");
    return nullptr;
  }
  return it->second.get();
}

std::vector<BusinessData*> AllBusinessesData::PlacedEnabledInOrder() const {
  std::vector<BusinessData*> order;
  // Filtered anew on each call, so the result follows the current placement and enabled flag.
  for (const auto& b : businessesByCompleteOrder)
    if (b && b->cityPlacementKey != CityPlacementKey::None && b->isEnableBusiness) order.push_back(b.get());
  return order;
}

BusinessData* AllBusinessesData::GetPreviousBusiness(const BusinessData* currentBusiness) const {
  const auto order = PlacedEnabledInOrder();
  auto it = std::find(order.begin(), order.end(), currentBusiness);
  // Null means either that the business is first or that it is not among the placed and enabled
  // ones.
  if (it == order.end() || it == order.begin()) return nullptr;
  return *(it - 1);
}

BusinessData* AllBusinessesData::GetNextBusiness(const BusinessData* currentBusiness) const {
  const auto order = PlacedEnabledInOrder();
  if (order.empty()) return nullptr;
  auto it = std::find(order.begin(), order.end(), currentBusiness);
  // A business outside the order, null included, gets the first entry. For the order A, B, C:
  // after B comes C, after C comes null, and after null comes A.
  if (it == order.end()) return order.front();
  ++it;
  return it == order.end() ? nullptr : *it;
}

BusinessData* AllBusinessesData::GetPreviousBusiness_static(const BusinessData* currentBusiness) {
  return Instance ? Instance->GetPreviousBusiness(currentBusiness) : nullptr;
}

BusinessData* AllBusinessesData::GetLastBusiness_static() {
  // Takes the end of the full sorted list, so unlike the neighbour queries it can return a
  // business that is unplaced or disabled.
  if (!Instance || Instance->businessesByCompleteOrder.empty()) return nullptr;
  return Instance->businessesByCompleteOrder.back().get();
}

std::string AllBusinessesData::GetRemoteJson() const {
  RemoteData rows;
  // Needs no null check, as empty entries were removed at creation. Rows come out in unlock order,
  // not authored order.
  for (const auto& b : businessesByCompleteOrder) rows.businessesRemote.push_back(b->GetRemoteData());
  return Engine::RecordJson::ToJson(rows);
}

}  // namespace Core::Businesses
