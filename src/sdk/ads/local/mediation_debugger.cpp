/*
 * Lists the facts as a column of cards, each with its statement and a Yes or No, inside the
 * closable full-screen frame that AdCanvas builds.
 */
#include "sdk/ads/local/mediation_debugger.h"

namespace tessaro {
namespace {

constexpr Vec2 kTop{0.5F, 1};
constexpr Vec2 kRowSize{936, 124};
constexpr float kRowPitch = 144;

}  // namespace

void BuildMediationDebugger(Object& root, AdCanvas& canvas, std::span<const MediationFact> facts) {
  // Nothing more is to be done on closing, but the close button calls this without a check, so it
  // must not be empty.
  Object& safeArea = canvas.BuildFullScreen(root, [] {});
  Label& title = canvas.AddLabel(safeArea, "Mediation debugger", 60, AdCanvas::kInk);
  title.GetObject().Rect().Pin(kTop, {700, AdCanvas::kButtonHeight}, {0, -AdCanvas::kMargin});

  // Rows go down in steps of 144: -240, -384, -528 and so on. As a card is 124 high, 20 is left
  // between two.
  float y = -240;
  for (const MediationFact& fact : facts) {
    Object& row = canvas.AddImage(safeArea, "rounded", AdCanvas::kFace).GetObject();
    row.Rect().Pin(kTop, kRowSize, {0, y});
    y -= kRowPitch;

    Label& statement = canvas.AddLabel(row, fact.Statement, 44, AdCanvas::kInk);
    statement.SetAlignment(TextAlignment::Left);
    statement.GetObject().Rect().Stretch({.Left = 40, .Right = 200});
    Label& answer =
        canvas.AddLabel(row, fact.IsTrue ? "Yes" : "No", 44, fact.IsTrue ? AdCanvas::kAccent : AdCanvas::kSoftInk);
    answer.GetObject().Rect().Pin({1, 0.5F}, {160, kRowSize.y});
  }
}

}  // namespace tessaro
