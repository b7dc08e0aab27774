#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "puzzle/board/shape_tile_view.h"
#include "puzzle/rules/hinge.h"

namespace tessaro {

/// A piece of card that turns about a hinge and casts a shadow. It is made for one animation and only shows it: a fold,
/// an undo, the swing of a failed fold or the tutorial's ghost.
class FlapView : public Behaviour {
 public:
  /// A flap that lies on `cells`, at an angle of 0.
  static FlapView& Create(Object& parent, const CellSet& cells, Hinge hinge);

  FlapView(Object& root, const CellSet& cells, Hinge hinge);

  void SetLook(const TileThemeConfig& look);
  /// Comes before `SetLook`.
  void SetTutorialMaterial();

  /// Turns all the way over the hinge, onto the mirror image of its cells.
  Tween TurnOver(float seconds);

  /// Rises to just past upright, and falls back.
  Tween Swing();

 private:
  Tween Turn(float fromDegrees, float toDegrees, float seconds);
  void SetAngle(float degrees);

  Hinge _hinge;
  Object& _card;
  Object& _shadow;
  std::vector<ShapeTileView*> _faces;
  std::vector<Quad*> _faceShadows;
};

}  // namespace tessaro
