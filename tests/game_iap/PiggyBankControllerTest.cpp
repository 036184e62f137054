#include "IAPFixture.h"
#include "game/Core/PiggyBank/PiggyBankController.h"

namespace IAPTesting {

using Core::IAP::ProductKey;

// The piggy bank sold as the store's "pack" (which grants 500 money and 5 gems of its own), a
// full bank of 2000 money and 100 gems.
class PiggyBankControllerTest : public IAPTest {
 protected:
  void StartBank() {
    Start();
    pack.key = ProductKey::Piggy_Bank;
    bank.productData = Engine::Ptr<Core::IAP::IAPProductData>(&pack);
    locator->Register(&bank);
    bank.localSaveData.isGenerated = true;
    bank.localSaveData.targetPiggyBankCapacity = bank.localSaveData.currentPiggyBankCapacity = 2000;
    bank.localSaveData.generatedGemReward = 100;
  }
  Core::PiggyBank::PiggyBankController bank;
};

TEST_F(PiggyBankControllerTest, ABoughtBankCallsTheWindowBackBeforeItPaysItsMoneyAndGemsAndEnds) {
  StartBank();
  // Another product bought meanwhile is not the bank's.
  Buy("gems");
  bank.PurchaseRequest([this] { trace.push_back("window"); });
  Step(4);
  const std::vector<std::string> tail(trace.end() - 3, trace.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"window", "grant money 2000", "grant gems 100"}));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "window"), 1);
  EXPECT_FALSE(bank.IsGenerated());
  EXPECT_FALSE(bank.IsCompleted());
}

TEST_F(PiggyBankControllerTest, AFailedPurchaseOnlyStopsListeningAndTheBankStaysFull) {
  StartBank();
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Fail(StorePurchaseFailure::UserCancelled));
  bank.PurchaseRequest([this] { trace.push_back("window"); });
  Step(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "window"), 0);
  EXPECT_TRUE(bank.IsCompleted());
  InAppStore::SetAnswer(InAppStore::kPurchase, StoreAnswer::Succeed());
  Buy("pack");
  Step(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "window"), 0) << "a later purchase is not the failed request's";
  EXPECT_TRUE(bank.IsGenerated());
}

}  // namespace IAPTesting
