/*
 * Reads the running game into one plain value that callers can keep after the game has moved on.
 * `TakeSnapshot` gathers the game's components, the page stacks and the ad, then visits the
 * canvases from bottom to top for buttons that can be pressed and labels that are shown. Positions
 * are worked out in the engine's pixels and flipped to count from the top only when they are
 * stored. Optional components that do not exist yet leave their fields empty.
 */
#include "driver/snapshot.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "app/config/theme/theme_config.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/input/handlers.h"
#include "engine/input/hit_test.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweener.h"
#include "entity_model/contexts.h"
#include "sdk/sdks.h"

namespace tessaro {

namespace {

bool IsOnScreen(Vec2 pixel) { return Rect{Vec2(0), Screen::Instance().Size()}.Contains(pixel); }

// Having a pointer handler is not enough: at least one of the object's handlers must also say that
// it responds.
bool Responds(const Object& object) {
  return object.Get<IPointerHandler>() != nullptr &&
         std::ranges::any_of(object.Behaviours(), [](const std::unique_ptr<Behaviour>& behaviour) {
           const auto* handler = AsHandler<IPointerHandler>(*behaviour);
           return handler != nullptr && handler->RespondsToInteraction();
         });
}

void ReadButtons(const Canvas& canvas, std::vector<VisibleButton>& buttons) {
  canvas.GetObject().ForEachActive([&](const Object& object) {
    if (!Responds(object)) return;
    const Mat4 toScreen = object.WorldMatrix();
    const Rect rect = object.Rect().LocalRect();
    const Vec2 center = glm::round(Vec2(toScreen * Vec4(rect.Center(), 0, 1)));
    // The hit test at the rounded centre must end at this very object, so a button whose centre is
    // off screen or covered by another receiver is left out.
    if (!IsOnScreen(center) || FindReceiver<IPointerHandler>(HitTest(center)) != &object) return;
    // The lengths of the matrix's first two columns are the scale, whatever the rotation. A
    // rectangle of 100 by 40 at half scale is reported as 50 by 20.
    const Vec2 scale(glm::length(toScreen[0]), glm::length(toScreen[1]));
    buttons.push_back({object.Name(), FlipY(center), glm::round(rect.Size() * scale)});
  });
}

void ReadTexts(const Canvas& canvas, std::vector<std::string>& texts) {
  canvas.ForEachVisible([&](Graphic& graphic, const CanvasPlacement& placement, const std::optional<Rect>&) {
    const auto* label = graphic.GetObject().Get<Label>();
    if (label == nullptr || label->PlainText().empty() || label->GetColor().A == 0) return;
    // Only the centre decides, so a label that is partly visible but centred off screen is
    // skipped.
    if (IsOnScreen(placement.ToScreen * Vec4(placement.LocalRect.Center(), 0, 1))) texts.push_back(label->PlainText());
  });
}

std::vector<std::string> ReadStack(AppContext& app, ModalCategory category) {
  std::vector<std::string> names;
  if (const AppEntity stack = app.GetEntityWithModalStack(category)) {
    for (const GameEntity page : stack.modalStack().Value) names.push_back(page.asset().Value);
  }
  return names;
}

void ReadGame(GameContext& game, Snapshot& snapshot) {
  if (game.hasCurrentLevel()) snapshot.Level = game.currentLevel().Value;
  snapshot.Daily = game.currentLevelEntity().isDailyLevel();
  snapshot.Complete = game.isLevelComplete();
  snapshot.Failed = game.isLevelFailed();
  for (const GameEntity shape : game.GetGroup(GameMatcher::Shape()).GetEntities()) {
    snapshot.Shapes.push_back(shape.shape().Tiles);
  }
  if (game.hasUndoCount()) snapshot.Undos = game.undoCount().Value;
  if (game.hasCompletedLevels()) snapshot.Completed = game.completedLevels().Value;
  if (game.hasMoney()) snapshot.Money = game.money().Value;
}

}  // namespace

// The result points into `Buttons`, so it holds only while this snapshot lives unchanged. Among
// equal names the first wins, and `TakeSnapshot` lists the lowest canvas first.
const VisibleButton* Snapshot::FindButton(std::string_view name) const {
  const auto found = std::ranges::find(Buttons, name, &VisibleButton::Name);
  return found != Buttons.end() ? &*found : nullptr;
}

std::string Snapshot::Describe() const {
  std::vector<std::string> buttons;
  for (const VisibleButton& button : Buttons) buttons.push_back(button.Name);
  // A level of -1 in the message means that there is no current level.
  return fmt::format("{}level {}{}, screens {}, popups {}, buttons {}", Daily ? "daily " : "", Level.value_or(-1),
                     Complete ? " (complete)" : "", Screens, Popups, buttons);
}

Snapshot TakeSnapshot() {
  Contexts& contexts = Contexts::sharedInstance();
  Snapshot snapshot;
  snapshot.Ready = contexts.app().isGameReady();
  ReadGame(contexts.game(), snapshot);
  if (contexts.config().hasThemeConfig()) snapshot.Theme = contexts.config().theme().Id;
  snapshot.Screens = ReadStack(contexts.app(), ModalCategory::Screen);
  snapshot.Popups = ReadStack(contexts.app(), ModalCategory::Popup);
  if (const std::optional<AdFormat> ad = Sdks::Instance().AdMediation().FormatOnScreen()) {
    snapshot.Ad = *ad == AdFormat::Interstitial ? "interstitial" : "rewarded";
  }
  for (const Canvas* canvas : Canvases::Instance().BottomToTop()) {
    ReadButtons(*canvas, snapshot.Buttons);
    ReadTexts(*canvas, snapshot.Texts);
  }
  for (const Context* context : contexts.allContexts()) snapshot.Entities += context->count();
  snapshot.Objects = Stage::Instance().ObjectCount();
  snapshot.Tweens = Tweener::Instance().LiveCount();
  return snapshot;
}

// The flip is its own inverse: on a height of 960, 100 becomes 860, and 860 becomes 100 again.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, static_cast<float>(Screen::Instance().Size().y) - pixel.y}; }

}  // namespace tessaro
