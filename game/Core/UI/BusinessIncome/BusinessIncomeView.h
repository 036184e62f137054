/*
 * Declares a row that holds its own location key and passes its controls' presses on as requests.
 * It keeps a shared life flag so that an answer arriving late can tell whether the row still
 * exists.
 */
#pragma once
// One row of the business income window: name and icon, income per hour, the accumulated income
// bar, collect and upgrade buttons and the automatic collection switch; locked until the
// business is completed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Income/BusinessIncomeProgressData.h"
#include "game/Core/Income/BusinessIncomeTable.h"

namespace Core::UI::BusinessIncome {

class BusinessIncomeCollectButton;
class BusinessIncomeUpgradeButton;
class BusinessIncomeAutoCollectToggle;
class BusinessIncomeProgressBar;
class BusinessIncomeUpgradeAnimator;

class BusinessIncomeView : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Image> businessIcon;
  Engine::Ptr<Engine::UI::Image> businessIconLocked;
  Engine::Ptr<Engine::UI::Text> businessNameText;
  Engine::Ptr<Engine::UI::Text> incomeText;
  // {0} is replaced by the income per hour; the tags are rich text that shrinks the suffix.
  std::string incomeTextFormat = "{0}<size=-10>/h</size>";
  Engine::Ptr<BusinessIncomeCollectButton> collectButton;
  Engine::Ptr<BusinessIncomeUpgradeButton> upgradeButton;
  Engine::Ptr<BusinessIncomeAutoCollectToggle> autoCollectToggle;
  Engine::Ptr<BusinessIncomeProgressBar> progressBar;
  Engine::Ptr<BusinessIncomeUpgradeAnimator> upgradeAnimator;
  // Shown while the row is locked and hidden once it is unlocked; enableOnUnlock is the opposite
  // group.
  std::vector<Engine::Ptr<Engine::GameObject>> enableOnLock;
  std::vector<Engine::Ptr<Engine::GameObject>> enableOnUnlock;

  LocationKey GetLocationKey() const { return locationKey_; }
  BusinessIncomeCollectButton* CollectButton() const { return collectButton.get(); }

  // The row gives the income, cost and bar limit; topLevel is the level at which the upgrade
  // button stops offering upgrades. A null progress leaves the location key at None.
  void Initialize(const std::string& businessName, const std::string& icon, const ::Core::Income::BusinessIncomeUpgradeData& row,
                  ::Core::Income::BusinessIncomeProgressData* progress, bool unlocked, int topLevel);
  // Redraws the row from the values of the level just reached and plays the upgrade effects.
  void OnUpgrade(const ::Core::Income::BusinessIncomeUpgradeData& row, int topLevel);
  void SetBusinessName(const std::string& name);
  // Pass true to show the row as unlocked.
  void SetLocked(bool unlocked);

 protected:
  void OnDestroy() override;

 private:
  void SetIncomeText(uint64_t incomePerHour);
  LocationKey locationKey_ = LocationKey::None;
  // Handler ids for the three controls, needed to remove them in OnDestroy.
  Engine::SubscriptionId collect_ = 0, upgrade_ = 0, toggle_ = 0;
  // Pending upgrade callbacks hold copies of this pointer, so the flag outlives the row and can
  // still be read afterwards.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~BusinessIncomeView() override { *alive_ = false; }
};

}  // namespace Core::UI::BusinessIncome
