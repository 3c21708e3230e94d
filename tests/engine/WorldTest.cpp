/*
 * Tests how a tree of objects with meshes is painted, picked, clicked and shown. The painting test
 * samples single pixels of one mesh, while the picking and pointer tests build a bare tree and ask
 * it what lies under a canvas point. The Viewport tests hang towers under the viewport's root,
 * change the tree or the view, call Present(), and then read the `models` item model, the
 * properties and the signals. Rows, margin and movement carry over from one Present() to the next,
 * so the order of steps inside a test is part of what it checks.
 */
#include <gmock/gmock.h>

#include <QAbstractItemModel>
#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <vector>

#include "engine/world/MeshPainter.h"
#include "engine/world/Picking.h"
#include "engine/world/Prefab.h"
#include "engine/world/Viewport.h"

namespace game::world {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Colours here have no alpha byte but painted pixels do, so the expectations add 0xFF000000 for an
// opaque pixel.
constexpr Rgb kLawn = 0x80C040;
constexpr Rgb kRed = 0xFF0000;

std::shared_ptr<const Mesh> Tower(float height) {
  return BuildMesh([height](MeshBuilder& m) { m.Box({}, {2, height, 2}, kRed); });
}

Object& AddTower(Object& parent, const std::string& name, Vec3 position, float height) {
  Object& tower = parent.AddChild(name, Tower(height));
  tower.SetPosition(position);
  tower.pickable = true;
  return tower;
}

// Finds the role's number by its name, so the tests do not depend on how the model numbers its
// roles. An empty row gives nullptr.
QObject* GeometryAt(const QAbstractItemModel& models, int row) {
  return models.index(row, 0).data(models.roleNames().key("geometry")).value<QObject*>();
}

/// The rows that show a mesh; the others are empty, kept for meshes to come.
int RowsInUse(const QAbstractItemModel& models) {
  int count = 0;
  for (int row = 0; row < models.rowCount(); ++row) count += GeometryAt(models, row) != nullptr;
  return count;
}

TEST(MeshPainter, ShowsTheNearestFaceAndOneShadeForOverlappingShadows) {
  const auto mesh = BuildMesh([](MeshBuilder& m) {
    m.Box({0, 0, 0}, {2, 8, 2}, kRed);
    m.Box({0, 0, 0.5f}, {1, 6, 3}, kRed);
    m.Ground(Rectangle({}, {9, 12}), kLawn);
  });
  // The larger picture has its samples painted side by side: a pixel wholly inside a face has all of them.
  for (const View& view : {View{{}, 10, {200, 200}}, View{{}, 30, {600, 600}}}) {
    SCOPED_TRACE(view.size.x);
    const Bitmap bitmap = Paint(*mesh, view);
    const auto pixelAt = [&](Vec3 point) {
      // Both coordinates are cut to whole pixels before the index is formed. At y = 3.7 in a
      // picture 200 wide, row 3 starts at 600, while 3.7 * 200 = 740 would land 140 pixels further
      // on.
      const Vec2 at = view.ToScreen(point);
      return bitmap.pixels.at(static_cast<int>(at.y) * bitmap.width + static_cast<int>(at.x));
    };
    const std::uint32_t shadow = pixelAt({3, 0, 1.3f});

    EXPECT_EQ(pixelAt({0, 8, 0}), 0xFF000000 | kRed);
    EXPECT_EQ(pixelAt({3, 0, 4}), 0xFF000000 | kLawn);
    // Compares whole ARGB numbers: with the same opaque alpha the red byte decides first, so a
    // darkened lawn is the smaller number.
    EXPECT_LT(shadow, 0xFF000000 | kLawn);
    // Must equal the shade under a single shadow: darkening once for each box would make this
    // pixel darker.
    EXPECT_EQ(pixelAt({3, 0, 0}), shadow) << "where both shadows fall";
    // The ground is 9 wide around the origin and ends at x = 4.5, so the point at 5.2 has nothing
    // to be painted on and stays 0, fully transparent.
    EXPECT_EQ(pixelAt({5.2f, 0, 0}), 0U) << "a shadow ends with its ground";
  }
}

TEST(Picking, FindsWhatTheCameraSeesNearestFirst) {
  Object root;
  Object& far = AddTower(root, "far", {0, 0, 0}, 4);
  Object& near = AddTower(root, "near", {4, 0, 4}, 8);
  Object& empty = root.AddChild("plot");
  // The plot itself has no mesh, its child has. A hit on the child, which is not marked pickable,
  // must be reported as the plot.
  empty.pickable = true;
  empty.SetPosition({20, 0, 0});
  empty.AddChild("model", Tower(3)).SetRotation(Rotation::AboutY(180));

  // The near tower stands between the camera and this point of the far one, so both are hit and
  // the near one comes first.
  EXPECT_THAT(RaycastAll(root, Project({0, 2, 0})), ElementsAre(&near, &far));
  EXPECT_THAT(RaycastAll(root, Project({20, 3, 0})), ElementsAre(&empty));
  EXPECT_THAT(RaycastAll(root, Project({10, 0, 0})), IsEmpty());
  near.SetActive(false);
  EXPECT_THAT(RaycastAll(root, Project({0, 2, 0})), ElementsAre(&far));
}

struct ClickHandler : Component {
  ClickHandler(Object& object, std::function<void()> run) : Component(object), handler(std::move(run)) {}
  // Calls a copy, because the handler may destroy the object that owns this component, and the
  // stored function with it, while it is still running. The call is spelled `.operator()()` since
  // `std::function(handler)();` would be read as a declaration.
  void OnPointerClick(const Pointer&) override { std::function(handler).operator()(); }
  std::function<void()> handler;
};

TEST(PointerRouter, AClickRisesThroughTheTreeEvenWhenItEndsItsObjectButAPinchIsNoClick) {
  Object root;
  Object& tower = AddTower(root, "tower", {}, 4);
  int clicks = 0;
  root.Add<ClickHandler>([&] { ++clicks; });
  // Handles the click first and ends its own object; the root's handler must still be reached
  // after that.
  tower.Add<ClickHandler>([&] { tower.Destroy(); });
  PointerRouter router(root, [&](const Pointer& at) { return RaycastAll(root, at.canvas); });

  router.TouchDown(1, {});
  // A second finger goes down before the first is lifted. Neither release may count as a click,
  // not even the last one, when a single finger is left.
  router.TouchDown(2, {});
  router.TouchUp(2, {});
  router.TouchUp(1, {});
  EXPECT_EQ(clicks, 0);

  router.TouchDown(1, {});
  router.TouchUp(1, {});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(root.Children(), IsEmpty());
}

TEST(Viewport, GivesTheRendererOnlyWhatIsInSight) {
  Viewport viewport(nullptr, "viewport");
  viewport.Resize({100, 100});
  // At 5 pixels a metre, 100 pixels show 20 metres, so a tower 100 metres away is well out of
  // sight.
  viewport.Look({}, 5);
  Object& seen = AddTower(viewport.Root(), "seen", {}, 4);
  Object& unseen = AddTower(viewport.Root(), "unseen", {100, 0, 0}, 4);
  viewport.Root().AddChild("nothing to draw", std::make_shared<Mesh>());
  viewport.Present();
  const auto* models = viewport.property("models").value<QAbstractItemModel*>();
  // Watches only after the first Present(), so the filling of the rows is not counted.
  const QSignalSpy changes(models, &QAbstractItemModel::dataChanged);
  EXPECT_EQ(RowsInUse(*models), 1);

  unseen.SetRotation(Rotation::AboutX(10));
  viewport.Present();
  EXPECT_EQ(changes.count(), 0);

  // One moved object in sight must cause exactly one change, however many rows there are.
  seen.SetPosition({1, 0, 0});
  viewport.Present();
  EXPECT_EQ(changes.count(), 1);

  seen.Destroy();
  viewport.Present();
  EXPECT_EQ(RowsInUse(*models), 0);
}

// A row is a model in Quick 3D, which costs it buffers and bindings that it keeps after the model has gone.
TEST(Viewport, MakesNoMoreRowsForMeshesThatComeAndGoThanForOnce) {
  Viewport viewport(nullptr, "viewport");
  viewport.Resize({100, 100});
  // The street stands 0, 2, 4 and 6 metres to the right, within the 10 metres seen on either side
  // of the centre. The far towers, from 200 to 206, come into sight only when the view is panned
  // there.
  for (int i = 0; i < 4; ++i) AddTower(viewport.Root(), "street", kCameraAxes.right * (i * 2.f), 4);
  for (int i = 0; i < 4; ++i) AddTower(viewport.Root(), "far away", kCameraAxes.right * (200 + i * 2.f), 4);
  const auto* models = viewport.property("models").value<QAbstractItemModel*>();
  int made = 0;
  QObject::connect(models, &QAbstractItemModel::rowsInserted,
                   [&made](const QModelIndex&, int first, int last) { made += last - first + 1; });
  const auto panAwayAndBack = [&] {
    viewport.Look({200, 0}, 5);
    viewport.Present();
    viewport.Look({}, 5);
    viewport.Present();
  };
  const auto buildAndCancel = [&] {
    Object& building = AddTower(viewport.Root(), "building", {}, 6);
    viewport.Present();
    building.Destroy();
    viewport.Present();
  };
  using Again = std::pair<const char*, std::function<void()>>;
  for (const auto& [what, again] : {Again{"panned away and back", panAwayAndBack},
                                    Again{"a building built and cancelled", buildAndCancel}}) {
    viewport.Look({}, 5);
    viewport.Present();
    // The first round may still add rows up to the highest number needed at once. Counting starts
    // after it, and five more rounds must manage with those rows.
    again();
    made = 0;
    for (int i = 0; i < 5; ++i) again();
    EXPECT_EQ(made, 0) << what;
    EXPECT_EQ(RowsInUse(*models), 4) << what;
  }
}

TEST(Viewport, HandsAGeometryOnWithoutLettingGoOfIt) {
  Viewport viewport(nullptr, "viewport");
  viewport.Resize({100, 100});
  viewport.Look({}, 5);
  Object& going = AddTower(viewport.Root(), "going", {}, 4);
  viewport.Present();
  const auto* models = viewport.property("models").value<QAbstractItemModel*>();
  // A QPointer turns null when its object is deleted, so a geometry thrown away and made again
  // cannot pass for the old one.
  const QPointer<QObject> geometry = GeometryAt(*models, 0);

  // Another object of the same mesh comes as the first goes: it gets the same geometry, in a row of its own,
  // before the first row lets go of it.
  Object& coming = viewport.Root().AddChild("coming", going.GetMesh());
  coming.SetPosition({1, 0, 0});
  // Both changes fall before the next Present(), so one frame has to deal with the newcomer and
  // the one that goes. The mesh was taken from `going` before this, while it still existed.
  going.Destroy();
  std::vector<QObject*> seen;
  QObject::connect(models, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
    // Reads the geometry while the signal is being sent, as a later look would not show whether
    // both rows held it at that moment.
    for (int row = first; row <= last; ++row) seen.push_back(GeometryAt(*models, row));
    EXPECT_EQ(GeometryAt(*models, 0), geometry.get()) << "the first row still has it";
  });
  viewport.Present();
  EXPECT_THAT(seen, ElementsAre(geometry.get()));
  EXPECT_EQ(GeometryAt(*models, 0), nullptr);

  // And the next that comes takes the emptied row.
  AddTower(viewport.Root(), "next", {-1, 0, 0}, 8);
  viewport.Present();
  EXPECT_EQ(models->rowCount(), 2);
  EXPECT_EQ(RowsInUse(*models), 2);
}

// A view of 100 by 100 at 5 a metre has a margin of 12.5 on each side, 2.5 metres, once it has been panned.
TEST(Viewport, MovesTheDrawnPictureUntilTheViewLeavesItsMargin) {
  struct Case {
    const char* what;
    Vec2 centre;
    float scale;
    bool drawnAnew;
    Vec2 shift;
  };
  // The shift is in pixels and runs against the view: a centre at x = 2 gives -2 * 5 = -10. The
  // centre's y points up and the picture's down, so y = -1 gives -5. The edge of 2.5 metres still
  // counts as inside, while 2.6 * 5 = 13 exceeds 12.5.
  for (const Case& c :
       {Case{"a move within the margin", {2, -1}, 5, false, {-10, -5}},
        Case{"a move to the margin's edge", {-2.5f, 2.5f}, 5, false, {12.5f, 12.5f}},
        Case{"a move beyond the margin", {2.6f, 0}, 5, true, {}}, Case{"a zoom", {}, 6, true, {}}}) {
    Viewport viewport(nullptr, "viewport");
    viewport.Resize({100, 100});
    // Out of the view, within the margin: drawn once the view has been panned.
    AddTower(viewport.Root(), "beside", kCameraAxes.right * 12, 4);
    // The view reaches 10 metres to each side and the tower stands at 12. It has no row until the
    // margin extends the reach to 12.5.
    viewport.Look({}, 5);
    viewport.Present();
    const auto* models = viewport.property("models").value<QAbstractItemModel*>();
    ASSERT_EQ(RowsInUse(*models), 0) << c.what;
    ASSERT_EQ(viewport.property("margin").toPointF(), QPointF()) << c.what;
    // Panning far away and back makes the viewport draw anew with its margin, which leaves the
    // drawn view equal to the current one before the case begins.
    viewport.Look({100, 0}, 5);
    viewport.Present();
    viewport.Look({}, 5);
    viewport.Present();
    const View before = viewport.GetView();
    ASSERT_EQ(viewport.DrawnView(), before) << c.what;
    ASSERT_EQ(RowsInUse(*models), 1) << c.what;
    const QSignalSpy redrawn(&viewport, &Viewport::drawnViewChanged);

    viewport.Look(c.centre, c.scale);
    viewport.Present();
    EXPECT_EQ(redrawn.count(), c.drawnAnew ? 1 : 0) << c.what;
    EXPECT_EQ(viewport.DrawnView(), c.drawnAnew ? viewport.GetView() : before) << c.what;
    EXPECT_EQ(viewport.property("shift").toPointF(), QPointF(c.shift.x, c.shift.y)) << c.what;
  }
}

// Moving once the scene has been drawn anew in three frames in a row, and no longer after a frame that draws
// nothing anew.
TEST(Viewport, IsMovingWhileItsSceneIsDrawnAnewFrameAfterFrame) {
  Viewport viewport(nullptr, "viewport");
  viewport.Resize({100, 100});
  viewport.Look({}, 5);
  Object& seen = AddTower(viewport.Root(), "seen", {}, 4);
  Object& unseen = AddTower(viewport.Root(), "unseen", {100, 0, 0}, 4);
  viewport.Look({100, 0}, 5);  // panned once, so that the view has a margin
  viewport.Present();
  viewport.Look({}, 5);
  viewport.Present();
  viewport.Present();  // a frame that draws nothing
  ASSERT_FALSE(viewport.property("moving").toBool());
  const QSignalSpy changes(&viewport, &Viewport::movingChanged);
  // The steps share these values, so a pan keeps the scale reached by the zooms and a zoom keeps
  // the place reached by the pans.
  float angle = 0;
  float x = 0;
  float scale = 5;
  const std::function<void()> turnInSight = [&] { seen.SetRotation(Rotation::AboutX(angle += 10)); };
  const std::function<void()> turnOutOfSight = [&] { unseen.SetRotation(Rotation::AboutX(angle += 10)); };
  const std::function<void()> panWithinTheMargin = [&] { viewport.Look({x += 0.1f, 0}, scale); };
  const std::function<void()> zoom = [&] { viewport.Look({x, 0}, scale += 0.1f); };
  struct Frame {
    const char* what;
    // Being a reference, it needs a std::function that outlives `frames`. A bare lambda would be
    // converted to a temporary that is gone by the time the loop runs.
    const std::function<void()>& step;
    bool moving;
  };
  const std::vector<Frame> frames = {
      {"a first turn in sight", turnInSight, false},
      {"a second", turnInSight, false},
      {"a third", turnInSight, true},
      {"a fourth", turnInSight, true},
      {"a turn out of sight", turnOutOfSight, false},
      {"a pan within the margin", panWithinTheMargin, false},
      {"a first zoom", zoom, false},
      {"a second", zoom, false},
      {"a third", zoom, true},
      {"a pan within the new margin", panWithinTheMargin, false},
  };
  for (const auto& [what, step, moving] : frames) {
    step();
    viewport.Present();
    EXPECT_EQ(viewport.property("moving").toBool(), moving) << what;
  }
  // On at the third turn, off at the turn out of sight, on at the third zoom, off at the last pan.
  EXPECT_EQ(changes.count(), 4);
}

TEST(Viewport, DrawsOnlyThePiecesInSightOfAMeshThatSpreadsFar) {
  const auto row = [](MeshBuilder& m) {
    for (int i = 0; i < 10; ++i) m.Box({i * 100.f, 0, 0}, {2, 4, 2}, kRed);
  };
  const std::vector<std::shared_ptr<const Mesh>> pieces = BuildMeshInPieces(row, 20);
  std::size_t faces = 0;
  for (const auto& piece : pieces) faces += piece->Faces().size();
  // A box may fall into two pieces, but a piece holds no two boxes.
  EXPECT_THAT(pieces.size(), testing::AllOf(testing::Ge(10), testing::Le(20)));
  // Cutting the mesh must neither lose a face nor count one twice.
  EXPECT_EQ(faces, BuildMesh(row)->Faces().size());

  Viewport viewport(nullptr, "viewport");
  viewport.Resize({100, 100});
  viewport.Look({}, 5);
  for (const auto& piece : pieces) viewport.Root().AddChild("piece", piece);
  viewport.Present();
  // Only the box at 0 is in sight, the next being 100 metres away; it takes two rows if it was cut
  // in two.
  EXPECT_THAT(RowsInUse(*viewport.property("models").value<QAbstractItemModel*>()),
              testing::AllOf(testing::Ge(1), testing::Le(2)));
}

}  // namespace
}  // namespace game::world
