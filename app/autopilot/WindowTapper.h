#pragma once
// Answers the windows that wait for the player, with taps of the pointer on their buttons: the
// style-selection windows (equipment and business) get their first style, then their apply button;
// a building part's timer panel its apply button once it shows; the level-up choice window
// its first choice that can be taken; the assistant choice its plain hire; the completed-business
// window its close button; an offer
// window and the shop window their close button, or a purchase button once when buying offers
// (close after a failed purchase); a boost offer it walked into its close button, or its video button when it watches
// adverts (and close when no video comes); the manager offer its free first hire, or close once
// the hire is no longer free; the passes' windows and buttons as PassTapper says. Only a tap that
// reaches the button counts: a button covered or not drawn is waited for, as a player waits, and
// the window says why it holds. A full-screen advert covers every window: it is waited out
// until its close button shows, and that button is tapped. The cross-promotion window, which
// pauses the game, is read and closed once its close button shows; so is the community module's
// invitation; the five-star rate popup gets "not now".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/PassTapper.h"
#include "engine/core/Core.h"
#include "engine/math/Vector.h"

namespace Engine::UI {
class Button;
}

namespace Kestrow::OrvantaExternals::CrossPromo {
class CrossPromoManager;
class CrossPromoUI;
class PromotionWindow;
}  // namespace Kestrow::OrvantaExternals::CrossPromo

namespace App {

struct SceneIndex;

class WindowTapper {
 public:
  // Between two taps, so each press and release reaches the window before the next.
  static constexpr double kTapInterval = 0.5;
  // How long a popup shows before the first tap on it.
  static constexpr double kReadTime = 1.5;

  // How long a tapped video may take before the offer is closed instead.
  static constexpr double kAdvertPatience = 10.0;
  // Real seconds between an advert's close button showing and the tap on it (and between taps).
  static constexpr double kAdvertCloseDelay = 0.5;

  explicit WindowTapper(Engine::World& world);
  ~WindowTapper();
  WindowTapper(const WindowTapper&) = delete;
  WindowTapper& operator=(const WindowTapper&) = delete;

  // Boost offers are answered with their video button instead of close.
  bool watchAdverts = false;
  // Offer windows are answered with their purchase button instead of close.
  bool buyOffers = false;
  // The cross-promotion and community windows are declined with their close buttons once those
  // show, and the rate popup with cancel; a test that taps them itself turns this off.
  bool answerPromotions = true;
  // Whether the passes' lit tasks button is tapped (see PassTapper::openTasks).
  bool openPassTasks = true;
  // The autopilot's kept index of the scene; without one the scene is looked at as it is.
  const SceneIndex* scene = nullptr;

  // True while a window waits for the player; `print` hears each tap.
  bool Frame(double now, const std::function<void(const std::string&)>& print);
  // While Frame holds the player: the window that holds and, when its button could not be tapped,
  // why ("the money boost holds; close on the money boost cannot be tapped: covered by …").
  std::string HoldReason() const;
  // Where a tap lands on the button, when a tap there reaches it.
  static std::optional<Engine::Vector2> TapPoint(const Engine::UI::Button& button);
  // True when something outside the button's own window is drawn over it (a window on top).
  static bool CoveredByAnotherWindow(const Engine::UI::Button& button);

 private:
  // Taps the button where a tap reaches it; false, with the reason kept, when none does.
  bool TapButton(Engine::UI::Button* button, const std::string& what,
                 const std::function<void(const std::string&)>& print);
  // What takes a tap at the button's centre instead of it.
  static std::string CoverOf(const Engine::UI::Button& button);
  // The newbie offer's window; false when it is not up.
  bool AnswerOffer(double now, const std::function<void(const std::string&)>& print);
  // The shop window, answered as the newbie offer's: close, or with buyOffers the first store
  // pack once, then close; false when it is not up. The autopilot never opens it.
  bool AnswerShop(double now, const std::function<void(const std::string&)>& print);
  // A store offer's window while `shown`: after the reading time its purchase button once with
  // --buy-offers, else (or after that) close; false when it is not up.
  struct BuyWindowState {
    double shownSince = -1.0;
    bool purchaseTapped = false;
  };
  bool AnswerBuyWindow(bool shown, Engine::UI::Button* purchase, Engine::UI::Button* close, const std::string& name,
                       BuyWindowState& state, double now, const std::function<void(const std::string&)>& print);
  // The no-ads offer's window, and the piggy bank's with its bought overlay (tapped until the pig
  // breaks); false when none is up.
  bool AnswerNoAdsAndPiggyBank(double now, const std::function<void(const std::string&)>& print);
  // The snake and line offers' windows, answered as the newbie offer's: close, or with --buy-offers
  // the current stage once, then close; false when none is up.
  bool AnswerStagedOffers(double now, const std::function<void(const std::string&)>& print);
  // The pick-one offer (its first bar with --buy-offers), the one-time offer with its warning
  // (closed too: the dismissal) and the generic offer; false when none is up.
  bool AnswerOfferFamilies(double now, const std::function<void(const std::string&)>& print);
  // The offline-income window (its free option) and the energy restore offer (its free grant the
  // first time, else continue waiting); false when neither is up.
  bool AnswerIncomeWindows(double now, const std::function<void(const std::string&)>& print);
  // Hears the outcome of each purchase once the purchase service exists.
  void HearPurchases();
  // The full-screen advert that covers the screen; false when none shows.
  bool AnswerAdvert(const std::function<void(const std::string&)>& print);
  // A building part's apply button once its build timer is over; true when it was tapped.
  bool AnswerBuildTimer(double now, const std::function<void(const std::string&)>& print);
  // The manager offer while it shows; false when it is not up.
  bool AnswerManager(double now, const std::function<void(const std::string&)>& print);
  // The cross-promotion window: read, then declined with its close button once it shows.
  bool AnswerCrossPromo(const std::function<void(const std::string&)>& print);
  bool AnswerPromotionWindow(Kestrow::OrvantaExternals::CrossPromo::PromotionWindow* window, const std::string& what,
                             double& shownSince, const std::function<void(const std::string&)>& print);
  // The community module's invitation window, as the cross-promotion's.
  bool AnswerCommunityModule(const std::function<void(const std::string&)>& print);
  // The five-star rate popup: read, then cancel.
  bool AnswerRatePopup(double now, const std::function<void(const std::string&)>& print);
  // The community invitation: read, then declined with its exit button.
  bool AnswerCommunity(double now, const std::function<void(const std::string&)>& print);
  // The leaderboard's main window, watched while its first-show animation plays and closed once
  // read after it, and its reward window, collected or continued once read; false when neither is up.
  bool AnswerLeaderboard(double now, const std::function<void(const std::string&)>& print);
  // The assistant choice, with its plain hire after the reading time; false when it is not up.
  bool AnswerAssistantSelection(double now, const std::function<void(const std::string&)>& print);
  // The naming window: the player keeps the random name it offers.
  bool AnswerNaming(double now, const std::function<void(const std::string&)>& print);
  // The money-boost or speed-boost offer when one shows; true when it was answered this frame.
  bool AnswerBoost(double now, const std::function<void(const std::string&)>& print);
  // A shown rewarded window other than the boosts': its name, close and video buttons.
  struct IncomeOffer {
    const char* name;
    bool shown;
    Engine::UI::Button* close;
    Engine::UI::Button* video;
  };
  static IncomeOffer ShownIncomeOffer();
  // A tutorial overlay that leaves a control uncovered: after the reading time that control is
  // tapped once (the business-task panel's show button when the hint points at the panel); false
  // when no overlay shows or it uncovers no control.
  bool AnswerTutorialOverlay(double now, const std::function<void(const std::string&)>& print);

  // A window's root object found by name: looked for once the game announces its window (twice a
  // second until it is there), then kept.
  struct KeptObject {
    Engine::Ptr<Engine::GameObject> object;
    bool announced = false;
    double lookAgainAt = 0.0;
  };
  Engine::Ptr<Engine::GameObject> Kept(KeptObject& kept, const char* name, double now);

  Engine::World& world;
  // The window holding the player this frame, and the last button that could not be tapped.
  std::string holding;
  std::string untappable;
  KeptObject communityRoot, ratePopupRoot;
  const void* crossPromoManager = nullptr;
  Engine::Ptr<Kestrow::OrvantaExternals::CrossPromo::CrossPromoUI> crossPromoWindow;
  Engine::SubscriptionId communityShowSubscriptions[2] = {0, 0}, rateShowSubscription = 0;
  double nextTap = 0.0;
  bool styleTapped = false;
  double popupShownSince = -1.0;
  // When the overlay now up first showed, and whether its control was tapped.
  double overlayShownSince = -1.0;
  bool overlayTapped = false;
  double assistantShownSince = -1.0;
  double namingShownSince = -1.0;
  double offerShownSince = -1.0;
  double communityShownSince = -1.0;
  double leaderboardShownSince = -1.0;
  double promotionShownSince = -1.0;
  double communityModuleShownSince = -1.0;
  double rateShownSince = -1.0;
  double incomeShownSince = -1.0;
  bool offerPurchaseTapped = false;
  double shopShownSince = -1.0;
  bool shopPurchaseTapped = false;
  bool shopCloseTapped = false;
  BuyWindowState noAdsWindow, piggyWindow;
  BuyWindowState snakeWindow, lineWindow;
  BuyWindowState pickOneWindow, oneTimeWindow, oneTimeWarning, genericWindow;
  void* purchaseService = nullptr;
  Engine::SubscriptionId purchasedSubscription = 0, failedSubscription = 0;
  double boostShownSince = -1.0;
  double managerShownSince = -1.0;
  double buildTimerCheckAt = 0.0;
  double videoTappedAt = -1.0;
  // Real time of the advert's next tap on its close button; unset while none shows.
  double advertTapAt = -1.0;
  // Real time before which the promotion and community windows take no further tap.
  double promotionTapAt = 0.0;
  // What came of the offers, said at the next frame.
  std::vector<std::string> outcomes;
  Engine::SubscriptionId moneyReward = 0;
  Engine::SubscriptionId speedReward = 0;
  // The season pass's and the daily pass's windows and buttons.
  PassTapper passes{kTapInterval, kReadTime};
};

}  // namespace App
