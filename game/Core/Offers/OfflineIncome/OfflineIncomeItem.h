/*
 * Models the ways to claim as asset types that share the income calculation and differ in what a
 * claim costs. Code holding a plain item calls AcceptVisitor, and the item picks the visitor's
 * matching overload, so no caller has to test the type or cast.
 */
#pragma once
// One way of claiming the offline income, with its own multiplier; claimed through a visitor.
#include <cstdint>

#include "engine/core/DataAsset.h"
#include "game/Core/IAP/IAPProductData.h"
#include "game/Infrastructure/Currency/Currency.h"

namespace Core::Offers {

enum class OfflineIncomeItemType { None = 0, Free = 1, Rv = 2, Currency = 3, IAP = 4 };

class OfflineIncomeFreeItem;
class OfflineIncomeRvItem;
class OfflineIncomeCurrencyItem;
class OfflineIncomeIAPItem;

// Handles one claim per kind of item. A new kind needs its own overload here, and each concrete
// visitor then has to implement it before it compiles.
class IOfflineIncomeItemsVisitor {
 public:
  virtual ~IOfflineIncomeItemsVisitor() = default;
  virtual void Visit(OfflineIncomeFreeItem& item) = 0;
  virtual void Visit(OfflineIncomeRvItem& item) = 0;
  virtual void Visit(OfflineIncomeCurrencyItem& item) = 0;
  virtual void Visit(OfflineIncomeIAPItem& item) = 0;
};

class OfflineIncomeItem : public Engine::DataAsset {
 public:
  OfflineIncomeItemType type = OfflineIncomeItemType::None;
  float rewardMultiplier = 1.0f;
  // Stays 0, and so does the income, until Initialize sets the amount earned while away.
  uint64_t offlineIncomeValue = 0;

  OfflineIncomeItemType Type() const { return type; }
  void Initialize(uint64_t value) { offlineIncomeValue = value; }
  // In single precision, truncated.
  uint64_t GetIncomeValue() const;
  // Overridden in each subclass because *this has the concrete type only there, and that type
  // selects the overload.
  virtual void AcceptVisitor(IOfflineIncomeItemsVisitor& visitor) = 0;
};

class OfflineIncomeFreeItem : public OfflineIncomeItem {
 public:
  // The constructor sets the tag to match the class, so Type() agrees with the overload that will
  // be visited.
  OfflineIncomeFreeItem() { type = OfflineIncomeItemType::Free; }
  void AcceptVisitor(IOfflineIncomeItemsVisitor& visitor) override { visitor.Visit(*this); }
};

class OfflineIncomeRvItem : public OfflineIncomeItem {
 public:
  OfflineIncomeRvItem() { type = OfflineIncomeItemType::Rv; }
  void AcceptVisitor(IOfflineIncomeItemsVisitor& visitor) override { visitor.Visit(*this); }
};

class OfflineIncomeCurrencyItem : public OfflineIncomeItem {
 public:
  ::Infrastructure::Currencies::Currency cost{::Infrastructure::Currencies::CurrencyType::Gem, 40};
  OfflineIncomeCurrencyItem() { type = OfflineIncomeItemType::Currency; }
  void AcceptVisitor(IOfflineIncomeItemsVisitor& visitor) override { visitor.Visit(*this); }
};

class OfflineIncomeIAPItem : public OfflineIncomeItem {
 public:
  ::Core::IAP::IAPProductData productData;
  OfflineIncomeIAPItem() { type = OfflineIncomeItemType::IAP; }
  void AcceptVisitor(IOfflineIncomeItemsVisitor& visitor) override { visitor.Visit(*this); }
};

}  // namespace Core::Offers
