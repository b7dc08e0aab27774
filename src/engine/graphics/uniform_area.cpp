#include "engine/graphics/uniform_area.h"

#include <vector>

namespace tessaro {

UniformArea FindLargestUniformArea(const Bitmap& bitmap) {
  // Row by row, each column's run of pixels like its own that ends in the row; then, within each stretch of the row
  // whose pixels are alike, the largest rectangle under those runs, found with a stack of rising runs.
  UniformArea best;
  std::vector<int> runs(bitmap.Width(), 0);
  std::vector<int> rising;
  const auto consider = [&](int column, int left, int right, int row) {
    const PixelRect rect{{left, row + 1 - runs[column]}, {right, row + 1}};
    if (rect.Area() > best.Pixels.Area()) best = {rect, bitmap.At(left, row)};
  };
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x)
      runs[x] = y > 0 && bitmap.At(x, y) == bitmap.At(x, y - 1) ? runs[x] + 1 : 1;
    int stretchStart = 0;
    for (int x = 0; x <= bitmap.Width(); ++x) {
      const bool endsStretch = x == bitmap.Width() || (x > 0 && bitmap.At(x, y) != bitmap.At(x - 1, y));
      while (!rising.empty() && (endsStretch || runs[rising.back()] >= runs[x])) {
        const int column = rising.back();
        rising.pop_back();
        consider(column, rising.empty() ? stretchStart : rising.back() + 1, x, y);
      }
      if (x == bitmap.Width()) break;
      if (endsStretch) stretchStart = x;
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace tessaro
