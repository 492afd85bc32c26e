#pragma once

#include "engine/core/geometry.h"

class UiRect;

// Shorthand for changing one part of a vector, a colour or a rectangle.
namespace Extensions {

inline Vec3 setX(Vec3 vector, float value) { return {value, vector.y, vector.z}; }
inline Vec3 setY(Vec3 vector, float value) { return {vector.x, value, vector.z}; }
inline Vec3 setZ(Vec3 vector, float value) { return {vector.x, vector.y, value}; }
inline Vec3 addX(Vec3 vector, float plus) { return setX(vector, vector.x + plus); }
inline Vec3 addY(Vec3 vector, float plus) { return setY(vector, vector.y + plus); }
inline Vec3 addZ(Vec3 vector, float plus) { return setZ(vector, vector.z + plus); }
inline Vec3 timesX(Vec3 vector, float x) { return setX(vector, vector.x * x); }
inline Color setAlpha(Color color, float alphaValue) { return color.WithAlpha(alphaValue); }

// How far that edge lies inside its anchor. The other edges stay where they are.
void SetLeft(UiRect& rect, float left);
void SetRight(UiRect& rect, float right);
void SetTop(UiRect& rect, float top);
void SetBottom(UiRect& rect, float bottom);

}  // namespace Extensions
