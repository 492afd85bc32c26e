/*
 * Builds small canvases from text records, drives them with simulated pointer, wheel and key
 * input, and checks boxes, hits, pixels and events. Show spawns the canvas and lets a frame pass;
 * after that the helpers find nodes by name below it. Sizes in the records are reference units,
 * while Box, input and pixel positions are in view pixels counted from the bottom left, so
 * expected numbers are often halved.
 */
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "platform/desktop.h"
#include "support/real_input.h"

using testing::ElementsAre;

namespace {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  // Going through Vec2 lets the matcher take three-dimensional positions too, with z left out.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}

// The view is 540 x 960, so a reference pixel is half a view pixel.
class UiTest : public EngineTest {
 public:
  // Spawned first so that pointer input already has something to handle it when a canvas appears.
  UiTest() { Spawn("EventSystem: {}"); }

  void Show(const std::string& children) {
    canvas = &Spawn("{extends: UI/Canvas, children: {" + children + "}}");
    // The frame lets layouts settle before a test measures them.
    Frames();
  }
  Node& At(std::string_view name) {
    for (Node* node : canvas->Subtree())
      if (node->Name() == name) return *node;
    // A reference has to be returned, so a misspelt name throws here. Names should be unique
    // within a canvas, as the first match wins.
    throw std::logic_error("No node is called " + std::string(name));
  }
  template <class T>
  T& Get(std::string_view name) {
    return *At(name).Get<T>();
  }
  Rect Box(std::string_view name) { return Get<UiRect>(name).ScreenBox(); }

  void Click(std::string_view name) { input.Tap(At(name)); }
  // A drag that is not let go.
  void Pull(Vec2 from, Vec2 to) {
    input.Press(from);
    // Ten even steps instead of one jump, so that values in between are passed as well; the slider
    // test counts on hearing them.
    for (int step = 1; step <= 10; ++step) input.Move(Lerp(from, to, step / 10.f));
  }
  std::string HitAt(Vec2 at) {
    const RaycastHit hit = EventSystem::RaycastFirst(at);
    return hit ? hit.node->Name() : "";
  }
  // Picture rows run from the top while view positions run from the bottom, so y is flipped: in a
  // view 960 high, y 0 reads row 959.
  static int RedAt(const Picture& picture, int x, int y) { return picture.At(x, picture.Height() - 1 - y).r; }

  RealInput input{*this};
  Node* canvas = nullptr;
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsAtOnce) {
  Show(R"(Outer: {UiRect: {anchor: top-left, position: [40, -40], size: [400, 200]}, children: {
            Inner: {UiRect: {anchor: fill, inset: [10, 20, 30, 40]}, children: {Pin: {UiRect: right}}}}})");
  EXPECT_THAT(Box("Outer").min, IsAt(20, 840));
  // The insets are left, top, right and bottom, halved into view pixels: 20 + 10 / 2 is 25, and
  // 840 + 40 / 2 is 860.
  EXPECT_THAT(Box("Inner").min, IsAt(25, 860));
  EXPECT_THAT(Box("Inner").max, IsAt(205, 930));

  Get<UiRect>("Outer").SetSize({600, 200});
  // No frame has passed since the resize. Outer now ends at 20 + 300, Inner stops 15 short of
  // that, and Pin sits halfway up that edge.
  EXPECT_THAT(At("Pin").Position(), IsAt(305, 895));
  Get<UiRect>("Inner").SetOffsetMax({0, 0});
  // Moving the upper right corner leaves the lower left offset alone, so the rectangle grows and
  // does not shift.
  EXPECT_THAT(Get<UiRect>("Inner").OffsetMin(), IsAt(10, 40));
  EXPECT_THAT(Box("Inner").max, IsAt(320, 940));
}

TEST_F(UiTest, MovesByHandSurviveResizingCopyingAndReparenting) {
  Show(R"(Small: {UiRect: {size: 200}, children: {Pin: {UiRect: top-right}}}, Large: {UiRect: {size: 600}})");
  UiRect& pin = Get<UiRect>("Pin");
  // 5 and 10 view pixels are stored as an anchored offset of 10 and 20. The copy adds that to the
  // corner of Large at 300, 300.
  At("Pin").SetPosition(At("Pin").Position() + Vec3(5, 10, 0));
  EXPECT_THAT(Instantiate(pin, &At("Large")).GetNode().LocalPosition(), IsAt(310, 320));
  Get<UiRect>("Small").SetSize({400, 400});
  // The animated offset is kept apart from the anchored position. The place is the sum of both and
  // the corner: 200 + 10 + 1 and 200 + 20 + 2.
  pin.SetAnimatedOffset({1, 2});
  EXPECT_THAT(pin.AnchoredPosition(), IsAt(10, 20));
  EXPECT_THAT(pin.GetNode().LocalPosition(), IsAt(211, 222));

  // Both parents share a centre, so keeping the world pose leaves the local position as it was.
  // The anchored position is worked out anew against the corner at 300: 211 - 300 - 1 is -90.
  pin.GetNode().SetParent(&At("Large"), Keep::WorldPose);
  EXPECT_THAT(pin.GetNode().LocalPosition(), IsAt(211, 222));
  // Here the anchored position is what is kept, not the local one, so the node moves: 200 - 90 + 1
  // is 111.
  pin.GetNode().SetParent(&At("Small"), Keep::LocalPose);
  EXPECT_THAT(pin.AnchoredPosition(), IsAt(-90, -80));
  EXPECT_THAT(pin.GetNode().LocalPosition(), IsAt(111, 122));
}

TEST_F(UiTest, ClipsPlaceRectanglesFromTheirAnchorsAndShiftThemInsideLayouts) {
  Show(R"(Hint: {UiRect: top-left, Animator: {states: {up: {tracks: {position.y: -200}}}}},
          Row: {RowLayout: {align: left}, children: {
            Hop: {UiRect: {size: 40}, Animator: {states: {up: {tracks: {move.y: 60}}}}}}})");
  Wait(0.5);
  // position.y counts from the anchor at the top edge: 960 - 200 / 2 is 860.
  EXPECT_THAT(At("Hint").Position(), IsAt(0, 860));
  Get<UiRect>("Row").SetSize({400, 100});
  Frames(2);
  // The layout puts Hop at the left edge, -200 + 40 / 2, and the animated move is added on top of
  // that place and not overwritten by it.
  EXPECT_THAT(At("Hop").LocalPosition(), IsAt(-180, 60));
}

TEST_F(UiTest, ACameraCanvasStaysPutOnScreenWhateverTheCameraDoes) {
  Node& eye = Spawn("{position: [0, 0, -27], Camera: {}}");
  canvas = &Spawn("{Canvas: Camera, children: {Icon: {UiRect: {position: [300, 500]}, Image: {}}}}");
  // At this camera distance 100 reference units are one world unit.
  EXPECT_THAT(At("Icon").Position(), IsAt(3, 5));

  eye.SetLocalPosition({40, 3, -20});
  eye.SetLocalEuler({10, 20, 30});
  eye.Get<Camera>()->fieldOfView = 20;
  Frames();
  // The centre is 270 + 150 and 480 + 250 whatever the camera does, and the icon reaches 25 view
  // pixels to each side. Hits and drawing must agree with that box.
  EXPECT_THAT(Box("Icon").min, IsAt(395, 705));
  EXPECT_EQ(HitAt({397, 707}), "Icon");
  EXPECT_EQ(HitAt({393, 707}), "");
  EXPECT_EQ(RedAt(Screen::Capture(), 420, 730), 255);
}

TEST_F(UiTest, LayoutsFollowTheirTextAndTheirChildren) {
  Show(R"(Column: {UiRect: {anchor: top-left, size: 400},
            ColumnLayout: {padding: 20, spacing: 10, stretch: true, fit: Height}, children: {
            Words: {Label: {text: Hello, fit: Height}},
            Badge: {UiRect: {size: 900}, LayoutItem: {ignore: true}},
            Row: {RowLayout: {spacing: 10}, children: {Icon: {UiRect: {}}, Rest: {UiRect: {}, LayoutItem: {grow: 1}}}},
            Grid: {GridLayout: {cell: 100, spacing: 30, fit: Height},
                   children: {A: {UiRect: {}}, B: {UiRect: {}}, C: {UiRect: {}}, D: {UiRect: {}}}}}})");
  const float line = Get<UiRect>("Words").Size().y;
  // The inner width of 360 holds three cells of 100 with two gaps of 30, so four cells need two
  // rows, 230 high. The badge is ignored and adds nothing.
  EXPECT_THAT(Get<UiRect>("Column").Size(), IsAt(400, 40 + line + 10 + 100 + 10 + 230));
  // The growing child gets what is left of the row: 360 - 100 - 10.
  EXPECT_THAT(Get<UiRect>("Rest").Size(), IsAt(250, 100));
  EXPECT_THAT(Box("D").min, IsAt(10, Box("Column").min.y + 10));

  Get<Label>("Words").SetText("Words enough to need several lines here");
  At("Row").SetActive(false);
  At("A").Destroy();
  // Lays out at once, without a frame passing in between.
  Ui::LayOut();
  const float lines = Get<UiRect>("Words").Size().y;
  EXPECT_GT(lines, 2 * line);
  EXPECT_THAT(Get<UiRect>("Column").Size(), IsAt(400, 40 + lines + 10 + 100));
  // With A gone and Row off, D is third in a single row right under the words: its right edge is
  // at (400 - 20) / 2.
  EXPECT_THAT(Box("D").max, IsAt(190, Box("Words").min.y - 5));
}

TEST_F(UiTest, HitsHeedOrderClipsAndGroups) {
  Show(R"(Back: {UiRect: fill, Image: {color: "#00000000"}},
          Raised: {UiRect: bottom-left, Canvas: {order: 1}, Image: {}},
          Cover: {UiRect: bottom-left, Image: {}},
          Frame: {UiRect: {size: 200}, UiClip: {}, CanvasGroup: {alpha: 0}, children: {
            Wide: {UiRect: {size: 800}, Image: {}}, Ghost: {Image: {takesPointer: false}}}})");
  // The faded group still takes hits, and Ghost, which lies on top, lets the pointer through to
  // Wide.
  EXPECT_EQ(HitAt({270, 480}), "Wide");
  // The clip ends at x 320, so Wide is out of reach here although its own box goes on. A fully
  // transparent image such as Back can still be hit.
  EXPECT_EQ(HitAt({330, 480}), "Back");
  // Canvas order goes before sibling order: Cover comes later but is under Raised.
  EXPECT_EQ(HitAt({10, 10}), "Raised");
  Get<CanvasGroup>("Frame").blocksRaycasts = false;
  EXPECT_EQ(HitAt({270, 480}), "Back");
}

TEST_F(UiTest, DrawingHeedsClipsGroupsAndFills) {
  Show(R"(Back: {UiRect: fill, Image: {color: "#000000"}},
          Frame: {UiRect: top-left, UiClip: {}, CanvasGroup: {alpha: 0.5}, children: {Wide: {UiRect: {size: 800}, Image: {}}}},
          Bar: {UiRect: {anchor: bottom-left, size: 400}, Image: {fill: FromLeft, fillAmount: 0.25}},
          Dial: {UiRect: {size: 400}, Image: {fill: Radial, fillAmount: 0.3}})");
  const Picture view = Screen::Capture();
  const struct {
    int x, y, red;
  } cases[] = {{25, 935, 128},  {75, 935, 0},    {45, 50, 255}, {55, 50, 0},
               {360, 570, 255}, {360, 470, 255}, {360, 400, 0}, {200, 570, 0}};
  // White at half alpha over black gives 128. The bar is filled for 50 of its 200 pixels. The dial
  // covers 108 degrees clockwise from the top, so the point at about 96 degrees is white and the
  // one at about 132 is black.
  for (const auto& [x, y, red] : cases) EXPECT_NEAR(RedAt(view, x, y), red, 3) << x << ", " << y;
}

TEST_F(UiTest, AButtonAnswersOnlyWhenUsable) {
  Show(R"(Lamp: {active: false},
          Group: {CanvasGroup: {}, children: {Go: {extends: UI/Button, Button: {onClick: {Lamp.SetActive: true}}}}})");
  Button& button = Get<Button>("Go");
  button.SetInteractable(false);
  Click("Go");
  button.SetInteractable(true);
  Get<CanvasGroup>("Group").interactable = false;
  Click("Go");
  EXPECT_FALSE(At("Lamp").IsActive());

  Get<CanvasGroup>("Group").interactable = true;
  // The press feedback has to run on real time, or a button in a paused game would stay shrunk.
  FrameTime::SetScale(0);
  input.Press(Box("Go").Centre());
  EXPECT_LT(button.DrawnScale(), 1);
  // The shrinking is only drawn; the scale of the node itself stays untouched.
  EXPECT_EQ(At("Go").LocalScale(), Vec3(1));
  input.Release(Box("Go").Centre());
  EXPECT_TRUE(At("Lamp").IsActive());
  Frames(20);
  EXPECT_EQ(button.DrawnScale(), 1);
}

TEST_F(UiTest, TogglesAndSlidersTellOnlyOfChanges) {
  Show(R"(Sound: {extends: UI/Toggle, UiRect: {anchor: top}},
          Age: {extends: UI/Slider, Slider: {max: 4, wholeNumbers: true}})");
  std::vector<float> heard;
  Toggle& toggle = Get<Toggle>("Sound");
  toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });
  Click("Sound");
  toggle.SetOn(true);
  EXPECT_TRUE(At("Tick").IsActive());
  toggle.SetOnSilently(false);
  // Setting the value it already has and setting it silently are both unheard, which leaves just
  // the click.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1));

  Slider& slider = Get<Slider>("Age");
  slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
  // The negative sign tells letting go apart from changing in the shared list.
  slider.onPointerUp.Add([&](float value) { heard.push_back(-value); });
  Pull({270, 480}, {530, 300});
  input.Release({530, 300});
  // 9 is clamped to 4, which the slider already has, so nothing is heard.
  slider.SetValue(9);
  slider.SetValueSilently(1.2f);
  EXPECT_THAT(heard, ElementsAre(2, 3, 4, -4));
  // 1.2 rounds to 1, one step of 60 view pixels to the left of the middle at 2.
  EXPECT_THAT(Box("Knob").Centre(), IsAt(210, 480));
}

TEST_F(UiTest, ATextFieldEditsByCharacterAndKeepsItsCaretInSight) {
  Show("Name: {extends: UI/TextField}");
  TextField& field = Get<TextField>("Name");
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  // Nothing is being edited yet, so this typing must go nowhere.
  input.Type("unheard");
  Click("Name");
  input.Type("añño");
  // The caret goes in front of the o, so Backspace takes the whole second ñ, both of its bytes,
  // and pasting goes in at that place.
  input.Press(Key::Left);
  input.Press(Key::Backspace);
  Desktop::SetClipboard("<b>\n");
  input.Hold(Key::LeftControl);
  input.Press(Key::V);
  input.LetGo(Key::LeftControl);
  input.Tap(Vec2(5, 5));
  // The pasted line break is dropped, and the tag is kept as plain characters.
  EXPECT_THAT(ended, ElementsAre("añ<b>o"));
  EXPECT_FALSE(At("Placeholder").IsActive());

  Click("Name");
  input.Type(std::string(60, 'w'));
  // The text is far wider than its field, so it has to scroll to keep the caret inside, at the end
  // and again at the start.
  EXPECT_TRUE(Box("Line").Contains(Box("Caret").Centre()));
  input.Press(Key::Home);
  EXPECT_TRUE(Box("Line").Contains(Box("Caret").Centre()));

  for (const auto& [content, kept] :
       {std::pair(TextContent::Integer, "-1253"), {TextContent::Decimal, "-12.53"}}) {
    field.SetText("");
    field.content = content;
    // A minus counts only in front and a letter never does. Decimal keeps the first point and
    // drops the second; Integer drops both.
    input.Type("-1a2.-5.3");
    EXPECT_EQ(field.Text(), kept);
  }
  input.Press(Key::Return);
  EXPECT_THAT(ended, ElementsAre("añ<b>o", "-12.53"));
}

TEST_F(UiTest, TheEscapeThatEndsTypingIsNotAlsoBack) {
  Show("Name: {extends: UI/TextField}");
  Click("Name");
  input.Hold(Key::Escape);
  EXPECT_FALSE(Get<TextField>("Name").IsEditing());
  // The field uses up the key press that ends its editing. After letting go, a new press is seen
  // by the game again.
  EXPECT_FALSE(Input::WasPressed(Key::Escape));
  input.LetGo(Key::Escape);
  input.Hold(Key::Escape);
  EXPECT_TRUE(Input::WasPressed(Key::Escape));
}

TEST_F(UiTest, ADropDownOpensOnScreenOverItsNeighbours) {
  Show(R"(Pick: {extends: UI/DropDown, UiRect: {anchor: bottom}, DropDown: {options: [Crab, Gull, Otter]}},
          Later: {UiRect: {anchor: fill, inset: [0, 0, 0, 120]}, Image: {}})");
  DropDown& pick = Get<DropDown>("Pick");
  std::vector<int> heard;
  pick.onValueChanged.Add([&](int index) { heard.push_back(index); });
  // Crab is already chosen, so picking it tells nobody. Later lies outside the open list, so
  // clicking it closes the list without a choice. That leaves one call, with index 2.
  for (const char* choice : {"Crab", "Otter", "Later"}) {
    Click("Pick");
    ASSERT_TRUE(pick.IsOpen());
    // The field sits at the bottom edge, so the list has to open where its last entry is still on
    // screen.
    EXPECT_GE(Box("Otter").min.y, 0);
    Click(choice);
    EXPECT_FALSE(pick.IsOpen());
  }
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_EQ(Get<Label>("Caption").Text(), "Otter");
}

TEST_F(UiTest, AScrollViewGlidesSpringsBackAndSwallowsTheClick) {
  Show("List: {extends: UI/ScrollView}");
  ScrollView& view = Get<ScrollView>("List");
  // The pointer goes down and up over these buttons throughout, and a drag must not count as a
  // click on any of them.
  for (int i = 0; i < 40; ++i)
    Spawn("extends: UI/Button", &At("Content")).Get<Button>()->onClick.Add([] {
      ADD_FAILURE() << "clicked";
    });
  Frames();

  Pull({270, 400}, {270, 600});
  input.Release({270, 600});
  const float released = view.Offset().y;
  // 200 view pixels are 400 units. The margin leaves room for the start of the drag and for some
  // gliding.
  EXPECT_NEAR(released, 400, 90);
  Wait(3);
  EXPECT_GT(view.Offset().y, released + 300);
  EXPECT_EQ(view.Velocity(), Vec2(0));

  view.JumpToStart();
  Pull({270, 600}, {270, 400});
  // Past the start the list resists: a pull of 400 units moves it by less than 200.
  EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-30), testing::Gt(-200)));
  input.Release({270, 400});
  Wait(1);
  EXPECT_THAT(view.Offset(), IsAt(0, 0));

  input.TurnWheel({270, 480}, -500);
  Wait(1.5);
  // The wheel turns further than the list is long, so the offset stops at the end of its range,
  // with the thumb at the bottom of its bar.
  EXPECT_THAT(view.Offset(), IsAt(0, view.Range().y));
  EXPECT_NEAR(Box("Thumb").min.y, Box("Bar").min.y, 0.1);
}

TEST_F(UiTest, AFingerOnAGlidingListHoldsIt) {
  Show("List: {extends: UI/ScrollView}");
  ScrollView& view = Get<ScrollView>("List");
  for (int i = 0; i < 40; ++i) Spawn("extends: UI/Button", &At("Content"));
  Frames();
  Pull({270, 400}, {270, 600});
  input.Release({270, 600});

  // A tap beside the list must not stop the glide; the press on the list itself does.
  input.Tap(Vec2(5, 5));
  EXPECT_GT(view.Velocity().y, 0);
  const float caught = view.Offset().y;
  input.Press(Vec2(270, 480));
  Wait(0.5);
  EXPECT_EQ(view.Offset().y, caught);
}

TEST_F(UiTest, ADragAcrossAListScrollsThePagesAroundIt) {
  Show(
      R"(Pages: {UiRect: fill, ScrollView: {content: Strip, horizontal: true, vertical: false, inertia: false},
            children: {Strip: {UiRect: {anchor: left, size: [3000, 1000]}, children: {
              List: {extends: UI/ScrollView, UiRect: {anchor: left}}}}}})");
  for (int i = 0; i < 40; ++i) Spawn("extends: UI/Button", &At("Content"));
  Frames();
  const ScrollView &pages = Get<ScrollView>("Pages"), &list = Get<ScrollView>("List");

  // Mostly sideways, so the outer view takes the whole drag and the list inside does not move. The
  // second drag is mostly upwards and goes to the list alone.
  input.Drag({300, 480}, {200, 500});
  const float turned = pages.Offset().x;
  EXPECT_NEAR(turned, 170, 30);
  EXPECT_THAT(list.Offset(), IsAt(0, 0));
  input.Drag({150, 400}, {130, 550});
  EXPECT_GT(list.Offset().y, 200);
  EXPECT_THAT(pages.Offset(), IsAt(turned, 0));
}

TEST_F(UiTest, ARecyclingListShowsManyEntriesWithFewNodes) {
  Provide("Entry", "UiRect: {anchor: fill-width, size: 188}");
  Show("List: {extends: UI/RecyclingList, RecyclingList: {item: Entry, lanes: 2}}");
  RecyclingList& list = Get<RecyclingList>("List");
  std::vector<int> shown;
  list.onWillAppear.Add([&](Node&, int index) { shown.push_back(index); });
  // An entry must be shown when it goes and be listed once, so an unpaired call in either
  // direction fails here.
  list.onWillDisappear.Add([&](Node&, int index) { EXPECT_EQ(std::erase(shown, index), 1u); });

  // The callbacks run inside SetUp, so they are added before it.
  list.SetUp(1001);
  EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5));
  const Rect second = list.ItemAt(1)->Get<UiRect>()->ScreenBox();
  list.JumpTo(500);
  // With two lanes the even entry 500 starts a row. Jumping to it puts 501 exactly where entry 1
  // was.
  EXPECT_THAT(list.ItemAt(501)->Get<UiRect>()->ScreenBox().min, IsAt(second.min.x, second.min.y));
  Get<ScrollView>("List").JumpToEnd();
  Frames();
  // 1001 entries leave the last row with one, so three rows show five entries.
  EXPECT_THAT(shown, ElementsAre(996, 997, 998, 999, 1000));
  EXPECT_LE(At("Content").ChildCount(), 8);

  // Setting up again takes back the entries shown so far before it shows the new ones.
  list.SetUp(3);
  EXPECT_THAT(shown, ElementsAre(0, 1, 2));
}

}  // namespace
