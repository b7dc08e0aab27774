#pragma once

#include <gmock/gmock.h>

#include "app/assets/assets.h"
#include "app/config/game_assets.h"
#include "app/time/time_service.h"
#include "app/views/view.h"
#include "app/views/view_templates.h"
#include "engine/engine.h"
#include "entity_model/feature.h"
#include "support/files.h"
#include "ui/templates/builders.h"

namespace tessaro {

/// The engine, both canvases and the interface's share of the pipeline, on a screen of 540 x 960 unless told otherwise.
class UiFixture : public testing::Test {
 protected:
  explicit UiFixture(Vec2Int screenSize = {540, 960}, Insets safeArea = {});
  void TearDown() override { EXPECT_EQ(Console::Instance().LastError(), ""); }

  void Wait(float seconds);
  /// Until every transition is over.
  void Settle() { Wait(1); }

  /// Each of these takes a frame.
  void Press(Vec2 pixel) { Send({InputEvent::Type::PointerDown, pixel}); }
  void Move(Vec2 pixel) { Send({InputEvent::Type::PointerMove, pixel}); }
  void Release() { Send({InputEvent::Type::PointerUp, Input::Instance().PointerPosition()}); }
  void PressBackKey() { Send({.Kind = InputEvent::Type::KeyDown, .PressedKey = Key::Escape}); }
  void Tap(const Behaviour& target);

  /// Builds something in the middle of the game canvas.
  void Place(const Template& build);
  const IThemeConfig& UseTheme(const std::string& id);

  static Rect OnScreen(const Object& object);
  static Vec2 CenterOf(const Behaviour& target) { return OnScreen(target.GetObject()).Center(); }

  TemporaryFolder _data;
  Assets _assets{ShippedAssets()};
  GameAssets _config = GameAssets::Load();
  Contexts _contexts;
  EngineTimeProvider _clock;
  TimeService _time{_clock};
  ViewTemplates _templates;
  std::vector<std::string> _urls;
  /// The pitch of every sound that was asked for.
  std::vector<float> _sounds;
  Engine _engine;

 private:
  void Step();
  void Send(const InputEvent& event);

  AudioSource _audioSource;
  Feature _pipeline;
};

}  // namespace tessaro
