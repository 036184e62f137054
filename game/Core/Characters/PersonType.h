#pragma once
// The hero the player plays. Saved as its number, so values never change.

enum class PersonType : int {
  None = 0,
  Male = 1,
  Female = 2,
  Other = 3,
};
