/*
 * Builds small interface trees under one canvas and checks the pixel rectangles and draw lists
 * that come out. Pixels asks an element for its rectangle on the screen, without a Step, so
 * changes to the device or to siblings must count at once. Paint collects one fresh DrawList
 * through the overlay's event. The expected numbers have their origin at the bottom left, and one
 * unit is one pixel at a height of 720.
 */
#include "engine/graphics/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_text.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::IsNear;

// Adds the errors of both corners, so together they must stay below a hundredth of a pixel.
MATCHER_P2(Spans, min, max, "") { return glm::distance(arg.min, min) + glm::distance(arg.max, max) < 0.01f; }

class LayoutTest : public support::EngineTest {
 protected:
  static Rect Pixels(SceneObject& element) { return UiRect::Of(element).ScreenRect(); }

  static DrawList Paint() {
    DrawList list;
    Shared<Overlay>().drawInterface.Raise(list);
    return list;
  }

  SceneObject& root = support::Make<Canvas>().Object();
};

TEST_F(LayoutTest, ElementsScaleWithTheScreensHeightAndKeepToTheSafeArea) {
  SceneObject& safe = AddElement(root, "Safe", Placement::SafeArea());
  SceneObject& corner = AddElement(safe, "Corner", Placement::Pinned(anchor::kTopRight, {-10, -20}, {100, 50}));
  // On 1280 by 720 the top right corner lies at 1280 - 10 = 1270 and 720 - 20 = 700.
  EXPECT_THAT(Pixels(corner), Spans(Vec2(1170, 650), Vec2(1270, 700)));

  CurrentDevice().screenSize = {3200, 1440};
  CurrentDevice().safeInsets = {0, 0, 120, 40};
  // Height 1440 doubles all units. The insets are pixels and are not scaled: right 3200 - 120 - 20
  // = 3060, top 1440 - 40 - 40 = 1360, size 200 by 100.
  EXPECT_THAT(Pixels(corner), Spans(Vec2(2860, 1260), Vec2(3060, 1360)));

  // With no height the scale has nothing to go by; painting text must still get through.
  CurrentDevice().screenSize = {0, 0};
  corner.Add<UiText>().SetText("Still fine");
  EXPECT_NO_THROW(Paint());
}

TEST_F(LayoutTest, AHiddenElementCanBePutAtAPixelInsideAScaledParent) {
  CurrentDevice().screenSize = {2400, 1080};
  SceneObject& parent = AddElement(root, "Parent", Placement::Inset(100, 0, 30, 200));
  parent.SetLocalScale(Vec3(0.5f));
  UiRect& tag = UiRect::Of(AddElement(parent, "Tag", Placement::Pinned(anchor::kBottom, {}, {80, 40})));
  tag.Object().SetActive(false);

  tag.SetScreenPosition({700, 300});
  EXPECT_THAT(tag.ScreenPosition(), IsNear(Vec2(700, 300), 0.01f));
  // 1080 / 720 = 1.5, halved by the parent, gives 0.75 pixels a unit, so the tag measures 60 by
  // 30. It is pinned by the middle of its bottom edge, which lands on (700, 300).
  EXPECT_THAT(tag.ScreenRect(), Spans(Vec2(670, 300), Vec2(730, 330)));
}

TEST_F(LayoutTest, AColumnFitsItsItemsAndARowSharesOutWhatIsLeft) {
  SceneObject& column = AddElement(root, "Column", Placement::Pinned(anchor::kBottomLeft, {}, {400, 0}));
  auto& stack = column.Add<UiStack>();
  stack.flow = Flow::Column;
  stack.across = Align::Stretch;
  stack.gap = 10;
  stack.padding = {20, 5};
  SceneObject& first = AddElement(column, "First", Placement::Flowing({50, 30}));
  AddElement(column, "Pinned", Placement::Pinned(anchor::kTop, {}, {900, 900}));
  SceneObject& row = AddElement(column, "Row", Placement::Flowing());
  row.Add<UiStack>();
  AddElement(row, "Fixed", Placement::Flowing({60, 40}));
  SceneObject& growing = AddElement(row, "Growing", Placement::Flowing({10, 20}, 1));

  // Height is padding 5 + 30 + gap 10 + row 40 + padding 5 = 90. The pinned child takes no part,
  // large as it is.
  EXPECT_THAT(Pixels(column), Spans(Vec2(0, 0), Vec2(400, 90)));
  EXPECT_THAT(Pixels(first), Spans(Vec2(20, 55), Vec2(380, 85)));
  // The row is 400 - 2 * 20 = 360 wide. The fixed item takes 60 and the growing one the remaining
  // 300, from 80 to 380. Its height of 20 is centred in the row's 40.
  EXPECT_THAT(Pixels(growing), Spans(Vec2(80, 15), Vec2(380, 35)));

  first.SetActive(false);
  // A hidden item gives up its gap as well: 5 + 40 + 5.
  EXPECT_THAT(Pixels(column), Spans(Vec2(0, 0), Vec2(400, 50)));
}

TEST_F(LayoutTest, AGridFillsRowByRow) {
  SceneObject& cells = AddElement(root, "Cells", Placement::Pinned(anchor::kTopLeft));
  auto& grid = cells.Add<UiGrid>();
  grid.columns = 2;
  grid.gap = 10;
  for (int i = 0; i < 3; ++i) AddElement(cells, "Cell", Placement::Flowing());

  // Two cells of 100 and a gap of 10 make 210 across; three cells need two rows, hence 210 down
  // from 720 too.
  EXPECT_THAT(Pixels(cells), Spans(Vec2(0, 510), Vec2(210, 720)));
  EXPECT_THAT(Pixels(*cells.Children()[1]), Spans(Vec2(110, 620), Vec2(210, 720)));
  EXPECT_THAT(Pixels(*cells.Children()[2]), Spans(Vec2(0, 510), Vec2(100, 610)));
}

TEST_F(LayoutTest, ATextSizesItsElementAndWrapsAtAGivenWidth) {
  auto& text = AddElement(root, "Text", Placement::Flowing()).Add<UiText>();
  text.SetText("one two three four five");
  const Vec2 line = Pixels(text.Object()).Size();
  EXPECT_GT(line.x, 150);

  // Pixels can be used as units here because the canvas scale is 1. At 0.7 of its natural width
  // the text needs a second line.
  UiRect::Of(text.Object()).size.x = line.x * 0.7f;
  text.SetStyle({.wrap = true});
  EXPECT_GT(Pixels(text.Object()).Size().y, line.y * 1.5f);
}

TEST_F(LayoutTest, AnInnerCanvasIsPaintedLastAndUnclippedButFadesWithItsParents) {
  root.Add<UiGroup>().alpha = 0.5f;
  SceneObject& window = AddElement(root, "Window", Placement::Filling(100));
  UiRect::Of(window).clipsChildren = true;
  // The popup comes before its clipped sibling in the tree, but its own canvas moves it to the
  // second batch, without the window's clip.
  SceneObject& popup = AddElement(window, "Popup");
  popup.Add<Canvas>(1);
  popup.Add<UiBox>();
  AddElement(window, "Clipped").Add<UiBox>();

  const DrawList list = Paint();
  ASSERT_EQ(list.Batches().size(), 2u);
  ASSERT_TRUE(list.Batches()[0].clip);
  EXPECT_THAT(*list.Batches()[0].clip, Spans(Vec2(100, 100), Vec2(1180, 620)));
  EXPECT_FALSE(list.Batches()[1].clip);

  // The group sits above the inner canvas, so hiding it must empty both batches.
  root.Get<UiGroup>()->alpha = 0;
  EXPECT_TRUE(Paint().Vertices().empty());
}

TEST_F(LayoutTest, WhatIsAddedToAnElementAfterItWasPaintedCountsFromTheNextPaint) {
  SceneObject& window = AddElement(root, "Window", Placement::Filling(100));
  UiRect::Of(window).clipsChildren = true;
  SceneObject& panel = AddElement(window, "Panel");
  // Paints before anything is added, so that whatever was worked out for the panel now would show
  // up as stale in the paints below.
  EXPECT_TRUE(Paint().Vertices().empty());

  panel.Add<UiBox>();
  const DrawList clipped = Paint();
  ASSERT_EQ(clipped.Batches().size(), 1u);
  EXPECT_TRUE(clipped.Batches()[0].clip);

  panel.Add<Canvas>(1);
  const DrawList apart = Paint();
  ASSERT_EQ(apart.Batches().size(), 1u);
  EXPECT_FALSE(apart.Batches()[0].clip);

  panel.Add<UiGroup>().alpha = 0;
  EXPECT_TRUE(Paint().Vertices().empty());
}

}  // namespace
}  // namespace engine
