/*
 * Checks how purchases and offer expiries move the player's grade, how a new player gets a start
 * grade, and how a weighted draw can pick the next grade. Saved state goes into the preference
 * store as JSON and is loaded by OnServiceCreated. Events then arrive through a purchase on the
 * simulated store or a direct ReduceGrade call, and the result is read from the service and, for
 * the rule table, from a fresh load of the save.
 */
#include "IAPFixture.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/IAP/Grades/IAPGradesService.h"

namespace IAPTesting {

using Core::IAP::IAPGrade;
using Core::IAP::IAPGradesService;

class IAPGradesTest : public IAPTest {
 protected:
  void SetUp() override {
    IAPTest::SetUp();
    grades.uniqueID = "iap_grades";
    for (int g = 1; g <= 6; ++g) grades.gradesData.push_back({static_cast<IAPGrade>(g), 0.0f, 0.0f});
    generator.default_DataToGeneration->push_back({"stay", 10.0f});
    // A weight of 0 keeps "next" from being drawn by default, so grades move only by purchases and
    // expiries unless a test supplies other weights.
    generator.default_DataToGeneration->push_back({"next", 0.0f});
    grades.weightedGenerator = Ptr<Core::Generation::WeightedGeneratorBase<std::string>>(&generator);
    Start();
  }
  // Called without an argument it leaves the store as it is, so a second start loads what the
  // first one saved.
  void StartGrades(const std::string& saved = "") {
    if (!saved.empty()) store->SetString("iap_grades", saved);
    grades.OnServiceCreated();
  }
  int64_t HoursAgo(double hours) {
    return world->clock().UtcNowTicks() - static_cast<int64_t>(hours * 3600.0 * Engine::kTicksPerSecond);
  }
  Core::Generation::String_WeightedGenerator generator;
  IAPGradesService grades;
};

// Five expiries at grade 4 count up to 5, lower the grade to 3 and reset the counter to 0. At
// grade 1 the grade cannot fall, and the counter stays at 5.
TEST_F(IAPGradesTest, PurchasesAndExpiriesMoveTheGradeAsTheRulesSay) {
  const struct {
    const char* what;
    int grade;
    double hoursSincePurchase;  // < 0: never bought
    int boughtGrade;            // 0: five offers expire instead
    int expectedGrade;
    int expectedDowngradeAttempts;
  } cases[] = {
      {"new player, five expiries: the minimum stays", 1, -1, 0, 1, 5},
      {"buying at the grade raises it by one", 3, -1, 3, 4, 0},
      {"buying dearer jumps to that grade", 3, -1, 5, 5, 0},
      {"expiries 2 h after a purchase are not counted", 4, 2, 0, 4, 0},
      {"the fifth expiry 13 h after a purchase lowers it", 4, 13, 0, 3, 0},
      {"buying cheaper counts as one expiry", 4, -1, 2, 4, 1},
  };
  for (const auto& c : cases) {
    const int64_t last = c.hoursSincePurchase < 0 ? 0 : HoursAgo(c.hoursSincePurchase);
    // The same service object runs all cases, so its state is emptied before the next save is
    // loaded.
    grades.saveData = {};
    StartGrades(R"({"currentGrade":)" + std::to_string(c.grade) + R"(,"isStartGradeAssigned":true,"lastPurchaseDayTime":)" +
                std::to_string(last) + "}");
    if (c.boughtGrade) {
      gems.grade = static_cast<IAPGrade>(c.boughtGrade);  // a pack sold again in every case
      gems.hasGradeImpact = true;
      Buy("gems");
      // The store answers within two frames, and the grade moves only once the purchase has gone
      // through.
      Step(2);
    } else {
      for (int i = 0; i < 5; ++i) grades.ReduceGrade();
    }
    EXPECT_EQ(static_cast<int>(grades.GetCurrentGrade()), c.expectedGrade) << c.what;
    EXPECT_EQ(grades.saveData.downgradeAttempts, c.expectedDowngradeAttempts) << c.what;
    const auto reloaded = Core::Infrastructure::Saves::SaveLoadSystem::Load<IAPGradesService::SaveData>("iap_grades");
    EXPECT_EQ(reloaded.currentGrade, grades.GetCurrentGrade()) << c.what << ": saved";
  }
}

TEST_F(IAPGradesTest, AProductWithoutGradeImpactChangesNeitherGradeNorPurchaseTime) {
  StartGrades(R"({"currentGrade":3,"isStartGradeAssigned":true,"lastPurchaseDayTime":5})");
  // Grade 5 is dearer than the current 3 and would make the grade jump if the product had grade
  // impact; the flag is left at its default here. The purchase time of 5 would also show any
  // rewrite.
  pack.grade = IAPGrade::Grade_5;
  Buy("pack");
  Step(2);
  EXPECT_EQ(grades.GetCurrentGrade(), IAPGrade::Grade_3);
  EXPECT_EQ(grades.saveData.lastPurchaseDayTime, 5);
}

TEST_F(IAPGradesTest, ANewPlayerTakesTheRemoteStartGradeOnce) {
  Orvanta::remoteConfig().IAPGradesData = R"({"startGrade":2})";
  StartGrades();
  EXPECT_EQ(grades.GetCurrentGrade(), IAPGrade::Grade_2);
  Orvanta::remoteConfig().IAPGradesData = R"({"startGrade":4})";
  // Emptying the memory makes the second start depend on the save. The stored grade 2 wins over
  // the new remote value 4, so the start grade is assigned once.
  grades.saveData = {};
  StartGrades();
  EXPECT_EQ(grades.GetCurrentGrade(), IAPGrade::Grade_2);
  Orvanta::remoteConfig().IAPGradesData.reset();
}

TEST_F(IAPGradesTest, TheDrawnGradeIsTheNextOnlyWhenTheRemoteListNamesItsId) {
  const struct {
    const char* what;
    const char* weights;
    IAPGrade expected;
    bool logged;
  } cases[] = {
      {"both ids, the next one drawn", R"([{"changeValue":"stay","changeWeight":0,"changeType":10},{"changeValue":"next","changeWeight":5,"changeType":10}])",
       IAPGrade::Grade_4, false},
      {"both ids, staying drawn", R"([{"changeValue":"stay","changeWeight":5,"changeType":0},{"changeValue":"next","changeWeight":0,"changeType":0}])",
       IAPGrade::Grade_3, false},
      {"only the staying id: the drawn next matches nothing", R"([{"changeValue":"stay","changeWeight":0,"changeType":10},{"changeValue":"next","changeWeight":5,"changeType":10}])",
       IAPGrade::Grade_3, true},
      {"an empty list", "[]", IAPGrade::Grade_3, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case has its own generator and service, so weights loaded for one case do not carry
    // over to the next.
    Core::Generation::String_WeightedGenerator draw;
    draw.default_DataToGeneration->push_back({"stay", 10.0f});
    draw.default_DataToGeneration->push_back({"next", 0.0f});
    IAPGradesService service;
    service.uniqueID = "iap_grades_draw";
    service.gradesData = grades.gradesData;
    service.weightedGenerator = Ptr<Core::Generation::WeightedGeneratorBase<std::string>>(&draw);
    store->SetString("iap_grades_draw", R"({"currentGrade":3,"isStartGradeAssigned":true})");
    Orvanta::remoteConfig().IAPGradesData = std::string(R"({"gradesChangeWeights":)") + c.weights + "}";
    service.OnServiceCreated();
    // Tied to the third row by position, so moving rows breaks it. The list is cut after start-up,
    // when the generator already has both weights: it still draws "next", which the service no
    // longer finds, so the grade stays at 3 and a message is logged.
    if (n++ == 2) service.remoteData.gradesChangeWeights.resize(1);  // the list names one id only
    // Start-up messages are dropped so that only the draw itself can produce the expected line.
    log.Clear();
    EXPECT_EQ(service.GetWeightedCurrentGrade(), c.expected) << c.what;
    EXPECT_EQ(log.Contains("Generated grade id <"), c.logged) << c.what;
  }
  Orvanta::remoteConfig().IAPGradesData.reset();
}

}  // namespace IAPTesting
