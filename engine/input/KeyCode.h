/*
 * Fixes the integer code behind each key and mouse button; a member without a number counts up
 * from the one before it, so inserting one inside a run shifts those after it.
 */
#pragma once
// Keys by the codes authored input bindings use.
namespace Engine {

enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  // From A = 97 the run ends at Z = 122, the ASCII codes of the lower-case letters.
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  Mouse0 = 323,
  Mouse1 = 324,
  Mouse2 = 325,
};

}  // namespace Engine
