/*
 * Drives buttons, labels, a link, a switch and highlight animations with simulated pointer input
 * and waits, then compares what they show with the theme and view config. Each test places its
 * widgets, acts on them and reads the fixture's records. Lists such as _sounds and _urls grow over
 * a whole test, so later expectations include what earlier steps left there.
 */
#include "ui/ui_fixture.h"
#include "ui/widgets/ui_label_link.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

class Widgets : public UiFixture {
 protected:
  // Place builds the button inside its callback, so the lambda hands it out through a pointer. The
  // UiElement on the root is the enclosing element that a test can reach through the button's
  // parent and disable.
  UiButton& PlaceButton(UiButtonStyle style) {
    UiButton* button = nullptr;
    Place([&](Object& root) {
      root.Add<UiElement>();
      button = &AddButton(root, "Button", {.Style = style, .Key = Localization::KeyMainMenuPlay, .Size = {600, 150}});
      button->Animations = {&button->GetObject().Add<HighlightScaleBounce>()};
    });
    return *button;
  }

  void CountClicks(UiButtonBase& button) {
    button.AddClickListener(button, [this] { ++_clicks; });
  }

  int _clicks = 0;
};

TEST_F(Widgets, AButtonAnswersOnlyWhileSomeoneListens) {
  UiButton& button = PlaceButton(UiButtonStyle::Accent);
  const UiButtonStyleContent& style = _contexts.config().theme().AccentButton;
  Press(CenterOf(button));
  EXPECT_EQ(button.Image->GetColor(), style.UpColor);
  Release();
  EXPECT_THAT(_sounds, ElementsAre());

  CountClicks(button);
  Press(CenterOf(button));
  EXPECT_EQ(button.Image->GetColor(), style.DownColor);
  Release();
  EXPECT_EQ(button.Image->GetColor(), style.UpColor);
  // Exactly two entries, 1 and the style's Pitch, show that the earlier press without a listener
  // added none.
  EXPECT_THAT(_sounds, ElementsAre(1, style.Pitch));

  Press(CenterOf(button));
  // The listener goes while the pointer is down. The release must still bring back the up colour,
  // yet the count stays at the 1 from the click before.
  button.RemoveAllClickListeners();
  Release();
  EXPECT_EQ(button.Image->GetColor(), style.UpColor);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(Widgets, AnEnclosingElementDisablesAButtonAndItsHighlights) {
  UiButton& button = PlaceButton(UiButtonStyle::Accent);
  UiElement& enclosing = *button.GetObject().Parent()->Get<UiElement>();
  CountClicks(button);
  Wait(0.3F);
  EXPECT_GT(button.GetObject().LocalScale().x, 1);

  enclosing.SetEnabled(false);
  Tap(button);
  Settle();
  EXPECT_EQ(_clicks, 0);
  EXPECT_EQ(button.Image->GetColor(), _contexts.config().theme().AccentButton.DisabledColor);
  EXPECT_EQ(button.GetObject().LocalScale().x, 1);
  EXPECT_FALSE(button.Label->Element().IsEnabledInHierarchy());
  // The disabled state passes down only through unbroken UiElements: Gap has none, so Beyond
  // counts as enabled though it sits below a disabled button.
  EXPECT_TRUE(button.GetObject().AddChild("Gap").AddChild("Beyond").Add<UiElement>().IsEnabledInHierarchy());

  enclosing.SetEnabled(true);
  Tap(button);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(Widgets, AThemeReachesEveryThemeableWidgetNowOrWhenItReturns) {
  UiButton& shown = PlaceButton(UiButtonStyle::Accent);
  UiButton& hidden = PlaceButton(UiButtonStyle::Light);
  UiButton& authored = PlaceButton(UiButtonStyle::Light);
  hidden.GetObject().SetActive(false);
  authored.Element().IsThemeable = false;
  const Color before = authored.Image->GetColor();

  // The theme changes while one button is inactive, so that button has to pick up the dark colours
  // when it is activated again.
  const IThemeConfig& dark = UseTheme(kDarkThemeId);
  hidden.GetObject().SetActive(true);
  EXPECT_EQ(shown.Image->GetColor(), dark.AccentButton.UpColor);
  EXPECT_EQ(shown.Label->GetColor(), dark.AccentButtonText.Color);
  EXPECT_EQ(hidden.Image->GetColor(), dark.LightButton.UpColor);
  EXPECT_EQ(hidden.Label->GetColor(), dark.LightButtonText.Color);
  EXPECT_EQ(authored.Image->GetColor(), before);
}

TEST_F(Widgets, AnInGameButtonFadesAndSoundsOnce) {
  UiInGameButton* button = nullptr;
  Place([&](Object& root) {
    button = &AddInGameButton(root, "Undo", "icon:undo", Localization::KeyGameMenuBottomUiUndo);
  });
  const UiInGameButtonStyleContent& style = UseTheme(kDarkThemeId).InGameButton;
  CountClicks(*button);
  Press(CenterOf(*button));
  EXPECT_EQ(button->CanvasGroup->Alpha(), style.AlphaOnPress);
  Release();
  EXPECT_THAT(_sounds, ElementsAre(1));

  button->Element().SetEnabled(false);
  EXPECT_EQ(button->CanvasGroup->Alpha(), style.AlphaOnDisable);
  EXPECT_EQ(button->Label->GetColor(), style.LabelColor);
}

TEST_F(Widgets, ALabelFollowsTheLanguageUnlessCodeSetsIt) {
  UiButton& localised = PlaceButton(UiButtonStyle::Button);
  UiButton& own = PlaceButton(UiButtonStyle::Button);
  own.Label->IsLocalizable = false;
  own.SetText("25");
  EXPECT_EQ(localised.Text(), "Play");

  _contexts.app().ReplaceLanguage("German");
  Settle();
  EXPECT_EQ(localised.Text(), "Spielen");
  EXPECT_EQ(own.Text(), "25");
}

TEST_F(Widgets, OnlyATapOnALinkOpensIt) {
  UiLabel* label = nullptr;
  Place([&](Object& root) {
    root.Rect().Stretch();
    label = &AddText(root, "", UiLabelStyle::Copy);
    // The link stands in mid-text, so the label's centre falls on it, while the first press, 200
    // units away, must open nothing.
    label->SetText(R"(see <link="https://example.org">this page</link> too)");
    label->SetRaycastTarget(true);
    root.Add<UiLabelLink>(root.Add<OnPointerClickHandler>(), *label);
  });
  Press(CenterOf(*label) + Vec2(0, 200));
  Release();
  Tap(*label);
  EXPECT_THAT(_urls, ElementsAre("https://example.org"));
}

TEST_F(Widgets, ASwitchTogglesOnATapOrASlideOffAndIsSilentWhenSet) {
  UiSwitch* toggle = nullptr;
  Place([&](Object& root) { toggle = &AddSwitch(root, "Switch"); });
  std::vector<bool> states;
  toggle->AddToggleListener(*toggle, [&](UiSwitch& changed) { states.push_back(changed.IsToggled()); });

  // Setting the value from code still calls the listener, which accounts for the first true in
  // states, but makes no sound. The tap then gives false and the slide true, so three changes
  // leave two sounds.
  toggle->SetIsToggled(true, false);
  EXPECT_THAT(_sounds, ElementsAre());
  Tap(*toggle);
  Press(CenterOf(*toggle));
  Move({10, 10});
  Release();
  EXPECT_THAT(states, ElementsAre(true, false, true));
  EXPECT_EQ(_sounds.size(), 2U);

  // Set in mid-animation, it stays as set.
  toggle->SetIsToggled(false, false);
  // An animation left over from the slide would carry the knob back to the on side, so the check
  // waits until everything has come to rest.
  Settle();
  EXPECT_EQ(toggle->Knob->GetObject().Rect().AnchoredPosition(), toggle->ToggleOffPosition);
  EXPECT_EQ(toggle->Inner->GetColor(), _contexts.config().theme().SwitchInnerOffColor);
}

TEST_F(Widgets, HighlightsMoveWhileEnabledAndLeaveNothingBehind) {
  std::vector<UiAnimation*> highlights;
  Place([&](Object& root) { highlights = {&AddGlint(SetSize(root, {600, 150})), &AddNotification(root)}; });
  const Object& stripe = *highlights[0]->GetObject().Children().back();
  const Object& bubble = *highlights[1]->GetObject().Children().back();
  highlights[1]->StartAnimation();
  const float restingY = bubble.Rect().AnchoredPosition().y;

  Wait(0.35F);
  EXPECT_FLOAT_EQ(bubble.Rect().AnchoredPosition().y, restingY + 30);
  // The 0.35 seconds already waited are taken off, so the glint is checked at its delay plus half
  // its duration, when the stripe should be halfway across, near 0.5.
  Wait(_config.View.GlintDelay + _config.View.GlintDuration / 2 - 0.35F);
  EXPECT_NEAR(stripe.Rect().AnchorMin().x, 0.5F, 0.05F);

  for (UiAnimation* highlight : highlights) highlight->SetEnabled(false);
  EXPECT_FALSE(stripe.IsActive() || bubble.IsActive());
  EXPECT_EQ(Tweener::Instance().LiveCount(), 0);
}

}  // namespace

}  // namespace tessaro
