#include <fmt/format.h>

#include "engine/data/describe.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/render/camera.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/video/film_player.h"

namespace {

// Runs the developer scene that shows each thing the engine can do, and says on a label what just happened.
class Gallery : public Component, public DragHandler {
 public:
  static void Describe(Type<Gallery>& type) {
    type.Field("status", &Gallery::status).Field("shell", &Gallery::shell).Field("sky", &Gallery::sky);
    type.Field("list", &Gallery::list).Field("film", &Gallery::film).Field("screen", &Gallery::screen);
    type.Operation("Say", &Gallery::Say).Operation("DropShell", &Gallery::DropShell);
    type.Operation("ShowFilm", &Gallery::ShowFilm).Operation("FillList", &Gallery::FillList);
  }

  void OnWake() override {
    list->onWillAppear.Add(this, [](Node& row, int index) {
      row.GetInChildren<TextView>()->SetText(fmt::format("Shell no. {}", index + 1));
    });
  }

  // Pans the camera, which is what shows the layers' depth.
  void OnDrag(PointerEvent& event) override {
    constexpr float kUnitsAcross = 10.8f, kReach = 2.5f;
    const Camera& camera = *Camera::Main();
    Vec3 position = camera.GetNode().Position();
    position.x =
        std::clamp(position.x - event.delta.x / camera.ScreenSize().x * kUnitsAcross, -kReach, kReach);
    camera.GetNode().SetPosition(position);
  }

 private:
  void Say(const std::string& text) { status->SetText(text); }
  void DropShell() { Instantiate(*shell, sky.Get()); }
  void ShowFilm() { screen->texture = film->GetTexture(); }
  void FillList(int count) { list->SetUp(count); }

  Handle<TextView> status;
  Template<> shell;
  Handle<Node> sky;
  Handle<RecyclingList> list;
  Handle<FilmPlayer> film;
  Handle<RawImage> screen;
};
REGISTER_TYPE(Gallery);

// Tells its authored listeners when something lands on it, and clears that thing away a little later.
class GalleryGround : public Component, public ContactHandler {
 public:
  static void Describe(Type<GalleryGround>& type) { type.Field("onBump", &GalleryGround::onBump); }

  void OnBump(Collider& other) override {
    onBump.Raise();
    After(4, {&other.GetNode(), &Node::Destroy});
  }

 private:
  Event<> onBump;
};
REGISTER_TYPE(GalleryGround);

}  // namespace
