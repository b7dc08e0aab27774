/*
 * Paints a comet that swings its way up a chain of planets, each frame computed from the time
 * alone. Time becomes a count of hops, whose whole part picks the planet and whose fraction sets
 * the angle on its orbit. One scroll offset moves planets, tail and comet together, while the
 * stars drift at their own speeds.
 */
#include <array>
#include <numbers>

#include "clips/films.h"

namespace tessaro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHopSeconds = 1.2F;
constexpr float kOrbit = 0.21F;
constexpr float kPlanetRadius = 0.115F;
constexpr int kStars = 34;
constexpr int kTailSparks = 44;
constexpr Color kGold = Color::FromRgb(0xffe08a);
constexpr std::array kPlanetColors{Color::FromRgb(0xff8a70), Color::FromRgb(0x5fd3c0), Color::FromRgb(0xb79bff),
                                   Color::FromRgb(0x6db8ff)};

// The planets zigzag upward so that neighbouring orbits touch, which is where the comet changes over.
constexpr float kZigzag = 0.6F;  // Radians from the vertical.
const Vec2 kStep = 2 * kOrbit * Vec2(std::sin(kZigzag), std::cos(kZigzag));

float SideOf(int planet) { return planet % 2 == 0 ? 1.0F : -1.0F; }

Vec2 PlanetPlace(int planet) { return {0.5F + SideOf(planet) * kStep.x / 2, kStep.y * static_cast<float>(planet)}; }

// The angle sweeps from -(pi/2 + 0.6) to pi/2 + 0.6, so a hop starts where the orbit touches the
// previous planet's and ends where it touches the next one's. The floor matters for tail sparks at
// negative hops: -0.4 belongs to planet -1, where a plain cast would give 0.
Vec2 CometPlace(float hops) {
  const int planet = static_cast<int>(std::floor(hops));
  const float angle = (kPi / 2 + kZigzag) * (2 * glm::fract(hops) - 1);
  return PlanetPlace(planet) + kOrbit * Vec2(SideOf(planet) * std::cos(angle), std::sin(angle));
}

void PaintStars(FilmFrame& frame, float hops) {
  for (int index = 0; index < kStars; ++index) {
    const auto star = static_cast<float>(index);
    const float nearness = glm::fract(star * 0.37F);
    const Vec2 place = glm::fract(Vec2(star * 0.7549F, star * 0.5698F - hops * (0.03F + 0.06F * nearness)));
    frame.Disc(place, 0.003F + 0.004F * nearness, kWhite.WithA(0.3F + 0.5F * nearness));
  }
}

void PaintPlanet(FilmFrame& frame, Vec2 place, Color color, float hopsSinceArrival) {
  const float pulse = hopsSinceArrival < 0 ? 0 : std::exp(-4 * hopsSinceArrival);
  const float radius = kPlanetRadius * (1 + 0.2F * pulse * std::sin(9 * hopsSinceArrival));
  const Color shade = Lerp(color, Color::FromRgb(0x2b2466), 0.28F);
  frame.Ring(place, kOrbit, 0.006F, kWhite.WithA(0.16F + 0.5F * pulse));
  frame.Disc(place, radius, shade);
  frame.Disc(place + Vec2(-0.1F, 0.1F) * radius, radius * 0.86F, color);
  frame.Disc(place + Vec2(-0.38F, 0.3F) * radius, radius * 0.2F, shade.WithA(0.6F));
  frame.Disc(place + Vec2(0.25F, -0.05F) * radius, radius * 0.13F, shade.WithA(0.6F));
  frame.Disc(place + Vec2(-0.2F, -0.36F) * radius, radius * 0.1F, shade.WithA(0.6F));
}

FilmFrame PaintCometHop(float seconds) {
  const float hops = seconds / kHopSeconds;
  // Puts the planet being circled at height 0.42 halfway through its hop.
  const Vec2 scroll(0, 0.42F - kStep.y * (hops - 0.5F));
  FilmFrame frame(Color::FromRgb(0x4a3a8f), Color::FromRgb(0x161a45));
  PaintStars(frame, hops);

  const int current = static_cast<int>(hops);
  for (int planet = current - 2; planet <= current + 3; ++planet) {
    // Planets -2 and -1 wrap as unsigned numbers to colours 2 and 3, because 4 divides the
    // unsigned range evenly.
    const Color color = kPlanetColors[static_cast<unsigned>(planet) % kPlanetColors.size()];
    PaintPlanet(frame, PlanetPlace(planet) + scroll, color, hops - static_cast<float>(planet));
  }

  // Oldest first, so the larger, brighter sparks near the comet cover the rest.
  for (int spark = kTailSparks; spark > 0; --spark) {
    const float age = static_cast<float>(spark) / kTailSparks;
    const Color color = Lerp(kGold, kPlanetColors[0], age).WithA(0.6F * (1 - age));
    frame.Disc(CometPlace(hops - 0.42F * age) + scroll, 0.03F * (1 - 0.8F * age), color);
  }
  frame.Glow(CometPlace(hops) + scroll, 0.11F, kGold.WithA(0.5F));
  frame.Disc(CometPlace(hops) + scroll, 0.034F, Color::FromRgb(0xfffbea));
  return frame;
}

}  // namespace

// One hop per colour makes 4.8 seconds, after which the planets and the comet are back in their
// first places and colours.
Film CometHopFilm() { return {kHopSeconds * kPlanetColors.size(), PaintCometHop}; }

}  // namespace tessaro
