#pragma once
// Makes the business income window's rows from the row template: the business's title, icon,
// progress and current income row, locked until the business is completed.
#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "game/Core/Businesses/BusinessData.h"

namespace Infrastructure::Services {
class GlobalData;
}
namespace Core::Income {
class BusinessIncomeService;
}

namespace Core::UI::BusinessIncome {

class BusinessIncomeView;

class BusinessIncomeViewFactory {
 public:
  explicit BusinessIncomeViewFactory(const Engine::Template& viewPrefab);
  // None for a business without a progress record or an income row at its level.
  Engine::Ptr<BusinessIncomeView> Create(::Core::Businesses::BusinessData* business, Engine::Transform* parent);

 private:
  const Engine::Template& viewPrefab_;
  ::Infrastructure::Services::GlobalData* globalData_ = nullptr;
  ::Core::Income::BusinessIncomeService* incomeService_ = nullptr;
};

}  // namespace Core::UI::BusinessIncome
