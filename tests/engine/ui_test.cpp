/*
 * Drives the widgets with simulated taps, drags, scrolling and keys, and checks what they report.
 * The fixture holds a running app and a root canvas; a test hangs widgets below that canvas, sends
 * input through the harness, and compares the shared trace with the expected order of signals.
 * Steps within a test build on each other, so input that must do nothing shows as an entry that is
 * absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/ui/widgets.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_harness.h"

namespace duovex::engine {
namespace {

using testing::ElementsAre;

struct UiTest : testing::Test {
  UiTest() { canvas.Add<Canvas>(); }

  Button& NotingButton(Object& parent, const std::string& name, const Placement& placement) {
    Button& button = AddTextButton(parent, name, placement, name);
    button.on_click.connect([this, name] { trace.push_back(name); });
    return button;
  }

  // Declared first and so destroyed last: the trace outlives the harness, and the harness is up
  // before the canvas is created.
  test::Trace trace;
  test::EngineHarness app;
  Object& canvas = Object::Create("Canvas");
};

TEST_F(UiTest, AnchorsPlaceRectanglesInScreenPixels) {
  Object& page = AddNode(canvas, "Page", Stretched({40, 60}));
  // The page's top right corner is at (1040, 1860). The offset moves the node's corner to (1030,
  // 1840), and taking off its size of 100 x 50 leaves (930, 1790).
  EXPECT_EQ(AddNode(page, "Corner", At(kTopRight, {-10, -20}, {100, 50})).WorldRect(),
            (Rect{930, 1790, 100, 50}));
}

TEST_F(UiTest, TheTopmostCanvasTakesTheClickAndLeavingTheButtonCancelsIt) {
  Object& front = AddNode(canvas, "Front");
  auto& front_canvas = front.Add<Canvas>(1);
  NotingButton(front, "Above", Centered({300, 150}));
  NotingButton(canvas, "Below", Centered({300, 150}));

  app.Tap(Screen::kCenter);
  // The press begins on "Above" but ends outside it, so it adds no entry.
  app.Drag(Screen::kCenter, {10, 10});
  front_canvas.blocks_raycasts = false;
  app.Tap(Screen::kCenter);
  // The group switches off "Below" as well, so the third tap adds nothing.
  canvas.Add<CanvasGroup>().interactable = false;
  app.Tap(Screen::kCenter);
  EXPECT_THAT(trace, ElementsAre("Above", "Below"));
}

TEST_F(UiTest, EnterAndExitFireDuringADragThroughAGroupThatLetsRaysPass) {
  canvas.Add<CanvasGroup>().blocks_raycasts = false;
  Object& bin = AddShape(canvas, "Bin", Centered({200, 200}), kWhite).Owner();
  // Without this the bin would inherit the canvas group's setting and rays would pass through it
  // too.
  bin.Add<CanvasGroup>().ignore_parent_groups = true;
  auto& events = bin.Add<PointerEvents>();
  events.on_enter.connect([&] { trace.push_back("enter"); });
  events.on_exit.connect([&] { trace.push_back("exit"); });
  // The bin covers 860 to 1060 in height, so the drag starts below it and ends above it.
  app.Drag({540, 460}, {540, 1460});
  EXPECT_THAT(trace, ElementsAre("enter", "exit"));
}

TEST_F(UiTest, AScrollViewTakesOverADragAndClipsItsButtons) {
  ScrollView& view = AddScrollView(canvas, "List", Centered({600, 400}));
  view.Content().Add<StackLayout>(StackLayout::Direction::Vertical);
  for (int i = 0; i < 10; ++i)
    NotingButton(view.Content(), std::to_string(i), Centered({500, 200}));
  app.Step();

  // Button 2 lies 400 to 600 below the top of the content, just outside the view's 400, so this
  // tap is clipped away. After the drag by 300 the same tap lands.
  app.Tap("2");
  app.Drag({540, 800}, {540, 1100});
  EXPECT_NEAR(view.Offset(), 300, 1);
  app.Tap("2");
  EXPECT_THAT(trace, ElementsAre("2"));
  app.Scroll(Screen::kCenter, -99);
  // Ten buttons of 200 make 2000; less the view's 400, the offset stops at 1600.
  EXPECT_EQ(view.Offset(), 1600);
}

TEST_F(UiTest, ControlsFireForTheUserButNotForCode) {
  Toggle& toggle = AddToggle(canvas, "Toggle", Centered({600, 120}, {0, 600}), "Sound");
  Dropdown& dropdown =
      AddDropdown(canvas, "Dropdown", Centered({600, 120}, {0, 400}), {"One", "Two", "Three"});
  InputField& field = AddInputField(canvas, "Field", Centered({600, 120}, {0, -400}), "Name");
  toggle.on_changed.connect([&](bool on) { trace.push_back(on ? "on" : "off"); });
  dropdown.on_changed.connect([&](int index) { trace.push_back(std::to_string(index)); });
  field.on_end_edit.connect([&](const std::string& value) { trace.push_back(value); });
  // These three calls must leave no trace; the toggle is now on, so the later tap reports "off".
  toggle.SetOn(true);
  dropdown.SetValue(1);
  field.SetValue("né");

  app.Tap("Toggle");
  app.Tap("Field");
  app.PressKey(Key::Backspace);
  app.PressKey(Key::Home);
  // Backspace removed the whole two-byte "é", and Home put the caret before "n". The line break
  // ends the edit, which reports "ün".
  app.Type("ü\n");
  app.Tap("Dropdown");
  app.SaveScreenshot("controls");
  app.Tap("Three");
  EXPECT_THAT(trace, ElementsAre("off", "ün", "2"));
  EXPECT_FALSE(app.Find("Dropdown List"));
}

TEST_F(UiTest, ABlockerTakesTheBackKeyEvenIfItClosesOnIt) {
  canvas.Add<test::Probe>(trace, "p").on_update = [&] {
    if (Input::BackPressed()) trace.push_back("game");
  };
  Object& dialog = AddNode(canvas, "Dialog");
  dialog.Add<InputBlocker>().on_back.connect([&] {
    trace.push_back("dialog");
    // The dialog is inactive from here on, yet the game must not see this same press; it gets the
    // second one.
    dialog.SetActive(false);
  });
  app.Step();
  trace.clear();
  app.PressBack();
  app.PressBack();
  EXPECT_THAT(trace, ElementsAre("dialog", "game"));
}

}  // namespace
}  // namespace duovex::engine
