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

void ProgressWatch::Extend(double seconds) {
  if (seconds > 0.0) lastProgress += seconds;
}

}  // namespace App
