#pragma once
// What the simulated advert SDKs share: the record of every call they received, and answers that
// arrive later on the main thread, after some real seconds, during a frame's update.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/devices/JavaBridge.h"

namespace Engine::Devices {

struct AdSdkCall {
  std::string sdk;
  std::string member;
  std::vector<std::string> args;
  double realtime = 0.0;
};

namespace AdCalls {
void Record(const std::string& sdk, const std::string& member, std::vector<std::string> args = {});
const std::vector<AdSdkCall>& calls();
// Calls of that SDK and member, in order.
std::vector<AdSdkCall> Named(const std::string& sdk, const std::string& member);
size_t Count(const std::string& sdk, const std::string& member);

// Runs `answer` on the main thread after `delaySeconds` of real time (0: the next update).
void Later(double delaySeconds, std::function<void()> answer);
// As steered: at once (next update), after the delay, never; Fail runs `failed` instead.
void Answer(const NativeAnswer& steer, std::function<void()> succeeded, std::function<void()> failed = {});
size_t PendingCount();
void Reset();
}  // namespace AdCalls

// The per-world delivery of the advert SDKs' later answers.
class AdCallbackPump : public WorldSystem {
 public:
  void OnUpdate() override;
};

}  // namespace Engine::Devices
