#include <gtest/gtest.h>

#include <string>

#include "app/runner/FrameTimes.h"

namespace {

using App::FrameTimes;
using App::FrameWork;

// The end lines keep the longest frame of the run, and apart from it the longest frame of neither
// the boot nor a load, with where it was and what ran in it.
TEST(FrameTimesTest, TheLongestFrameAndTheLongestOutsideLoadsAreKeptWithWhatRanInThem) {
  FrameTimes times;
  EXPECT_EQ(FrameTimes::Line("longest frame", times.longest()), "longest frame: none");
  const struct {
    double ms, at;
    const char* location;
    FrameWork work;
  } frames[] = {
      {30.0, 0.5, "None", {.boot = true}},
      {55.25, 3.5, "CT_City", {.load = true, .meshBuild = true}},
      {1.5, 4.0, "CT_City", {}},
      {2.75, 90.0, "H1_HotDog_Truck", {.meshBuild = true}},
      {2.0, 95.0, "H1_HotDog_Truck", {}},
      {9.0, 100.0, "CT_City", {.load = true}},
  };
  for (const auto& f : frames) times.Record(f.ms, f.at, f.location, f.work);
  EXPECT_EQ(FrameTimes::Line("longest frame", times.longest()),
            "longest frame: 55.25 ms at 3.50 s in CT_City (load, mesh build)");
  EXPECT_EQ(FrameTimes::Line("longest frame outside loads", times.longestOutsideLoads()),
            "longest frame outside loads: 2.75 ms at 90.00 s in H1_HotDog_Truck (mesh build)");
}

TEST(FrameTimesTest, WhatAFrameDidIsNamedInOrder) {
  const struct {
    FrameWork work;
    const char* said;
  } cases[] = {
      {{}, "play"},
      {{.boot = true}, "boot"},
      {{.load = true}, "load"},
      {{.meshBuild = true}, "mesh build"},
      {{.boot = true, .load = true, .meshBuild = true}, "boot, load, mesh build"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.work.Describe(), c.said);
}

}  // namespace
