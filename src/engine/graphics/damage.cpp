#include "engine/graphics/damage.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>

namespace tessaro {
namespace {

// Past these, one area is cheaper to draw than the many.
constexpr std::size_t kMostAreas = 32;
constexpr float kMostDamagedShare = 0.5F;

std::uintptr_t Address(const void* source) { return reinterpret_cast<std::uintptr_t>(source); }

bool AreAlike(const DrawList& first, const DrawItem& a, const DrawList& second, const DrawItem& b) {
  // A bitmap of its own may have been drawn into since.
  if (a.Picture != nullptr || b.Picture != nullptr || a.Count != b.Count || a.Clip != b.Clip) return false;
  return std::memcmp(&first.Vertices[a.First], &second.Vertices[b.First], a.Count * sizeof(Vertex)) == 0;
}

/// Areas that touch, even at a corner, become one: each costs a clear and calls of its own, and the grid leaves many
/// side by side.
void JoinTouching(std::vector<PixelRect>& areas) {
  const auto touch = [](const PixelRect& a, const PixelRect& b) { return PixelRect{a.Min - 1, a.Max + 1}.Overlaps(b); };
  for (bool hasJoined = true; hasJoined;) {
    hasJoined = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (!touch(areas[i], areas[j])) continue;
        areas[i] = Union(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j--));
        hasJoined = true;
      }
    }
  }
}

PixelRect BoundingBox(std::span<const PixelRect> areas) {
  PixelRect box = areas.front();
  for (const PixelRect& area : areas) box = Union(box, area);
  return box;
}

}  // namespace

std::span<const PixelRect> Damage::Compare(const DrawList& next) {
  if (IsWhollyDamaged(next)) {
    _areas.assign(1, {Vec2Int(0), next.Size});
  } else {
    MatchItems(next);
    KeepLongestOrderedRun();
    CoverDamage(next);
  }
  _drawn = next;
  _hasDrawn = true;
  return _areas;
}

bool Damage::IsWhollyDamaged(const DrawList& next) const {
  return !_hasDrawn || next.Size != _drawn.Size || next.Background != _drawn.Background || next.View != _drawn.View ||
         next.AtlasRevision != _drawn.AtlasRevision;
}

void Damage::MatchItems(const DrawList& next) {
  _bySource.clear();
  for (int i = 0; i < std::ssize(_drawn.Items); ++i) {
    if (_drawn.Items[i].Source != nullptr) _bySource.push_back({Address(_drawn.Items[i].Source), i});
  }
  std::ranges::sort(_bySource);

  // A graphic whose clip or texture changes on the way paints several items in a row; the nth stands for the nth.
  _matches.assign(next.Items.size(), -1);
  int nth = 0;
  for (int i = 0; i < std::ssize(next.Items); ++i) {
    const DrawItem& item = next.Items[i];
    nth = i > 0 && next.Items[i - 1].Source == item.Source ? nth + 1 : 0;
    if (item.Source == nullptr) continue;
    const auto first = std::ranges::lower_bound(_bySource, Drawn{Address(item.Source), INT_MIN});
    if (_bySource.end() - first <= nth || first[nth].Source != Address(item.Source)) continue;
    if (AreAlike(_drawn, _drawn.Items[first[nth].Item], next, item)) _matches[i] = first[nth].Item;
  }
}

void Damage::KeepLongestOrderedRun() {
  // The longest increasing subsequence of the matched positions, found by patience sorting.
  _runTails.clear();
  _runPrevious.assign(_matches.size(), -1);
  for (int i = 0; i < std::ssize(_matches); ++i) {
    if (_matches[i] < 0) continue;
    const auto place = std::ranges::lower_bound(_runTails, _matches[i], {}, [&](int tail) { return _matches[tail]; });
    if (place != _runTails.begin()) _runPrevious[i] = *(place - 1);
    if (place == _runTails.end()) {
      _runTails.push_back(i);
    } else {
      *place = i;
    }
  }

  _keepsDrawn.assign(_drawn.Items.size(), 0);
  _keepsNext.assign(_matches.size(), 0);
  for (int i = _runTails.empty() ? -1 : _runTails.back(); i >= 0; i = _runPrevious[i]) {
    _keepsNext[i] = 1;
    _keepsDrawn[_matches[i]] = 1;
  }
}

void Damage::CoverDamage(const DrawList& next) {
  _grid.Reset(next.Size);
  for (std::size_t i = 0; i < _keepsDrawn.size(); ++i) {
    if (_keepsDrawn[i] == 0) _grid.Add(_drawn.Items[i].Bounds);
  }
  for (std::size_t i = 0; i < _keepsNext.size(); ++i) {
    if (_keepsNext[i] == 0) _grid.Add(next.Items[i].Bounds);
  }
  _grid.Cover(_areas);
  if (_areas.size() <= kMostAreas) JoinTouching(_areas);
  if (_areas.size() > kMostAreas) _areas.assign(1, BoundingBox(_areas));
  const int damaged = std::transform_reduce(_areas.begin(), _areas.end(), 0, std::plus<>(),
                                            [](const PixelRect& area) { return area.Area(); });
  const PixelRect screen{Vec2Int(0), next.Size};
  if (static_cast<float>(damaged) > kMostDamagedShare * static_cast<float>(screen.Area())) _areas.assign(1, screen);
}

}  // namespace tessaro
