#pragma once

#include <string>

#include "engine/core/component.h"

class Camera;
class Image;
class Label;
class Picture;
class Sprite;

// Lays a picture and its caption out as a postcard before a camera of its own, and shares what that sees. Its
// node is active only meanwhile.
class SecondCameraShare : public Component {
 public:
  static void Describe(Type<SecondCameraShare>& type);

  // `description` is the caption's text key; with an empty one there is no caption.
  void ShareWithImageInCanvas(const Picture& pictureTexture, std::string description);
  void ShareWithImageInCanvas(const Sprite& pictureSprite, std::string description);

  // Drops each stretch from `begin` to the nearest `end` on the same line.
  static std::string RemoveBetween(std::string_view s, char begin, char end);

  void OnWake() override;

 private:
  void Compose(const Sprite& sprite, std::string description, std::string_view beforeTags);
  Routine TakePictureCO();

  Handle<Node> textBox;
  Handle<Label> textBoxText;
  Handle<Image> picture;
  Handle<Camera> renderCamera;
  // The side of the camera's square target, in pixels.
  int renderSize = 1024;
  std::string captionKey;
};
