#pragma once
// Marks a text field whose value is one of a weighted generator's keys; the authoring tools offer
// the keys of the generator that the named member returns. Nothing reads it while the game runs.
#include <string>
#include <utility>

struct StringWeightedGeneratorKeyAttribute {
  // Name of the member that returns the generator.
  std::string GetGenerator;

  explicit StringWeightedGeneratorKeyAttribute(std::string getGenerator) : GetGenerator(std::move(getGenerator)) {}
};
