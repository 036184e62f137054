#include "game/Features/LeaderBoard/Foundation/Core/AfterAreaStartLeaderboardRemoteHandler.h"

#include "engine/core/Log.h"

namespace Features::Leaderboard::Foundation::Core {

namespace {
template <typename Nodes, typename Write>
void ForEach(const Nodes& nodes, Write write) {
  for (const auto& node : nodes)
    if (node) write(*node);
}
}  // namespace

bool AfterAreaStartLeaderboardRemoteHandler::HandleRemote(const LocalLeaderboardData* data) {
  const auto* d = dynamic_cast<const AfterAreaStartLocalLeaderboardData*>(data);
  if (!d) {
    Engine::Log::Error("Something went wrong.. the leaderboard's local data is not AfterAreaStartLocalLeaderboardData; its start condition keeps the authored values.");
    return false;
  }
  ForEach(spendAreaOpenedConditions, [&](auto& n) { n.SetShowAfterAreaUniqueID(d->firstShowAfterArea); });
  ForEach(spendAreaOpenedEventConditions, [&](auto& n) { n.SetShowAfterAreaUniqueID(d->firstShowAfterArea); });
  ForEach(timerToShowAfterFirstArea, [&](auto& n) { n.SetWaitSeconds(d->timeToShowAfterFirstArea_seconds); });
  ForEach(timerToShowOnTargetAreaPurchased, [&](auto& n) { n.SetWaitSeconds(d->timeToShowOnTargetAreaPurchased_seconds); });
  ForEach(timerDelayBetweenLeaderboards, [&](auto& n) { n.SetWaitSeconds(d->delayBetweenLeaderboards); });
  return true;
}

void AfterAreaStartLeaderboardRemoteHandler::StartDelayBetweenLeaderboards() {
  ForEach(timerDelayBetweenLeaderboards, [](auto& n) { n.StartNewRun(); });
}

}  // namespace Features::Leaderboard::Foundation::Core
