/*
 * Translates SDL events for a window of 100 x 200 units drawn on 200 x 400 pixels, and checks
 * which become input and where.
 */
#include "engine/window/window_event.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

std::optional<WindowEvent> Translate(const SDL_Event& event) {
  return WindowEvent::From(event, {100, 200}, {200, 400});
}

TEST(WindowEvent, GivesThePointerInPixelsFromTheBottomLeft) {
  const auto press = Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
  ASSERT_TRUE(press);
  EXPECT_EQ(press->Input.Kind, InputEvent::Type::PointerDown);
  // The middle of the unit is meant: (10 + 0.5) × 2 is 21, and from the bottom 400 - (0 + 0.5) × 2
  // is 399.
  EXPECT_EQ(press->Input.Position, Vec2(21, 399));
  EXPECT_FALSE(Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}));
}

TEST(WindowEvent, AHeldKeyCountsOnce) {
  SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F1}}};
  ASSERT_TRUE(Translate(event));
  EXPECT_EQ(Translate(event)->Input.PressedKey, Key::F1);
  // SDL sets this on the key-down events it repeats while a key is held.
  event.key.repeat = 1;
  EXPECT_FALSE(Translate(event));
}

}  // namespace
}  // namespace tessaro
