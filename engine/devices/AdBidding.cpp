/*
 * Simulates an ad bidding SDK without any network: calls that configure it or ask for a bid are
 * recorded through AdCalls, and bids are answered from settings held in one shared State. Both
 * load methods go through Bid, which picks the answer stored under the method's name and hands
 * both outcomes to AdCalls::Answer.
 */
#include "engine/devices/AdBidding.h"

#include "engine/devices/AdCalls.h"

namespace Engine::Devices {

namespace {
struct State {
  bool initialized = false;
  std::string appId;
  std::map<std::string, NativeAnswer> answers;
  AdBidding::BidError error;
};
State& S() {
  static State s;
  return s;
}
void Bid(const char* member, int width, int height, const std::string& slotId, AdBidding::OnBid onSuccess,
         AdBidding::OnBidError onError) {
  AdCalls::Record(AdBidding::kSdk, member, {std::to_string(width), std::to_string(height), slotId});
  auto it = S().answers.find(member);
  // A member without a stored answer succeeds. The answer is copied, so changing the map later
  // does not affect this bid.
  const NativeAnswer steer = it == S().answers.end() ? NativeAnswer::Succeed() : it->second;
  // Slot "s1" at 320 by 50 gives "bid:s1:320x50".
  const std::string response = "bid:" + slotId + ":" + std::to_string(width) + "x" + std::to_string(height);
  // The response is fixed now, but the error is read when the failure callback runs, so it shows
  // later edits.
  AdCalls::Answer(
      steer, [onSuccess, response] { if (onSuccess) onSuccess(response); },
      [onError] { if (onError) onError(S().error); });
}
}  // namespace

void AdBidding::Initialize(const std::string& appId) {
  AdCalls::Record(kSdk, "Initialize", {appId});
  S().initialized = true;
  S().appId = appId;
}
void AdBidding::SetMediationProvider(const std::string& provider) {
  AdCalls::Record(kSdk, "SetMediationProvider", {provider});
}
void AdBidding::SetSupportedMraidVersions(const std::vector<std::string>& versions) {
  AdCalls::Record(kSdk, "SetSupportedMraidVersions", versions);
}
void AdBidding::SetMraidPolicy(const std::string& policy) { AdCalls::Record(kSdk, "SetMraidPolicy", {policy}); }
bool AdBidding::IsInitialized() { return S().initialized; }
const std::string& AdBidding::appId() { return S().appId; }

void AdBidding::LoadVideoBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onError) {
  Bid("LoadVideoBid", width, height, slotId, std::move(onSuccess), std::move(onError));
}
void AdBidding::LoadBannerBid(int width, int height, const std::string& slotId, OnBid onSuccess, OnBidError onError) {
  Bid("LoadBannerBid", width, height, slotId, std::move(onSuccess), std::move(onError));
}

// The name must match the one passed to Bid, such as "LoadVideoBid"; any other is stored but not
// looked up.
void AdBidding::SetAnswer(const std::string& member, NativeAnswer answer) { S().answers[member] = std::move(answer); }
AdBidding::BidError& AdBidding::error() { return S().error; }
void AdBidding::Reset() { S() = State{}; }

}  // namespace Engine::Devices
