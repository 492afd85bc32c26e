#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

// An upright box, by its centre and half sizes. A negative half size means that nothing fits along that axis.
struct CameraBox {
  static void Describe(Type<CameraBox>& type);
  static CameraBox Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }

  Vec3 center{0};
  Vec3 extents{0};
};
