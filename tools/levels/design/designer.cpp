/*
 * Searches for a level by simulated annealing. Each start takes a random cover of the picture and
 * walks on from it in small changes: another seed for one piece, or a new cover for the cells of a
 * few. Judge keeps the best draft across all starts, and Design returns that one, wherever a walk
 * ends. All steps draw from one dice, so an added or dropped draw changes the level that a seed
 * gives.
 */
#include "levels/design/designer.h"

#include <cmath>
#include <limits>

#include "levels/design/appeal.h"
#include "levels/design/cover_search.h"

namespace tessaro {
namespace {

constexpr int kFirstCoverTries = 100;
constexpr int kFirstCoverPatience = 2000;
constexpr int kFreshStarts = 12;
constexpr int kChangesPerStart = 2000;
constexpr double kRecutShare = 0.4;
constexpr int kMaxPiecesRecut = 4;
constexpr int kRecutPatience = 30;
/// The loss of appeal that is readily put up with at first. It falls to nothing.
constexpr double kFirstTolerance = 1.5;

/// Anneals drafts: changes one a little at a time, and grows ever less willing to keep a change for the worse.
class Designer {
 public:
  Designer(const Picture& picture, LevelWish wish, std::uint64_t seed)
      : _wish(wish),
        _dice(seed),
        _cells(ToMask(picture.Cells)),
        _regions(ListRegions(picture.Cells)),
        _search(_regions, ToMask(picture.SpareCells), _dice) {}

  std::optional<LevelData> Design() {
    // Only a cover that was found counts as a start, so this ends after 12 walks or 100 tries,
    // whichever comes first.
    for (int tries = 0, starts = 0; tries < kFirstCoverTries && starts < kFreshStarts; ++tries) {
      if (const std::optional<Draft> draft = Complete({}, kFirstCoverPatience)) {
        Refine(*draft);
        ++starts;
      }
    }
    if (_best.Pieces.empty()) return std::nullopt;
    return _best.ToLevel();
  }

 private:
  void Refine(Draft draft) {
    double appeal = Judge(draft);
    for (int step = 0; step < kChangesPerStart; ++step) {
      const std::optional<Draft> changed = _dice.Fraction() < kRecutShare ? Recut(draft) : Reseed(draft);
      if (!changed) continue;
      const double changedAppeal = Judge(*changed);
      const double tolerance = kFirstTolerance * (kChangesPerStart - step) / kChangesPerStart;
      // A gain makes the exponent positive, so the change is kept. A loss of 1.5 passes with a
      // chance of about exp(-1) = 0.37 at step 0 and exp(-2) = 0.14 at step 1000. The tolerance is
      // still above 0 at the last step, so the division holds.
      if (_dice.Fraction() < std::exp((changedAppeal - appeal) / tolerance)) {
        draft = *changed;
        appeal = changedAppeal;
      }
    }
  }

  /// Also remembers the best draft so far.
  double Judge(const Draft& draft) {
    const double appeal = JudgeAppeal(draft, _wish.Luck, _dice);
    if (appeal > _bestAppeal) {
      _best = draft;
      _bestAppeal = appeal;
    }
    return appeal;
  }

  /// Starts one shape from elsewhere in its region.
  std::optional<Draft> Reseed(Draft draft) {
    Draft::Piece& piece = draft.Pieces[_dice.Below(draft.Pieces.size())];
    const Seed* start = &_dice.Pick(piece.Goal->Seeds);
    if (start == piece.Start) return std::nullopt;
    piece.Start = start;
    return draft;
  }

  /// Shares out the cells of a few shapes anew.
  std::optional<Draft> Recut(Draft draft) {
    // Drops 2 to 4 pieces, or all of them when the draft has fewer.
    for (int count = 2 + _dice.Below(kMaxPiecesRecut - 1); count > 0 && !draft.Pieces.empty(); --count) {
      draft.Pieces.erase(draft.Pieces.begin() + _dice.Below(draft.Pieces.size()));
    }
    return Complete(std::move(draft), kRecutPatience);
  }

  std::optional<Draft> Complete(Draft draft, int patience) {
    // Kept pieces count towards MaxShapes, and their cells are taken out of the area, so new
    // regions cannot overlap them.
    const int shapesLeft = _wish.MaxShapes - static_cast<int>(draft.Pieces.size());
    const auto regions = _search.Find(_cells & ~draft.Cells(), shapesLeft, patience);
    if (!regions) return std::nullopt;
    for (const Region* region : *regions) draft.Pieces.push_back({region, &_dice.Pick(region->Seeds)});
    return draft;
  }

  LevelWish _wish;
  Dice _dice;
  CellMask _cells;
  // The search and the drafts hold pointers into this vector, so it must not change once built,
  // and it must be declared before _search.
  std::vector<Region> _regions;
  CoverSearch _search;
  Draft _best;
  double _bestAppeal = -std::numeric_limits<double>::infinity();
};

}  // namespace

std::optional<LevelData> DesignLevel(const Picture& picture, LevelWish wish, std::uint64_t seed) {
  if (picture.IsMadeByHand()) return picture.ToLevel();
  return Designer(picture, wish, seed).Design();
}

}  // namespace tessaro
