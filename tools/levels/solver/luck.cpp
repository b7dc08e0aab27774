/*
 * Estimates how often random play wins by steering each game to a win and weighing it by its
 * probability. Each turn lists the legal steps, removes those that close every remaining solution,
 * multiplies the chance by the share that is left and takes one of them at random. The average
 * over the games is the estimate.
 */
#include "levels/solver/luck.h"

#include <algorithm>

namespace tessaro {
namespace {

/// For one solution: by shape and form, whether the form is on the way to it.
using Route = std::vector<std::vector<bool>>;

struct Step {
  int Shape;
  int Form;
};

class LuckyPlayer {
 public:
  LuckyPlayer(const Puzzle& puzzle, std::span<const Solution> solutions) : _puzzle(puzzle) {
    for (const Solution& solution : solutions) {
      Route& route = _routes.emplace_back();
      for (std::size_t shape = 0; shape < solution.size(); ++shape) {
        route.push_back(puzzle.Shapes[shape]->FormsLeadingTo(solution[shape]));
      }
    }
  }

  /// Wins one game, and returns the chance of getting through it without a mistake.
  double Play(Dice& dice) {
    _forms.assign(_puzzle.Shapes.size(), 0);
    _free = _puzzle.Picture & ~_puzzle.StartCells();
    _openRoutes.clear();
    // The pointers stay valid because `_routes` no longer changes after the constructor.
    for (const Route& route : _routes) _openRoutes.push_back(&route);

    double chance = 1;
    while (_free != 0) {
      ListLegalSteps();
      const auto legalCount = static_cast<double>(_steps.size());
      std::erase_if(_steps, [this](Step step) { return IsMistake(step); });
      // If 1 of 4 legal steps is no mistake, and then 1 of 2, the game counts for 1/4 * 1/2 = 1/8.
      // Some step is always left, since an open solution with free cells has a shape that can
      // still grow towards its final form.
      chance *= static_cast<double>(_steps.size()) / legalCount;
      Take(dice.Pick(_steps));
    }
    return chance;
  }

 private:
  const Growth::Form& FormOf(int shape, int form) const { return _puzzle.Shapes[shape]->Forms()[form]; }

  void ListLegalSteps() {
    _steps.clear();
    for (int shape = 0; shape < std::ssize(_forms); ++shape) {
      const Growth::Form& current = FormOf(shape, _forms[shape]);
      for (const int next : current.Next) {
        // The next form includes the shape's own present cells, which are not free, so they are
        // allowed as well.
        if (IsWithin(FormOf(shape, next).Cells, _free | current.Cells)) _steps.push_back({shape, next});
      }
    }
  }

  bool IsMistake(Step step) const {
    return std::ranges::none_of(_openRoutes, [step](const Route* route) { return (*route)[step.Shape][step.Form]; });
  }

  void Take(Step step) {
    _forms[step.Shape] = step.Form;
    _free &= ~FormOf(step.Shape, step.Form).Cells;
    // Dropping the routes that this step leaves keeps all shapes heading for one common solution,
    // rather than each for a different one.
    std::erase_if(_openRoutes, [step](const Route* route) { return !(*route)[step.Shape][step.Form]; });
  }

  const Puzzle& _puzzle;
  std::vector<Route> _routes;
  std::vector<const Route*> _openRoutes;
  std::vector<int> _forms;
  std::vector<Step> _steps;
  CellMask _free = 0;
};

}  // namespace

double EstimateLuck(const Puzzle& puzzle, std::span<const Solution> solutions, int games, Dice& dice) {
  // Without a solution the first turn would have no step to pick.
  if (solutions.empty()) return 0;
  LuckyPlayer player(puzzle, solutions);
  double sum = 0;
  for (int game = 0; game < games; ++game) sum += player.Play(dice);
  return sum / games;
}

}  // namespace tessaro
