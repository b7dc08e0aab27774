#include "levels/design/appeal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levels/solver/luck.h"

namespace tessaro {
namespace {

/// By a shape's number of folds. Watching one double again and again is the pleasure of the game.
constexpr std::array kFoldsAppeal = {0.0, -1.0, 0.5, 1.1, 1.2, 1.0, 0.6};
constexpr double kDominoAppeal = -2.5;
constexpr double kStripAppeal = -0.6;
/// For a bent shape, and for each of its first folds: their mirror images are the surprises.
constexpr double kBentAppeal = 0.7;
constexpr double kBentFoldAppeal = 0.8;
constexpr int kBentFoldsCounted = 3;
/// For a shape that cannot go wrong.
constexpr double kNoChoiceAppeal = -0.8;
/// For a board on which every free cell is within reach of several shapes, so that it takes thought to share them out.
constexpr double kRivalryAppeal = 5.0;
/// For a finished picture whose left half is coloured like its right.
constexpr double kSymmetryAppeal = 1.5;
constexpr double kSecondSolutionAppeal = -8.0;
/// For each factor of e between the luck and the wanted luck.
constexpr double kLuckMissAppeal = -4.0;

constexpr std::size_t kMaxSolutions = 4;
constexpr int kGames = 16;

double JudgePiece(const Draft::Piece& piece) {
  const int folds = piece.Start->Folds();
  double appeal = kFoldsAppeal.at(folds);
  if (piece.Goal->Size == 2) appeal += kDominoAppeal;
  if (piece.Goal->IsStrip) appeal += kStripAppeal;
  if (piece.Goal->IsBent) appeal += kBentAppeal + kBentFoldAppeal * std::min(folds, kBentFoldsCounted);
  return appeal;
}

double JudgeChoices(const Draft& draft, const Puzzle& puzzle) {
  double appeal = 0;
  CellMask reached = 0;
  CellMask contested = 0;
  for (int shape = 0; shape < std::ssize(draft.Pieces); ++shape) {
    CellMask reach = 0;
    for (const int form : puzzle.OpenForms(shape)) reach |= puzzle.Shapes[shape]->Forms()[form].Cells;
    if (reach == draft.Pieces[shape].Goal->Cells) appeal += kNoChoiceAppeal;
    contested |= reach & reached;
    reached |= reach;
  }
  return appeal + kRivalryAppeal * CountCells(contested) / CountCells(puzzle.Picture & ~puzzle.StartCells());
}

double JudgeSymmetry(const Draft& draft) {
  int mirrored = 0;
  for (const Draft::Piece& piece : draft.Pieces) {
    const auto isTwin = [&](const Draft::Piece& other) { return other.Goal->Cells == piece.Goal->MirroredCells; };
    if (std::ranges::any_of(draft.Pieces, isTwin)) mirrored += piece.Goal->Size;
  }
  return kSymmetryAppeal * mirrored / CountCells(draft.Cells());
}

}  // namespace

double JudgeAppeal(const Draft& draft, double wantedLuck, Dice& dice) {
  const Puzzle puzzle = draft.ToPuzzle();
  const std::vector<Solution> solutions = puzzle.FindSolutions(kMaxSolutions);
  const double luck = EstimateLuck(puzzle, solutions, kGames, dice);

  double appeal = JudgeChoices(draft, puzzle) + JudgeSymmetry(draft);
  for (const Draft::Piece& piece : draft.Pieces) appeal += JudgePiece(piece);
  if (solutions.size() > 1) appeal += kSecondSolutionAppeal;
  return appeal + kLuckMissAppeal * std::abs(std::log(luck / wantedLuck));
}

}  // namespace tessaro
