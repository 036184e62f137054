#pragma once
// How the inspector edits a colour field: with or without alpha, plain or high dynamic range, either
// fixed or decided at edit time by a named member. Nothing reads it while the game runs.
#include <string>
#include <utility>

struct ColorUsageAttribute {
  bool ShowAlpha = true;
  bool HDR = false;
  // Names of members that decide ShowAlpha / HDR at edit time; empty when fixed.
  std::string ShowAlphaGetter;
  std::string HDRGetter;
  float MinBrightness = 0.0f;
  float MaxBrightness = 8.0f;
  float MinExposureValue = 0.125f;
  float MaxExposureValue = 3.0f;

  explicit ColorUsageAttribute(bool showAlpha) : ShowAlpha(showAlpha) {}
  explicit ColorUsageAttribute(std::string showAlphaGetter) : ShowAlphaGetter(std::move(showAlphaGetter)) {}
  // Keeps a text literal from choosing the bool form.
  explicit ColorUsageAttribute(const char* showAlphaGetter) : ShowAlphaGetter(showAlphaGetter) {}
  ColorUsageAttribute(bool showAlpha, bool hdr) : ShowAlpha(showAlpha), HDR(hdr) {}
  ColorUsageAttribute(bool showAlpha, std::string hdrGetter) : ShowAlpha(showAlpha), HDRGetter(std::move(hdrGetter)) {}
  ColorUsageAttribute(bool showAlpha, const char* hdrGetter) : ShowAlpha(showAlpha), HDRGetter(hdrGetter) {}
  ColorUsageAttribute(std::string showAlphaGetter, bool hdr) : HDR(hdr), ShowAlphaGetter(std::move(showAlphaGetter)) {}
  ColorUsageAttribute(const char* showAlphaGetter, bool hdr) : HDR(hdr), ShowAlphaGetter(showAlphaGetter) {}
  ColorUsageAttribute(std::string showAlphaGetter, std::string hdrGetter)
      : ShowAlphaGetter(std::move(showAlphaGetter)), HDRGetter(std::move(hdrGetter)) {}
  ColorUsageAttribute(const char* showAlphaGetter, const char* hdrGetter)
      : ShowAlphaGetter(showAlphaGetter), HDRGetter(hdrGetter) {}
};
