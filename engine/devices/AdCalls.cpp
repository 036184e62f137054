/*
 * Holds two process-wide lists: the log of SDK calls and a queue of answers waiting for their
 * moment in real time. Later stamps an answer with its due time and asks the current world for its
 * AdCallbackPump, whose update takes the due answers out and runs them. Neither list belongs to a
 * world, so log entries stay until Reset and answers until delivery or Reset.
 */
#include "engine/devices/AdCalls.h"

#include <algorithm>
#include <utility>

namespace Engine::Devices {

namespace {
struct Pending {
  double due = 0.0;
  std::function<void()> answer;
};
std::vector<Pending>& Queue() {
  static std::vector<Pending> queue;
  return queue;
}
std::vector<AdSdkCall>& Log() {
  static std::vector<AdSdkCall> log;
  return log;
}
// Without a world the clock reads 0, so an answer queued then with a delay of 0.5 is due at 0.5.
double Realtime() {
  World* w = World::CurrentOrNull();
  return w ? w->time().realtimeSinceStartup : 0.0;
}
}  // namespace

void AdCalls::Record(const std::string& sdk, const std::string& member, std::vector<std::string> args) {
  Log().push_back({sdk, member, std::move(args), Realtime()});
}

const std::vector<AdSdkCall>& AdCalls::calls() { return Log(); }

std::vector<AdSdkCall> AdCalls::Named(const std::string& sdk, const std::string& member) {
  std::vector<AdSdkCall> out;
  for (const AdSdkCall& c : Log())
    if (c.sdk == sdk && c.member == member) out.push_back(c);
  return out;
}

size_t AdCalls::Count(const std::string& sdk, const std::string& member) { return Named(sdk, member).size(); }

void AdCalls::Later(double delaySeconds, std::function<void()> answer) {
  Queue().push_back({Realtime() + std::max(0.0, delaySeconds), std::move(answer)});
  if (World* w = World::CurrentOrNull()) w->System<AdCallbackPump>();
}

void AdCalls::Answer(const NativeAnswer& steer, std::function<void()> succeeded, std::function<void()> failed) {
  switch (steer.mode) {
    case NativeAnswer::Mode::Never:
      return;
    case NativeAnswer::Mode::Fail:
      // Without a failure handler nothing is queued and the call goes unanswered.
      if (failed) Later(0.0, std::move(failed));
      return;
    case NativeAnswer::Mode::Delay:
      Later(steer.delaySeconds, std::move(succeeded));
      return;
    case NativeAnswer::Mode::Succeed:
      Later(0.0, std::move(succeeded));
      return;
  }
}

size_t AdCalls::PendingCount() { return Queue().size(); }

void AdCalls::Reset() {
  Queue().clear();
  Log().clear();
}

void AdCallbackPump::OnUpdate() {
  auto& queue = Queue();
  if (queue.empty()) return;
  const double now = world().time().realtimeSinceStartup;
  // Due answers leave the queue before the first one runs, because an answer may call Later, and
  // growing the vector would invalidate this loop's iterators. An answer queued with no delay
  // during delivery therefore waits for the next update.
  std::vector<Pending> due;
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
  // In the order they were due; answers may queue further answers.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (Pending& p : due) p.answer();
}

}  // namespace Engine::Devices
