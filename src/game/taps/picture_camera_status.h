#pragma once

// Whether the photo camera is on, in which case the world takes no taps. PictureCamera derives from this.
struct PictureCameraStatus {
  static bool cameraStatus();
  // The flag alone.
  static void WriteCameraStatus(bool value);
  // Also holds the Back key while the camera is on.
  static void SetCameraStatus(bool value);
};
