#include "support/MapDriver.h"

#include "base/Failure.h"
#include "city/view/map/CityView.h"

namespace game::test {

CityView& TheCity() { return dynamic_cast<CityView&>(*MapMgr3D::mmgr->Parent()); }

QPointF PlotPoint(int plot) {
  const MapLand3D* land = MapMgr3D::GetLandByIdx(plot);
  if (!land) throw Failure("the map has no plot " + std::to_string(plot));
  // Between the collect icon and the name plate.
  const world::Vec2 point =
      TheCity().Viewport().GetView().ToScreen(land->GameObject().World() * world::Vec3{1, 0, 1});
  return {point.x, point.y};
}

void ShowPlot(UiDriver& driver, int plot) {
  driver.Step();
  world::Viewport& viewport = TheCity().Viewport();
  const QPointF from = PlotPoint(plot);
  // Straight to the viewport: the plot may be beyond the window's edge, where no press can land.
  viewport.Pointers().MouseDown({.canvas = {static_cast<float>(from.x()), static_cast<float>(from.y())}});
  viewport.Pointers().MouseMove({.canvas = viewport.GetView().size / 2});
  viewport.Pointers().Cancel();
  driver.Step();
  driver.Draw();
}

void TapPlot(UiDriver& driver, int plot) {
  ShowPlot(driver, plot);
  driver.TapAt(PlotPoint(plot));
  driver.Settle();
}

}  // namespace game::test
