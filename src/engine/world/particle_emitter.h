#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/world_graphic.h"

namespace tessaro {

class Sprite;

/// How particles look and move, along the world's x and y. Each draws its own values from the ranges.
struct ParticleStyle {
  struct Range {
    float Min;
    float Max;
  };

  const Sprite* Shape = nullptr;  ///< Null for plain rectangles.
  std::vector<Color> Colors;      ///< One is picked and multiplied by the emitter's colour. None means white.
  Range Size{0.1F, 0.2F};
  float Aspect = 1;  ///< Width over height.
  Range Seconds{0.4F, 0.7F};

  Vec2 Area{0};           ///< The size of the rectangle in which they start.
  Range Degrees{0, 360};  ///< Their heading: 0 is right and 90 up.
  Range Speed{1, 2};
  float Gravity = 0;
  float Drag = 0;    ///< The rate at which speed is lost, per second.
  float Spin = 0;    ///< At most so many turns a second within the plane.
  float Tumble = 0;  ///< At most so many turns a second head over heels, as paper falls.

  float PerSecond = 0;  ///< While playing.
};

/// Throws out particles, in bursts or steadily, which shrink away at the end of their time. They start where the object
/// is and do not follow it. The same calls give the same particles. It disables itself while it has nothing to do.
class ParticleEmitter : public WorldGraphic {
 public:
  /// Over everything that has not asked for a layer.
  static constexpr int kDefaultLayer = 100;

  explicit ParticleEmitter(ParticleStyle style);

  /// For the particles to come.
  void SetColors(std::vector<Color> colors) { _style.Colors = std::move(colors); }

  void Emit(int count);
  void Play();

  /// Particles that are under way live out their time.
  void Stop() { _isPlaying = false; }

  bool IsPlaying() const { return _isPlaying; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Paint(Painter& painter, const WorldPlacement& placement) const override;

 protected:
  void OnUpdate() override;

 private:
  struct Particle {
    Vec3 Position;
    Vec2 Velocity;
    Color Tint;
    float Size;
    float Seconds;
    float SecondsLeft;
    Vec2 Angles;  ///< Of spin and tumble, in radians.
    Vec2 AngularSpeeds;
  };

  void Wake();
  Particle MakeParticle(Vec3 origin);
  float Random(ParticleStyle::Range range);

  ParticleStyle _style;
  std::vector<Particle> _particles;
  std::uint64_t _randomState = 0;
  float _particlesDue = 0;
  bool _isPlaying = false;
};

}  // namespace tessaro
