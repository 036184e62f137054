#pragma once
// The advert bidding SDK, simulated: initialisation with its app id, the mediation SDK as its
// network, MRAID versions and policy, and bids by slot id for videos (320 × 480) and banners
// (320 × 50, 728 × 90), answered with a response or an error code and message. Steered by member
// name ("LoadVideoBid", "LoadBannerBid"); every call is recorded (AdCalls, sdk "bidding").
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/devices/JavaBridge.h"

namespace Engine::Devices {

class AdBidding {
 public:
  static constexpr const char* kSdk = "bidding";
  struct BidError {
    std::string code = "NO_FILL";
    std::string message = "No bid";
  };
  using OnBid = std::function<void(const std::string& response)>;
  using OnBidError = std::function<void(const BidError& error)>;

  static void Initialize(const std::string& appId);
  static void SetMediationProvider(const std::string& provider);
  static void SetSupportedMraidVersions(const std::vector<std::string>& versions);
  static void SetMraidPolicy(const std::string& policy);
  static bool IsInitialized();
  static const std::string& appId();

  static void LoadVideoBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onError);
  static void LoadBannerBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onError);

  static void SetAnswer(const std::string& member, NativeAnswer answer);
  static BidError& error();
  static void Reset();
};

}  // namespace Engine::Devices
