/*
 * Turns a business into a filled row: it finds the saved progress, picks the income row for that
 * level, instantiates the template and initializes the view. The data is checked before anything
 * is instantiated, so a business that lacks it leaves no object behind. Callers must expect an
 * empty result.
 */
#include "game/Core/UI/BusinessIncome/BusinessIncomeViewFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Income/BusinessIncomeCalculator.h"
#include "game/Core/Income/BusinessIncomeService.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::BusinessIncome {

using ::Infrastructure::Services::Service;

// Keeps only a reference to the template, which must therefore outlive the factory. The services
// are looked up once, here; without the income service Create returns nothing.
BusinessIncomeViewFactory::BusinessIncomeViewFactory(const Engine::Template& viewPrefab) : viewPrefab_(viewPrefab) {
  if (Service::Has<::Infrastructure::Services::GlobalData>()) globalData_ = Service::Get<::Infrastructure::Services::GlobalData>();
  if (Service::Has<::Core::Income::BusinessIncomeService>()) incomeService_ = Service::Get<::Core::Income::BusinessIncomeService>();
}

Engine::Ptr<BusinessIncomeView> BusinessIncomeViewFactory::Create(::Core::Businesses::BusinessData* business, Engine::Transform* parent) {
  if (!business || !business->incomeData || !incomeService_) return {};
  auto* progress = incomeService_->GetProgressData(business->locationKey);
  // A saved level beyond the table shows (and earns at) the last row.
  const auto* row = progress ? ::Core::Income::BusinessIncomeCalculator::RowOf(*business, progress->level) : nullptr;
  if (!row) {
    Engine::Log::Warning("Something went wrong.. No income row for business \"" + business->businessTitle + "\".");
    return {};
  }
  auto object = Engine::Instantiate(viewPrefab_, parent);
  auto view = object ? object->GetComponent<BusinessIncomeView>() : Engine::Ptr<BusinessIncomeView>();
  if (!view) {
    // An instance without the view component would otherwise stay under the parent as an empty
    // row.
    if (object) Engine::Object::Destroy(object.get());
    return {};
  }
  // Without the global data the row is shown locked.
  const bool unlocked = globalData_ && globalData_->saveData->completedBusinesses.Contains(business->locationKey);
  // The number of table rows serves as the top level: with 10 rows, a row of level 10 is the last.
  view->Initialize(business->businessTitle, business->businessIcon, *row, progress, unlocked,
                   static_cast<int>(business->incomeData->data.size()));
  return view;
}

}  // namespace Core::UI::BusinessIncome
