#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

// The photo camera's frame. It follows a drag, and a pinch or the keys W and S resize it; it stays square and
// on the screen. Positions are view pixels.
class MovePictureCamera : public Component,
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler {
 public:
  static void Describe(Type<MovePictureCamera>& type) {
    type.Field("extraPadding", &MovePictureCamera::extraPadding);
    type.Operation("Resize", &MovePictureCamera::Resize)
        .Operation("ResetSize", &MovePictureCamera::ResetSize);
  }

  // Works out the limits for the present size, and pulls the frame inside them.
  void ResetSize() {
    padding = (cameraRect->Size() / 2.f + extraPadding) * Vec2(GetNode().Scale());
    screenSizeLimit = Screen::Size() - padding;
    Drag(nullptr);
  }

  void Resize(float value) {
    const float widest = (Screen::Size().x - 2 * extraPadding.x - kSparePixels) / GetNode().Scale().x;
    cameraRect->SetSize(Vec2(std::max(std::min(cameraRect->Size().x + value, widest), kNarrowest)));
    ResetSize();
  }

  void OnEnable() override {
    cameraRect = GetNode().Get<UiRect>();
    ResetSize();
    MoveTo((screenSizeLimit + padding) / 2.f);
  }

  void OnBeginDrag(PointerEvent& event) override { offsetPosition = Position() - event.position; }
  void OnDrag(PointerEvent& event) override { Drag(&event); }
  void OnEndDrag(PointerEvent&) override {
    if (std::ranges::all_of(Input::Touches(), &Touch::IsOver)) offsetPosition = Vec2(0);
  }

  void OnUpdate() override {
    if (Input::WasPressed(Key::W))
      Resize(kKeyStep);
    else if (Input::WasPressed(Key::S))
      Resize(-kKeyStep);

    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) return;
    const Vec2 span = touches[0].position - touches[1].position;
    const Vec2 spanBefore = span - (touches[0].delta - touches[1].delta);
    Resize(glm::length(span) - glm::length(spanBefore));
    totalTouchesLastFrame = 2;
  }

 private:
  static constexpr float kNarrowest = 256;
  static constexpr float kSparePixels = 20;
  static constexpr float kKeyStep = 10;

  Vec2 Position() const { return GetNode().Position(); }
  void MoveTo(Vec2 position) { GetNode().SetPosition(Vec3(position, GetNode().Position().z)); }

  void Drag(const PointerEvent* event) {
    // The finger left over from a pinch takes the frame from where it is.
    if (totalTouchesLastFrame == 2 && Input::Touches().size() == 1) {
      offsetPosition = Position() - Input::Touches().front().position;
      totalTouchesLastFrame = 0;
    }
    const Vec2 wanted = event ? event->position + offsetPosition : Position();
    const Vec2 pull = glm::min(screenSizeLimit - wanted, 0.f) + glm::max(padding - wanted, 0.f);
    // So that the frame comes away from an edge as soon as the finger turns back.
    if (event) offsetPosition += pull;
    MoveTo(wanted + pull);
  }

  // Kept clear at the screen's edges, in the frame's units.
  Vec2 extraPadding{0};
  Vec2 offsetPosition{0};
  // The highest and the lowest position.
  Vec2 screenSizeLimit{0};
  Vec2 padding{0};
  Handle<UiRect> cameraRect;
  int totalTouchesLastFrame = 0;
};
REGISTER_TYPE(MovePictureCamera);
