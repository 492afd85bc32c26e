/*
 * Moves one edge by rewriting one coordinate of an offset corner. Right and top flip the sign: a
 * right of 10 stores -10.
 */
#include "utility/extensions.h"

#include "engine/ui/ui_rect.h"

namespace Extensions {

void SetLeft(UiRect& rect, float left) { rect.SetOffsetMin({left, rect.OffsetMin().y}); }
void SetRight(UiRect& rect, float right) { rect.SetOffsetMax({-right, rect.OffsetMax().y}); }
void SetTop(UiRect& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }
void SetBottom(UiRect& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }

}  // namespace Extensions
