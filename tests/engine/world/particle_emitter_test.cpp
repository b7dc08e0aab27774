/*
 * Runs particle emitters on a stage, counts their live particles and reads the vertices a
 * StagePainter makes of them. Frames have a fixed length, so counts follow from the rate and
 * positions can be compared exactly.
 */
#include "engine/world/particle_emitter.h"

#include "engine/scene/camera.h"
#include "engine/stage_fixture.h"
#include "engine/window/stage_painter.h"

namespace tessaro {
namespace {

class ParticleEmitterTest : public StageFixture {
 protected:
  // Every particle lives for exactly one second, which makes the counts below predictable.
  ParticleEmitter& AddEmitter() {
    return _stage.Root().AddChild("Emitter").Add<ParticleEmitter>(ParticleStyle{.Seconds = {1, 1}, .PerSecond = 30});
  }

  std::vector<Vec3> PaintedCorners() {
    std::vector<Vec3> corners;
    for (const Vertex& vertex : _painter.Paint().Vertices) corners.push_back(vertex.Position);
    return corners;
  }

  StagePainter _painter;
};

TEST_F(ParticleEmitterTest, PlaysAtItsRateAndThenLetsTheStageRest) {
  ParticleEmitter& emitter = AddEmitter();
  for (int round = 0; round < 2; ++round) {
    emitter.Play();
    RunFrames(30);
    emitter.Stop();
    // Half a second at 30 per second, give or take the one on the border.
    EXPECT_NEAR(emitter.ParticleCount(), 15, 1);
    // Two frames more than a particle's life, so even the last one is gone.
    RunFrames(62);
    EXPECT_EQ(emitter.ParticleCount(), 0);

    // Clears the need to draw, so the next frame shows whether an idle emitter asks for it again.
    _stage.MarkDrawn();
    RunFrames();
    EXPECT_FALSE(_stage.NeedsDrawing());
  }
}

TEST_F(ParticleEmitterTest, BurstsAreRepeatableAndStayWhereTheyWereThrown) {
  Object& camera = _stage.Root().AddChild("Camera");
  camera.Add<Camera>();
  camera.SetPosition({0, 0, -20});

  const auto burstThenMove = [&](float distance) {
    ParticleEmitter& emitter = AddEmitter();
    emitter.Emit(5);
    // Moved only after the burst, so particles that followed their emitter would be painted 3
    // units away in the second run.
    emitter.GetObject().SetPosition({distance, 0, 0});
    RunFrames(10);
    const std::vector<Vec3> corners = PaintedCorners();
    // Leaves only the new emitter's particles for the next run to paint.
    emitter.GetObject().Destroy();
    return corners;
  };
  const std::vector<Vec3> first = burstThenMove(0);
  // Each particle is painted with six vertices.
  EXPECT_EQ(first.size(), 5 * 6);
  EXPECT_EQ(burstThenMove(3), first);
}

}  // namespace
}  // namespace tessaro
