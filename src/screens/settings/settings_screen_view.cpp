/*
 * Connects the settings rows to the audio, app and config contexts. A click changes a context and
 * leaves the switch alone; the context's listener callback then moves the switch, so a change made
 * elsewhere shows up too. Link subscribes first and then copies the present state into the
 * switches, and OnDestroyed resets the three listener entities. Show slides the rows in, and
 * Resume puts them straight at rest.
 */
#include "screens/settings/settings_screen_view.h"

#include "app/views/view_game_context_extension.h"
#include "engine/tween/shortcuts.h"
#include "services/rating/app_rating.h"

namespace tessaro {
namespace {

// Anchors are fractions of the parent, so x = 1.5 lies half a parent's width beyond the right edge
// and 0.5 is the middle.
constexpr Vec2 kEntranceAnchor(1.5F, 0.5F);
constexpr Vec2 kRestingAnchor(0.5F, 0.5F);
constexpr float kSlideSeconds = 0.5F;
constexpr float kSecondsBetweenSlides = 0.03F;

bool IsDefault(const IThemeConfig& theme) { return theme.Id == kDefaultThemeId; }

}  // namespace

void SettingsScreenView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiScreen::Link(contexts, entity);
  const AudioEntity audioListener = _audioListener.Create(contexts.audio());
  audioListener.AddAnyMutedListener(*this);
  audioListener.AddAnyMutedRemovedListener(*this);
  const AppEntity appListener = _appListener.Create(contexts.app());
  appListener.AddAnyVibrationEnabledListener(*this);
  appListener.AddAnyVibrationEnabledRemovedListener(*this);
  _configListener.Create(contexts.config()).AddAnyThemeConfigListener(*this);

  // The listeners tell of later changes, so the state at this moment has to be read here. Sound is
  // stored as its opposite: the switch is on while the muted flag is off.
  SoundSwitch->SetIsToggled(!contexts.audio().isMuted(), false);
  VibrationSwitch->SetIsToggled(contexts.app().isVibrationEnabled(), false);
  DarkThemeSwitch->SetIsToggled(!IsDefault(contexts.config().theme()), false);
  GdprButton->GetObject().SetActive(contexts.app().isUserAffectedByGdpr());
}

void SettingsScreenView::OnDestroyed(GameEntity entity) {
  ModalUiScreen::OnDestroyed(entity);
  _audioListener.Reset();
  _appListener.Reset();
  _configListener.Reset();
}

void SettingsScreenView::Show(Callback onComplete) {
  ModalUiScreen::Show(std::move(onComplete));
  // The rows start 0.03 s apart in the order of Buttons(): at 0, 0.03, 0.06, 0.09 and 0.12 s, so
  // the last is at rest after 0.62 s. Each is moved aside before its tween is queued.
  float start = 0;
  for (UiButton* button : Buttons()) {
    Object& row = button->GetObject();
    row.Rect().SetAnchors(kEntranceAnchor, kEntranceAnchor);
    GetUiScreen().ShowTween().Insert(
        start, AnchorsTo(row, kRestingAnchor, kRestingAnchor, kSlideSeconds).SetEase(Ease::OutBack));
    start += kSecondsBetweenSlides;
  }
}

void SettingsScreenView::Resume(Callback onComplete) {
  ModalUiScreen::Resume(std::move(onComplete));
  // A swipe may have cut the rows' entrance short.
  for (UiButton* button : Buttons()) button->GetObject().Rect().SetAnchors(kRestingAnchor, kRestingAnchor);
}

void SettingsScreenView::AddListeners() {
  SoundButton->AddClickListener(*this, [&audio = _contexts.audio()] { audio.isMuted(!audio.isMuted()); });
  VibrationButton->AddClickListener(*this, [this] { ToggleVibration(); });
  DarkThemeButton->AddClickListener(*this, [this] { ToggleDarkTheme(); });
  RateButton->AddClickListener(*this, AppRating::Rate);
  GdprButton->AddClickListener(
      *this, [this] { ViewGameContextExtension::CreateGamePopup(_contexts.game(), "GdprOptOutPopup", false); });
}

void SettingsScreenView::RemoveListeners() {
  // Goes through Buttons(), so a button that gets a listener in AddListeners must be in that list
  // to lose it here.
  for (UiButton* button : Buttons()) button->RemoveAllClickListeners();
}

void SettingsScreenView::OnAnyThemeConfig(ConfigEntity, const IThemeConfig* theme) {
  DarkThemeSwitch->SetIsToggled(!IsDefault(*theme), true);
}

void SettingsScreenView::ToggleVibration() {
  AppContext& app = _contexts.app();
  app.isVibrationEnabled(!app.isVibrationEnabled());
  // The flag is read after the flip, so feedback is requested only when vibration has just been
  // turned on.
  if (app.isVibrationEnabled()) app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
}

void SettingsScreenView::ToggleDarkTheme() {
  // Every theme but the default counts as dark here, so a click under some third theme leads back
  // to the default.
  const char* id = IsDefault(_contexts.config().theme()) ? kDarkThemeId : kDefaultThemeId;
  // The theme's value comes from the app entity found by its id, so both ids need such an entity.
  // OnAnyThemeConfig moves the switch once the config is replaced.
  _contexts.config().ReplaceThemeConfig(_contexts.app().GetEntityWithTheme(id).theme().Value);
}

}  // namespace tessaro
