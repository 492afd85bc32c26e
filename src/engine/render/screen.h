#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "platform/picture.h"

class Material;

// The view as a whole: every camera in order, then the wipe, then the overlays.
namespace Screen {

// In pixels.
Vec2 Size();

// Covers all cameras as far as that material's "_Threshold" says (see wipe.h). Empty for none.
void SetWipe(Handle<Material> material);

// Draws the view as it stands now, with or without a window.
Picture Capture();
Picture CaptureWithoutOverlays();
// How many calls the last frame or capture took.
int DrawCalls();

// For the frame loop. Does nothing when headless or minimised.
void DrawFrame();

}  // namespace Screen
