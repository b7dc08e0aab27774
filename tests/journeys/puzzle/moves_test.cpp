/*
 * Checks the rules of folding and undoing, together with the sounds and vibrations they cause.
 * Swipes go through the driver as a player's would, while some undos and folds are put straight
 * into the entity model to fall into the same pass. The last test plays random moves against its
 * own history of shapes, which says what the board must look like after each one.
 */
#include <random>

#include "engine/audio/audio_mixer.h"
#include "puzzle/flow/level_requests.h"
#include "puzzle_journey.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Moves : public PuzzleJourney, public Mortal {
 protected:
  static Contexts& Model() { return Contexts::sharedInstance(); }

  // No finger is quick enough to make two requests in one pass every time.
  static void RequestUndo() { Model().input().CreateEntity().isUndo(true); }
  // Needs a selected shape, so a swipe must have touched one before.
  static void RequestFold(FoldDirection direction) { Model().game().selectedShapeEntity().ReplaceFold(direction); }

  // Quits while the members below still exist. The base destructor runs after they are gone, when
  // a sound played on closing could no longer be added to `_sounds`.
  ~Moves() override { Quit(); }

  /// `_sounds` and `Vibrations` hold what is heard and felt from now on.
  void Listen() {
    AudioMixer::Instance().Played.Connect(
        *this, [this](const AudioClip& clip, float) { _sounds.push_back(clip.Path().stem()); });
    _earlierVibrations = std::ssize(State().Vibrations);
  }

  // Takes the state's list from the length it had when Listen was called, so Listen must come
  // first where earlier vibrations are not wanted.
  std::vector<int> Vibrations() const {
    const std::vector<int> all = State().Vibrations;
    return {all.begin() + _earlierVibrations, all.end()};
  }

  std::vector<std::string> _sounds;
  std::ptrdiff_t _earlierVibrations = 0;
};

TEST_F(Moves, AWinIsHeardAndFeltAndThenFreezesTheBoard) {
  StartOnBoard({"Aaaa"});
  Listen();

  for (int fold = 0; fold < 2; ++fold) {
    Wait(1);
    Game().Swipe({0, 0}, Right);
  }
  // Requested right after the winning fold and must be ignored: the shape keeps its 4 cells, and
  // no sweep is heard.
  RequestUndo();
  Wait(2);
  const Snapshot won = State();

  EXPECT_TRUE(won.Complete);
  EXPECT_FALSE(won.Failed);
  EXPECT_EQ(won.Shapes.at(0).size(), 4U);
  EXPECT_THAT(won.Popups, ElementsAre("LevelCompletePopup"));
  EXPECT_THAT(_sounds, ElementsAre("impact", "impact", "impact", "impact", "level_complete_initial", "level_complete"));
  // Each of the two folds gives 10 and 20, and the win adds the last 20.
  EXPECT_THAT(Vibrations(), ElementsAre(10, 20, 10, 20, 20));
}

TEST_F(Moves, AFailedFoldIsSilentAndAnUndoSweeps) {
  StartOnBoard({"Aaaa"});
  Listen();
  Game().Swipe({0, 0}, Left);
  Wait(1);
  EXPECT_THAT(_sounds, IsEmpty());
  EXPECT_THAT(Vibrations(), IsEmpty());

  Game().Swipe({0, 0}, Right);
  Wait(1);
  RequestUndo();
  Wait(1);
  EXPECT_THAT(_sounds, ElementsAre("impact", "impact", "sweep", "impact"));
  EXPECT_THAT(Vibrations(), ElementsAre(10, 20, 10, 20));
}

TEST_F(Moves, ADeadEndFailsTheLevelUntilItIsUndone) {
  StartOnBoard({"aAaa", "#..."});
  const Snapshot start = State();
  // The cell below {1, 1} is blank, so the fold fails and just swings.
  Game().Swipe({1, 1}, Down);
  EXPECT_EQ(CountObjects("Fold"), 1) << "the swing";
  EXPECT_EQ(State().Shapes, start.Shapes);

  // Leaves the shape on {1, 1} and {2, 1}. Left and right would each need a cell beyond the
  // picture and down two blank ones, so no fold remains while three cells are uncovered.
  Game().Swipe({1, 1}, Right);
  Wait(1);
  EXPECT_THAT(State().Shapes, ElementsAre(CellSet{{1, 1}, {2, 1}}));
  EXPECT_TRUE(State().Failed);

  Tap("UndoButton");
  Wait(1);
  EXPECT_FALSE(State().Failed);
  EXPECT_EQ(State().Shapes, start.Shapes);
  EXPECT_EQ(State().Undos, *start.Undos - 1);
  EXPECT_EQ(CountObjects("Tile"), 1);
}

TEST_F(Moves, ASwipeTakesTheShapeUnderItOrElseTheLastOneTouched) {
  StartOnBoard({"AAaa", "####", "BBbb", "####"});
  const Snapshot start = State();
  // Nothing has been touched yet and there is no shape under {3, 0}, so the swipe has nothing to
  // fold.
  Game().Swipe({3, 0}, Right);
  EXPECT_EQ(State().Shapes, start.Shapes);

  const Vec2 gap = (Game().CellOnScreen({0, 1}) + Game().CellOnScreen({1, 1})) / 2.0F;
  // The drag starts between two cells of B and goes further across than down, so it counts as a
  // fold to the right. B grows from 2 cells to 4, and the next swipe, from a free cell, doubles it
  // to 8.
  Game().Drag(gap, gap + Vec2(80, 30));
  Game().Swipe({3, 2}, Down);
  EXPECT_EQ(State().Shapes.at(0).size(), 8U);
  EXPECT_EQ(State().Shapes.at(1), start.Shapes.at(1));
}

TEST_F(Moves, ASwipeInThePassOfAnUndoOrALevelStartIsDropped) {
  StartOnBoard({"Aaaa", "aaaa"});
  const Snapshot start = State();
  Game().Swipe({0, 1}, Right);
  // The undo takes back the swipe. Had the fold down been carried out as well, the shape would
  // have ended with two cells instead of one.
  RequestUndo();
  RequestFold(Down);
  Wait(1);
  EXPECT_EQ(State().Shapes, start.Shapes);

  RequestLevel(Model(), kDrawnLevel);
  RequestFold(Right);
  Wait(1);
  EXPECT_EQ(State().Shapes, start.Shapes);
  EXPECT_THAT(Model().game().levelSteps().Value, IsEmpty());
}

TEST_F(Moves, RandomFoldsKeepTheRulesAndEveryUndoRestoresTheCells) {
  StartOnBoard(
      {"#########.", "##A#######", "#AA####C##", "##########", "######.###", "###BB#####", "##########", ".########C"});
  const CellSet picture = Model().game().levelShape().Tiles;
  const Snapshot start = State();
  const Vec2 restingPlace = Game().CellOnScreen({0, 0});
  std::vector<std::vector<CellSet>> history{start.Shapes};
  std::mt19937 random(7);
  int folds = 0;

  // Moves from 300 on are undos alone, so the loop ends when the history is back to the start.
  for (int move = 0; move < 300 || history.size() > 1; ++move) {
    SCOPED_TRACE(move);
    const bool isUndo = history.size() > 1 && (move >= 300 || random() % 4 == 0);
    if (isUndo) {
      RequestUndo();
      history.pop_back();
    } else {
      const CellSet& shape = history.back()[random() % start.Shapes.size()];
      Game().Swipe(shape.begin()[random() % shape.size()], kFoldDirections[random() % kFoldDirections.size()]);
    }
    // Waits 2 to 41 frames, so many moves fall into the animation of the one before.
    Game().RunFrames(2 + static_cast<int>(random() % 40));

    const std::vector<CellSet> shapes = State().Shapes;
    // A changed board means that the fold was allowed and becomes the new expected state. A
    // refused fold or an undo must match the top of the history.
    if (!isUndo && shapes != history.back()) {
      history.push_back(shapes);
      ++folds;
    }
    ASSERT_EQ(shapes, history.back());
    CellSet covered;
    for (const CellSet& shape : shapes) {
      for (const Cell cell : shape) {
        ASSERT_TRUE(picture.contains(cell) && !covered.contains(cell));
        covered.insert(cell);
      }
    }
  }
  Wait(4);
  // Without enough successful folds the random moves would have proved little.
  EXPECT_GT(folds, 40);
  // The picture starts with 3 cells of A, 2 of B and 2 of C, and after the last undo a tile is
  // left for each.
  EXPECT_EQ(CountObjects("Tile"), 7);
  EXPECT_EQ(Game().CellOnScreen({0, 0}), restingPlace) << "The shakes have moved the camera";
}

}  // namespace
}  // namespace tessaro
