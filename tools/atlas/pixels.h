#pragma once

#include "platform/picture.h"

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// The smallest box around all that is not fully transparent; its width is not positive when there is nothing.
PixelBox VisibleBox(const Picture& picture);
// Gives transparent pixels near the ink the ink's colour, so that smoothing does not draw a dark rim.
void BleedColour(Picture& picture);
// Copies a sprite to that place on a page, and repeats its edge for `border` pixels around it.
void PasteExtruded(Picture& page, const Picture& sprite, int left, int top, int border);
// Half as wide and half as high.
Picture Halved(const Picture& picture);
