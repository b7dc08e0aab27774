/*
 * Builds a running interface for tests: engine, two canvases and a pipeline of systems, advanced
 * in fixed frames of a sixtieth of a second. Time moves only through Step; Wait repeats it, and
 * each input event is queued and followed by one. Inside a frame the runner executes the systems,
 * which are added in a fixed order, and then cleans up. Step afterwards collects the sounds asked
 * for in that frame.
 */
#include "ui/ui_fixture.h"

#include "app/safe_area/safe_area_system.h"
#include "app/views/add_view_from_resources_system.h"
#include "engine/device/desktop_device.h"
#include "entity_events/features.h"
#include "ui/loading/async_loading_system.h"
#include "ui/localization/localization_systems.h"
#include "ui/modal/modal_systems.h"
#include "ui/navigation/undo_system.h"
#include "ui/templates/canvas_frame.h"

namespace tessaro {
namespace {

constexpr float kFrameSeconds = 1.0F / 60;

class PipelineRunner : public Behaviour {
 public:
  explicit PipelineRunner(Feature& pipeline) : _pipeline(pipeline) {}

 private:
  void OnUpdate() override {
    _pipeline.Execute();
    _pipeline.Cleanup();
  }

  Feature& _pipeline;
};

GameEntity AddCanvas(Contexts& contexts, int order) {
  const GameEntity entity = contexts.game().CreateEntity();
  Stage::Instance().Instantiate("Canvas", [&](Object& root) {
    entity.AddView(&BuildCanvasFrame(root, order, contexts.config().game().ReferenceResolution));
  });
  return entity;
}

std::unique_ptr<Device> MakeDevice(Insets safeArea, std::vector<std::string>& urls) {
  DeviceSettings settings;
  settings.SafeArea = safeArea;
  settings.Language = "English";
  // The callback keeps a reference to urls, so that vector must outlive the device, which holds as
  // the fixture declares _urls before _engine.
  settings.OpenUrl = [&urls](const std::string& url) { urls.push_back(url); };
  return std::make_unique<DesktopDevice>(settings);
}

}  // namespace

UiFixture::UiFixture(Vec2Int screenSize, Insets safeArea)
    : _engine({_data.Path(), screenSize}, MakeDevice(safeArea, _urls), {}) {
  _contexts.config().SetGameConfig(&_config.Game);
  _contexts.config().SetViewConfig(&_config.View);
  _contexts.audio().SetAppAudioSource(&_audioSource);
  AddCanvas(_contexts, 0).isGameCanvas(true);
  AddCanvas(_contexts, 1).isAppCanvas(true);

  _pipeline.Add<LocalizationSystems>(_contexts);
  _pipeline.Add<UndoSystem>(_contexts);
  _pipeline.Add<AsyncLoadingSystem>(_contexts);
  _pipeline.Add<SafeAreaSystem>(_contexts);
  _pipeline.Add<ModalSystems>(_contexts);
  _pipeline.Add<AddViewFromResourcesSystem>(_contexts);
  _pipeline.Add<AppEventSystems>(_contexts);
  _pipeline.Add<ConfigEventSystems>(_contexts);
  _pipeline.Add<GameEventSystems>(_contexts);
  _pipeline.Add<GameCleanupSystems>(_contexts);
  _pipeline.Initialize();
  Stage::Instance().Root().AddChild("Pipeline").Add<PipelineRunner>(_pipeline);
  UseTheme(kDefaultThemeId);
  Step();
}

void UiFixture::Wait(float seconds) {
  // Rounding turns 0.15 seconds into 9 frames even if the float quotient falls just short of 9.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void UiFixture::Tap(const Behaviour& target) {
  Press(CenterOf(target));
  Release();
}

void UiFixture::Place(const Template& build) {
  _contexts.game().gameCanvasEntity().view().Value->GetObject().Instantiate("Placed", build);
  Step();
}

const IThemeConfig& UiFixture::UseTheme(const std::string& id) {
  // The id must be one of the loaded themes, as the result is dereferenced at once.
  const IThemeConfig& theme = *std::ranges::find(_config.Themes, id, &IThemeConfig::Id);
  _contexts.config().ReplaceThemeConfig(&theme);
  Step();
  return theme;
}

Rect UiFixture::OnScreen(const Object& object) {
  const Rect rect = object.Rect().LocalRect();
  // Only two opposite corners are transformed, which suffices as long as nothing is rotated.
  return {object.WorldMatrix() * Vec4(rect.Min, 0, 1), object.WorldMatrix() * Vec4(rect.Max, 0, 1)};
}

void UiFixture::Step() {
  _engine.Update(kFrameSeconds);
  for (const AudioEntity sound : _contexts.audio().GetGroup(AudioMatcher::Audio()).GetEntities()) {
    // A sound without a pitch counts as 1. Destroying its entity keeps it from being counted again
    // in the next frame.
    _sounds.push_back(sound.hasPitch() ? sound.pitch().Value : 1);
    sound.Destroy();
  }
}

void UiFixture::Send(const InputEvent& event) {
  Input::Instance().Queue(event);
  Step();
}

}  // namespace tessaro
