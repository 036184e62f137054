#pragma once
// Marks a field that may be edited only on the object template, never on a placed copy. Nothing
// reads it while the game runs.
#include <string>
#include <utility>

struct EditInTemplateOnlyAttribute {
  // Name of the member that gives the object whose template is checked; empty means the
  // component's own object.
  std::string ObjectGetter;

  EditInTemplateOnlyAttribute() = default;
  explicit EditInTemplateOnlyAttribute(std::string objectGetter) : ObjectGetter(std::move(objectGetter)) {}
};
