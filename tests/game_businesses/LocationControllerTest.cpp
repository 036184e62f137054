#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/core/Core.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/Locations/LocationController.h"
#include "game/Core/Locations/NameBoard.h"
#include "game/Core/Locations/NameBoardTextConnector.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/UI/Businesses/BusinessNameUI.h"
#include "game/Core/UI/Businesses/BusinessNameUIProvider.h"
#include "game/Core/UI/UIProvider/UIChainProvider.h"
#include "game/Infrastructure/Services/LocationAnalyticsHelper.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/ServiceLocator.h"
#include "sdk/Orvanta.h"
#include "sdk/OrvantaManager.h"
#include "ReadyInterstitials.h"
#include "test_support/DataFolder.h"
#include "test_support/WorldFixture.h"

namespace {

using Core::Locations::LocationController;
using Core::Locations::NameBoard;
using Engine::Ptr;
using NameWindow = Core::UI::Providers::BusinessNameUIProvider;

class LocationControllerTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Events reach the native plugin only once the SDK is up.
    OrvantaSpace::OrvantaManager::initialized = true;
    business.businessTitle = "Hot Dog Truck";
    // The naming window as a player meets it: its name text and apply button, through the chain.
    window.businessNameUIPrefab = Engine::UI::UITemplate("BusinessNameUI", [](Engine::GameObject& root) {
      auto ui = root.AddComponent<Core::UI::BusinessNameUI>();
      ui->content = Engine::UI::CreateUIObject("Content", root.transform());
      ui->inputField = Engine::UI::CreateUIObject("Name", ui->content->transform())->AddComponent<Engine::UI::InputField>();
      ui->applyButton = Engine::UI::CreateUIObject("Apply", ui->content->transform())->AddComponent<Engine::UI::Button>();
    });
    window.ManualAwake();
    chain.allUIChainProviders_Editor = {&window};
    chain.ManualAwake();
    sent = Orvanta::OnEventSent().Add([this](const std::string& name, const std::string& context) {
      if (name == "Business start") starts.push_back(context);
    });
  }
  void TearDown() override {
    Orvanta::OnEventSent().Remove(sent);
    OrvantaSpace::OrvantaManager::initialized = false;
    WorldTest::TearDown();
  }
  // Loads the location: a controller with its main sign and a connected second sign.
  void Enter(bool withSign = true) {
    locator = std::make_unique<Infrastructure::Services::ServiceLocator>();
    locator->Init();
    locator->Register(&globalData);
    // The location's analytics levels, as the scene wakes them first.
    Engine::GameObject::Create("LocationAnalyticsHelper")
        ->AddComponent<Infrastructure::Services::LocationAnalyticsHelper>()
        ->ManualAwake();
    auto go = Engine::GameObject::Create("Location");
    controller = go->AddComponent<LocationController>();
    controller->businessData = Ptr<Core::Businesses::BusinessData>(&business);
    controller->saveData.uniqueID = "H1_location";
    if (withSign) {
      sign = Engine::GameObject::Create("Sign")->AddComponent<NameBoard>();
      sign->uniqueID = "H1_sign";
      controller->namePlate = sign;
      copy = Engine::GameObject::Create("Copy")->AddComponent<NameBoard>();
      copy->uniqueID = "H1_sign_copy";
      auto connector = Engine::GameObject::Create("Connector")->AddComponent<Core::Locations::NameBoardTextConnector>();
      connector->originalNameBoard = sign;
      connector->nameBoards = {copy};
    }
    firstEntries = 0;
    controller->onFirstEntryToLocation.Add([this] { ++firstEntries; });
    controller->ManualAwake();
    controller->ManualStart();
    Step();
  }
  void Name(const std::string& text) {
    sign->ChangeText();
    ASSERT_TRUE(window.spawnedBusinessNameUI && window.spawnedBusinessNameUI->IsShown());
    window.spawnedBusinessNameUI->inputField->SetText(text);  // the player types the name
    window.spawnedBusinessNameUI->applyButton->Press();
  }

  // A level start writes the SDK's settings file.
  TestSupport::DataFolder folder{"analytics"};
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator;
  Infrastructure::Services::GlobalData globalData;
  Core::Businesses::BusinessData business;
  NameWindow window;
  Core::UI::Providers::UIChainProvider chain;
  Ptr<LocationController> controller;
  Ptr<NameBoard> sign, copy;
  int firstEntries = 0;
  std::vector<std::string> starts;
  Engine::SubscriptionId sent = 0;
};

TEST_F(LocationControllerTest, TheFirstEntryLastsUntilTheBusinessIsNamed) {
  Enter();
  EXPECT_EQ(firstEntries, 1);
  EXPECT_EQ(Infrastructure::Services::ServiceLocator::Instance()->GetSingle<LocationController>(), controller.get());
  NewWorld();
  Enter();
  EXPECT_EQ(firstEntries, 1) << "leaving before naming: the next entry is a first entry again";
  Name("Dogs & Co");
  EXPECT_EQ(store->GetString("H1_location"), R"({"uniqueID":"H1_location","isFirstEntry":false})");
  EXPECT_EQ(store->GetString("H1_sign"), R"({"name":"Dogs & Co"})");
  EXPECT_EQ(starts, (std::vector<std::string>{"Hot Dog Truck"}));
  NewWorld();
  Enter();
  EXPECT_EQ(firstEntries, 0);
  EXPECT_EQ(sign->saveData.name, "Dogs & Co");
}

TEST_F(LocationControllerTest, ConnectedSignsFollowEveryRename) {
  Enter();
  Name("First");
  EXPECT_EQ(copy->saveData.name, "First");
  Name("Second");
  EXPECT_EQ(copy->saveData.name, "Second");
  EXPECT_EQ(store->GetString("H1_sign_copy"), R"({"name":"Second"})");
  EXPECT_EQ(starts.size(), 2u) << "every naming sends the event";
}

TEST_F(LocationControllerTest, EveryEntryAsksForAnInterstitialAfterItsFirstEntryCheck) {
  TestSupport::ReadyInterstitials ads;
  std::vector<std::string> journal;
  ASSERT_TRUE(ads.Start(*world, journal));
  for (bool named : {false, true}) {
    SCOPED_TRACE(named ? "named" : "first entry");
    journal.clear();
    auto entry = Engine::GameObject::Create("Location")->AddComponent<LocationController>();
    entry->saveData.uniqueID = "H2_location";
    entry->saveData.isFirstEntry = !named;
    entry->onFirstEntryToLocation.Add([&] { journal.push_back("first entry"); });
    entry->ManualStart();
    EXPECT_EQ(journal, named ? std::vector<std::string>{"interstitial"}
                             : (std::vector<std::string>{"first entry", "interstitial"}));
    ASSERT_TRUE(TestSupport::ReadyInterstitials::AwaitNext(*world));
  }
}

TEST_F(LocationControllerTest, ALocationWithoutASignStaysInItsFirstEntry) {
  Enter(false);
  NewWorld();
  Enter(false);
  EXPECT_EQ(firstEntries, 1);
}

}  // namespace
