#pragma once

enum class ScreenOrientation { Portrait, Landscape };

// The way the phone's screen is turned. An advert may turn it; a desktop window stays as it is.
namespace Orientation {

ScreenOrientation Current();
void Set(ScreenOrientation orientation);

}  // namespace Orientation
