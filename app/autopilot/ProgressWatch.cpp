#include "app/autopilot/ProgressWatch.h"

namespace App {

void ProgressWatch::Start(double now, float distance, double mark) {
  lastProgress = now;
  bestDistance = distance;
  lastMark = mark;
}

bool ProgressWatch::Stalled(double now, float distance, double mark) {
  if (distance <= bestDistance - kDistanceStep || mark != lastMark) {
    lastProgress = now;
    if (distance < bestDistance) bestDistance = distance;
    lastMark = mark;
  }
  return now - lastProgress >= patience;
}

}  // namespace App
