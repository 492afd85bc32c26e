/*
 * Packs boxes onto as few pages as it can, and among equal page counts onto the least area. The
 * tallest boxes go first, each to the highest free place on the first page with room. The whole
 * packing is repeated for narrower and narrower pages, and the cheapest result wins.
 */
#include "atlas/packing.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr int kWidthStep = 64;

// A page filled from the top, which knows only how far down each column is taken.
class Skyline {
 public:
  Skyline(int width, int height) : taken(width), height(height) {}

  std::optional<PixelBox> Place(const PixelBox& box) {
    std::optional<PixelBox> best;
    for (int x = 0; x + box.width <= std::ssize(taken); ++x) {
      // Along a level stretch, a step to the right drops a column no higher than the next and
      // takes in a new one, so the box cannot come to lie higher.
      if (x > 0 && taken[x] == taken[x - 1]) continue;
      // The box rests on the lowest reaching of its columns; any gap above it in the others is
      // lost. Equal places go to the leftmost.
      const int y = *std::max_element(taken.begin() + x, taken.begin() + x + box.width);
      if (y + box.height <= height && (!best || y < best->y)) best = {x, y, box.width, box.height};
    }
    if (best) std::fill_n(taken.begin() + best->x, box.width, best->y + box.height);
    return best;
  }

 private:
  std::vector<int> taken;
  int height;
};

Packing PackAtWidth(const std::vector<PixelBox>& boxes, const std::vector<size_t>& order, int width,
                    int height) {
  Packing packing{.spots = std::vector<Packing::Spot>(boxes.size())};
  std::vector<Skyline> skylines;
  for (size_t index : order) {
    for (size_t page = 0;; ++page) {
      // An empty page must be able to take any box, or this loop would not end. `widest` sees to
      // the width, and the caller of Packing::Of to the height.
      if (page == skylines.size()) {
        skylines.emplace_back(width, height);
        packing.pages.emplace_back();
      }
      const std::optional<PixelBox> placed = skylines[page].Place(boxes[index]);
      if (!placed) continue;
      packing.spots[index] = {page, placed->x, placed->y};
      PixelBox& used = packing.pages[page];
      // The page is cut to what is used, which may be less than the width tried.
      used.width = std::max(used.width, placed->x + placed->width);
      used.height = std::max(used.height, placed->y + placed->height);
      break;
    }
  }
  return packing;
}

// Fewer pages draw in fewer batches; after that, less memory.
std::pair<size_t, long> Cost(const Packing& packing) {
  long area = 0;
  for (const PixelBox& page : packing.pages) area += page.width * page.height;
  return {packing.pages.size(), area};
}

}  // namespace

Packing Packing::Of(const std::vector<PixelBox>& boxes, int largestPage) {
  std::vector<size_t> tallestFirst(boxes.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  // Stable, so boxes of equal height keep their order and the same input gives the same pages.
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t index) { return boxes[index].height; });
  int widest = 1;
  for (const PixelBox& box : boxes) widest = std::max(widest, box.width);

  Packing best = PackAtWidth(boxes, tallestFirst, largestPage, largestPage);
  for (int width = largestPage - kWidthStep; width >= widest; width -= kWidthStep) {
    Packing other = PackAtWidth(boxes, tallestFirst, width, largestPage);
    // On a tie the wider page stays, as it was tried first.
    if (Cost(other) < Cost(best)) best = std::move(other);
  }
  return best;
}
