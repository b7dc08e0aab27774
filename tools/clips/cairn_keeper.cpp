/*
 * Paints one frame of a five-second film for a given moment, with no state kept between frames.
 * The landscape goes down first, back to front, then the pebbles from the bottom up, so later
 * shapes cover earlier ones. A running base height and age carry the stack from one pebble to the
 * next.
 */
#include <algorithm>
#include <array>

#include "clips/films.h"

namespace tessaro {
namespace {

struct Pebble {
  Vec2 Size;
  float Offset;
  float Degrees;
  Color Tint;
};

constexpr std::array kPebbles{
    Pebble{{0.50F, 0.150F}, 0.000F, 0, Color::FromRgb(0x44566c)},
    Pebble{{0.40F, 0.130F}, 0.015F, -3, Color::FromRgb(0xd9705a)},
    Pebble{{0.33F, 0.120F}, -0.020F, 3, Color::FromRgb(0x3f8f8a)},
    Pebble{{0.26F, 0.105F}, 0.012F, -4, Color::FromRgb(0xe9a83f)},
    Pebble{{0.19F, 0.095F}, -0.010F, 4, Color::FromRgb(0x7a6aa8)},
    Pebble{{0.11F, 0.080F}, 0.004F, -2, Color::FromRgb(0xfffaf0)},
};
constexpr float kSeconds = 5;
constexpr float kDropInterval = 0.7F;
constexpr float kFallSeconds = 0.5F;
constexpr float kHorizon = 0.3F;
constexpr float kShore = 0.11F;
constexpr Color kSunlight = Color::FromRgb(0xfff4d6);

void PaintLandscape(FilmFrame& frame, float seconds) {
  const Vec2 sun(0.76F, 0.46F + 0.04F * seconds);
  frame.Glow(sun, 0.42F, kSunlight.WithA(0.6F));
  frame.Disc(sun, 0.11F, kSunlight);
  frame.RoundedBox({0.14F + 0.012F * seconds, 0.8F}, {0.24F, 0.05F}, 0.025F, 0, kWhite.WithA(0.55F));
  frame.RoundedBox({0.86F - 0.008F * seconds, 0.9F}, {0.17F, 0.04F}, 0.02F, 0, kWhite.WithA(0.45F));
  frame.RoundedBox({0.1F, 0.16F}, {0.6F, 0.6F}, 0.08F, 45, Color::FromRgb(0xd9a0a0));
  frame.RoundedBox({0.92F, 0.08F}, {0.56F, 0.56F}, 0.08F, 45, Color::FromRgb(0xe3aca0));
  frame.RoundedBox({0.5F, 0}, {2, 2 * kHorizon}, 0, 0, Color::FromRgb(0x8ccbc8));
  for (const float depth : {0.03F, 0.07F, 0.11F}) {
    const Vec2 glint(sun.x + 0.06F + 0.02F * std::sin(2 * seconds + 60 * depth), kHorizon - depth);
    frame.RoundedBox(glint, {0.2F - depth, 0.012F}, 0.006F, 0, kSunlight.WithA(0.7F));
  }
  frame.Disc({0.5F, kShore + 0.02F - 1.4F}, 1.4F, Color::FromRgb(0xf3dfbd));
}

/// `age` counts from the moment of landing, so it is negative while the pebble falls.
void PaintPebble(FilmFrame& frame, const Pebble& pebble, float base, float age) {
  const float fall = std::min(age, 0.0F) / kFallSeconds;
  const float wobble = age < 0 ? 0 : std::exp(-5 * age) * std::sin(16 * age);
  const Vec2 size = pebble.Size * Vec2(1 + 0.1F * wobble, 1 - 0.2F * wobble);
  // As fall goes from -1 to 0, the extra height runs from 1 through 0.75 at half time to 0, so the
  // pebble speeds up as it drops. Using the squashed height keeps the underside on base.
  const Vec2 center(0.5F + pebble.Offset, base + size.y / 2 + 1 - (1 + fall) * (1 + fall));
  const float degrees = pebble.Degrees * (1 + 5 * fall + 2 * wobble);

  if (age >= 0) frame.Ring(center, size.x / 2 + 0.3F * age, 0.008F, kWhite.WithA(std::max(0.7F - 1.6F * age, 0.0F)));
  frame.RoundedBox(center, size, size.y / 2, degrees, Lerp(pebble.Tint, kBlack, 0.14F));
  const Vec2 lit = size * Vec2(0.94F, 0.8F);
  frame.RoundedBox(center + Vec2(0, size.y * 0.1F), lit, lit.y / 2, degrees, pebble.Tint);
}

FilmFrame PaintCairnKeeper(float seconds) {
  FilmFrame frame(Color::FromRgb(0xffe3b8), Color::FromRgb(0xf6b3a4));
  PaintLandscape(frame, seconds);

  float base = kShore - 0.03F;
  // The first pebble has age 0.2 at the start, so it already lies there. Pebble n, counted from 0,
  // lands at 0.7 * n - 0.2 seconds, the last at 3.3, which leaves 1.7 seconds of rest.
  float age = seconds + kDropInterval - kFallSeconds;
  for (const Pebble& pebble : kPebbles) {
    if (age > -kFallSeconds) PaintPebble(frame, pebble, base, age);
    // Takes the unsquashed height, so a wobbling pebble does not shake those above it. The factor
    // lets neighbours overlap by 4 percent.
    base += pebble.Size.y * 0.96F;
    age -= kDropInterval;
  }
  return frame;
}

}  // namespace

Film CairnKeeperFilm() { return {kSeconds, PaintCairnKeeper}; }

}  // namespace tessaro
