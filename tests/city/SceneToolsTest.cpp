/*
 * Runs city scene tools against small hand-built scenes and checks the objects, measures and
 * labels that come out. The first three tests each build their own world::Object as root, add a
 * tool or a mesh to it and read the resulting children back. The last one works on the full map
 * from MapFixture, where a tap has to travel through the viewport to a building.
 */
#include "city/MapFixture.h"
#include "city/tools/DottedLine.h"
#include "city/tools/EventOnClick.h"
#include "city/tools/MeshExtendUtils.h"
#include "city/tools/VCityGenerator.h"
#include "engine/world/Projection.h"

namespace game::test {
namespace {

using world::Vec3;

std::vector<Vec3> PositionsBelow(const world::Object& parent) {
  std::vector<Vec3> positions;
  for (const auto& child : parent.Children()) positions.push_back(child->Local().position);
  return positions;
}

TEST(SceneTools, StreetsAreLaidFromAPointAndClearedAway) {
  world::Object scene;
  auto& generator = scene.AddChild("Tools").Add<VCityGenerator>();
  generator.ClearCity();
  // The call with 1 and 0 as its last arguments lays nothing, so the three expected pieces come
  // from the next call: they start at z = 6, one step of 4 past the given 2.
  generator.round44(0, 0, 0, 1, 0);
  generator.round44(1, 0, 2, 4, 2);
  EXPECT_THAT(PositionsBelow(*generator.Streets),
              testing::ElementsAre(Vec3{1, 0, 6}, Vec3{1, 0, 10}, Vec3{1, 0, 14}));

  generator.ClearCity();
  generator.Streets66();
  const std::vector<Vec3> crossing = PositionsBelow(*scene.Find("CityMaker/Streets"));
  EXPECT_EQ(crossing.size(), 21U);
  EXPECT_THAT(crossing, testing::IsSupersetOf({Vec3{22, 0, 88}, Vec3{2, 0, 88}, Vec3{22, 0, 108}}));
}

TEST(SceneTools, MeshesAreMeasuredAtTheirOverallScale) {
  world::Object scene;
  scene.SetScale({2, 1, 1});
  const auto box = world::BuildMesh([](world::MeshBuilder& m) { m.Box({5, 0, 0}, {1, 3, 4}, 0); });
  const world::Object& model = scene.AddChild("box", box);
  // The parent's scale doubles x, so the 1 x 3 x 4 box measures 2 x 3 x 4: area 2 * (6 + 8 + 12) =
  // 52 and volume 24. Its own scale alone would give 38 and 12.
  EXPECT_NEAR(MeshExtendUtils::GetArea(model), 52, 1e-3);
  EXPECT_NEAR(MeshExtendUtils::GetVolume(model), 24, 1e-3);

  int failures = 0;
  // The root has no mesh of its own, and its child's mesh does not count. The result is then -1,
  // and the callback, where one is given, runs once.
  EXPECT_EQ(MeshExtendUtils::GetArea(scene, {kStatic, [&] { ++failures; }}), -1);
  EXPECT_EQ(MeshExtendUtils::GetVolume(scene), -1);
  EXPECT_EQ(failures, 1);
}

TEST(SceneTools, ADottedLineHasOneQuadForEachStretchThatFacesTheCamera) {
  world::Object scene;
  auto& line = scene.Add<DottedLine>();
  line.PointList = {{0, 0, 0}, {0, 0, 3}, {0, 0, 3}};
  line.CreatDottedLine();
  // Drawing again must not pile up quads: three points make two stretches, and two children
  // remain. The second stretch has no length and still gets its quad.
  line.CreatDottedLine();

  ASSERT_EQ(scene.Children().size(), 2U);
  const world::Object& quad = *line.autoquads.at(0);
  EXPECT_EQ(quad.name, "autoQuad_2");
  // The middle of the quad's right edge lands on the end of the first stretch, so the quad spans
  // that stretch.
  EXPECT_EQ((quad.Local() * Vec3{0.5f, 0, 0}), (Vec3{0, 0, 3}));
  EXPECT_EQ(quad.GetPropertyBlock().at("_Cnt"), 30);
  EXPECT_GT(world::Nearness(quad.Local().rotation.forward), 0.8);
}

using SceneToolsOnTheMap = MapFixture;

TEST_F(SceneToolsOnTheMap, ALabelledBuildingTellsItsNumber) {
  world::Object& scene = TheCity().Viewport().Root();
  DefineGeneratorBuildings();
  const world::Prefab& model = *world::Prefabs::Find(kGeneratorBuildings + "BB/plantation");
  model.Instantiate(scene);
  // Two models are in the scene, and this one is moved onto plot 0, where the tap goes.
  model.Instantiate(scene).SetPosition(Land(0).GameObject().World() * Vec3{1, 1, 1});
  MeshExtendUtils::FindAndAddScript(scene);

  TapAt(PlotPoint(0));
  Settle();
  EXPECT_TRUE(Shows("ID:2 体积:0"));
}

}  // namespace
}  // namespace game::test
