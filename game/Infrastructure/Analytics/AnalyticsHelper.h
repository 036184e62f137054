#pragma once
// The game's analytics events of its features, one family each (daily pass, piggy bank, managers,
// battle pass with its tasks and offers, the gem completion of a spend area, the shop, the timed
// business build, failed downloads). An event's name is the family's prefix and an action; its
// context is a JSON fragment without the outer braces. The dashboards read the ids as they stand
// in the text, without quotes around them.
#include <string>

namespace Infrastructure::Analytics {

class AnalyticsHelper {
 public:
  class GeneralEvents {
   public:
    static constexpr const char* STARTED = "started";
    static constexpr const char* SHOWED = "showed";
    static constexpr const char* HIDED = "hided";
    static constexpr const char* REWARD_COLLECTED = "reward_collected";
    static constexpr const char* FINISHED = "finished";
    static constexpr const char* PURCHASED = "purchased";
    static constexpr const char* SKIPPED = "skipped";

    // Through the facade, with a grey log line.
    static void SendEvent(const std::string& eventName, const std::string& context);
    // "numID": n, "uniqueID": id, "currentTileID": tile.
    static std::string BaseContext(int numId, const std::string& uniqueID, const std::string& currentTileID);

    static void Started(const std::string& eventNamePrefix, int numId, const std::string& uniqueID,
                        const std::string& currentTileID);
    static void Showed(const std::string& eventNamePrefix, int numId, const std::string& uniqueID,
                       const std::string& currentTileID);
    static void Hided(const std::string& eventNamePrefix, int numId, const std::string& uniqueID,
                      const std::string& currentTileID);
    static void Finished(const std::string& eventNamePrefix, const std::string& context);
    static void Skipped(const std::string& eventNamePrefix, const std::string& context);
    static void Purchased(const std::string& eventNamePrefix, const std::string& context);
    static void RewardCollected(const std::string& eventNamePrefix, const std::string& context);
  };

  class DailyPass {
   public:
    static constexpr const char* kPrefix = "daily_pass_";
    void Started(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Hided(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void RewardCollected(int numId, const std::string& uniqueID, const std::string& currentTileID, int passLevel,
                         int secondsFromPassStart);
    void Finished(int numId, const std::string& uniqueID, int passLevel);
  };

  class PiggyBank {
   public:
    static constexpr const char* kPrefix = "piggy_bank_";
    void Started(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Hided(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Collected(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID, int secondsFromCollected);
    void Finished(int numId, const std::string& uniqueID);
  };

  class Managers {
   public:
    static constexpr const char* kPrefix = "manager_";
    void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Hided(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void FreeActivate(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void RVActivate(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void ItemActivate(int numId, const std::string& uniqueID, const std::string& currentTileID,
                      const std::string& itemUniqueID);
  };

  class BattlePass {
   public:
    static constexpr const char* kPrefix = "battle_pass_";

    class Tasks {
     public:
      static constexpr const char* kPrefix = "battle_pass_task_";
      void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
      void Hided(int numId, const std::string& uniqueID, const std::string& currentTileID);
      void Completed(int numId, const std::string& uniqueID, const std::string& currentTileID, int battleCoinReward);
      void AllCompleted(int numId, const std::string& uniqueID, const std::string& currentTileID);
      void RewardCollected(int numId, const std::string& uniqueID, const std::string& currentTileID,
                           int battleCoinReward);
      void Refreshed(int numId, const std::string& uniqueID);
    };

    class Offers {
     public:
      static constexpr const char* kPrefix = "battle_pass_offer_";
      void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
      void Hided(int numId, const std::string& uniqueID, const std::string& currentTileID);
      void Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID);
    };

    Tasks tasks;
    Offers offers;

    void Started(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Hided(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Finished(int numId, const std::string& uniqueID);
    void LevelUp(int numId, const std::string& uniqueID, const std::string& currentTileID, int secondsFromPassStart);
    void RewardCollected(int numId, const std::string& uniqueID, const std::string& currentTileID, int passLevel,
                         int secondsFromPassStart, const std::string& passType);
  };

  class CompleteSpendArea {
   public:
    static constexpr const char* kPrefix = "complete_spend_area_";
    void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Purchased(int numId, const std::string& uniqueID, const std::string& currentTileID);
  };

  class Shop {
   public:
    static constexpr const char* kPrefix = "shop_";
    void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Hided(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void MoneyRefresh(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void MoneyPurchase(int numId, const std::string& uniqueID, const std::string& currentTileID);
  };

  class BusinessTimer {
   public:
    static constexpr const char* kPrefix = "business_timer_";
    void Showed(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Skipped(int numId, const std::string& uniqueID, const std::string& currentTileID);
    void Finished(int numId, const std::string& uniqueID, const std::string& currentTileID);
  };

  class Addressaables {
   public:
    // A location scene or asset bundle that failed to download or load.
    void LoadFail(const std::string& bundleName);
  };

  static inline DailyPass dailyPass;
  static inline PiggyBank piggyBank;
  static inline Managers managers;
  static inline BattlePass battlePass;
  static inline CompleteSpendArea completeSpendArea;
  static inline Shop shop;
  static inline BusinessTimer businessTimer;
  static inline Addressaables addressaables;
};

}  // namespace Infrastructure::Analytics
