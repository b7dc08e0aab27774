/*
 * Simulates short-lived particles and paints each as a flat rectangle or sprite. Emit and Play
 * wake the component, which mixes the object's place into the random state, and each new particle
 * then draws its own values from that state. OnUpdate moves and ages the particles, adds those due
 * while playing, and disables the component once it is idle. Paint changes nothing and works out
 * size, pose and light from the particle's age and angles.
 */
#include "engine/world/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace tessaro {
namespace {

constexpr float kTurn = glm::two_pi<float>();
// The last part of a lifetime, over which a particle shrinks to nothing.
constexpr float kShrinkingShare = 0.4F;
constexpr float kTumbleShade = 0.25F;

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style) : _style(std::move(style)) {
  SetLayer(kDefaultLayer);
  SetEnabled(false);
}

void ParticleEmitter::Emit(int count) {
  Wake();
  const Vec3 origin = GetObject().Position();
  for (int i = 0; i < count; ++i) _particles.push_back(MakeParticle(origin));
}

void ParticleEmitter::Play() {
  Wake();
  _isPlaying = true;
}

void ParticleEmitter::Wake() {
  if (IsEnabled()) return;
  // Emitters of one style must not all throw the same pattern.
  const Vec3 place = GetObject().Position();
  // Places count in steps of 1/16 unit, so 1.5 adds 24. The old state is mixed in and not
  // replaced, so waking again at the same place goes on from where the numbers had got to.
  for (const float coordinate : {place.x, place.y}) {
    _randomState = _randomState * 8191 + static_cast<std::uint64_t>(std::llround(coordinate * 16));
  }
  SetEnabled(true);
}

void ParticleEmitter::OnUpdate() {
  const float seconds = FrameTime::Instance().DeltaTime();
  // The exponential makes the loss independent of the frame rate: with a drag of 2, a frame of 0.1
  // s keeps about 0.82 of the speed, as two of 0.05 s do together.
  const float keptSpeed = std::exp(-_style.Drag * seconds);
  for (Particle& particle : _particles) {
    particle.Velocity = (particle.Velocity - Vec2(0, _style.Gravity * seconds)) * keptSpeed;
    particle.Position += Vec3(particle.Velocity * seconds, 0);
    particle.Angles += particle.AngularSpeeds * seconds;
    particle.SecondsLeft -= seconds;
  }
  // Comes before Emit, so that new particles are not aged in the frame that makes them.
  std::erase_if(_particles, [](const Particle& particle) { return particle.SecondsLeft <= 0; });

  if (_isPlaying) {
    _particlesDue += _style.PerSecond * seconds;
    // The fraction is carried over: 30 per second at 60 frames a second adds 0.5 a frame, which
    // makes one particle every second frame.
    const int count = static_cast<int>(_particlesDue);
    _particlesDue -= count;
    Emit(count);
  }
  Invalidate();
  // While playing it must stay enabled even with no particles, or the next ones would never fall
  // due.
  if (!_isPlaying && _particles.empty()) SetEnabled(false);
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle(Vec3 origin) {
  // Braces fix the order in which the numbers are drawn.
  const Vec2 start{Random({-0.5F, 0.5F}), Random({-0.5F, 0.5F})};
  const Vec2 heading = Heading(glm::radians(Random(_style.Degrees)));
  const float seconds = Random(_style.Seconds);
  const std::vector<Color>& colors = _style.Colors;
  // Random({0, 1}) stays below 1, which keeps the index in range: at most 0.99998 * 3 gives 2 for
  // three colours. Without tumble the second angle stays 0, so the particle keeps its full height.
  return {.Position = origin + Vec3(start * _style.Area, 0),
          .Velocity = heading * Random(_style.Speed),
          .Tint = colors.empty() ? kWhite : colors[static_cast<std::size_t>(Random({0, 1}) * colors.size())],
          .Size = Random(_style.Size),
          .Seconds = seconds,
          .SecondsLeft = seconds,
          .Angles = {Random({0, kTurn}), _style.Tumble > 0 ? Random({0, kTurn}) : 0},
          .AngularSpeeds = Vec2{Random({-1, 1}) * _style.Spin, Random({0.5F, 1}) * _style.Tumble} * kTurn};
}

float ParticleEmitter::Random(ParticleStyle::Range range) {
  // A linear congruential generator, whose top bits are good enough for confetti.
  _randomState = _randomState * 6364136223846793005U + 1442695040888963407U;
  // The top 16 bits give a factor from 0 to 65535/65536.
  return std::lerp(range.Min, range.Max, static_cast<float>(_randomState >> 48U) / 0x10000);
}

void ParticleEmitter::Paint(Painter& painter, const WorldPlacement& placement) const {
  Atlas& atlas = painter.GetAtlas();
  // Sized for the largest particle, so that one picture serves them all.
  const Vec2Int rasterSize(SteppedRasterSize(_style.Size.Max * placement.PixelsPerUnit().y));
  const AtlasPicture picture = _style.Shape ? atlas.FindSprite(*_style.Shape, rasterSize) : atlas.White();
  const Color color = GetColor();

  for (const Particle& particle : _particles) {
    // With a lifetime of 0.5 s, shrinking begins at 0.2 s left, and at 0.1 s left the size is
    // half.
    const float size = particle.Size * std::min(particle.SecondsLeft / (particle.Seconds * kShrinkingShare), 1.0F);
    const float facing = std::abs(std::cos(particle.Angles.y));
    const Vec2 half = Vec2(_style.Aspect, facing) * size / 2.0F;
    const Vec2 right = Heading(particle.Angles.x);
    // The columns are the particle's right, its up and its position, so a point (x, y, 1) of the
    // rectangle lands in the world, parallel to its xy plane. Tumbling is not in the pose: it only
    // flattens the height and dims the light.
    const glm::mat3x4 pose{Vec4(right, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(particle.Position, 1)};

    const float light = 1 - kTumbleShade * (1 - facing);
    const Color& own = particle.Tint;
    const Color tint{own.R * color.R * light, own.G * color.G * light, own.B * color.B * light, own.A * color.A};
    painter.DrawRect(placement.WorldToScreen * pose, {-half, half}, picture, tint);
  }
}

}  // namespace tessaro
