/*
 * Keeps one plot marker of the city map in step with the building on its plot, and handles taps
 * there. Update regularly calls Redraw, which looks the building up by idx and goes through
 * InitShow to either ShowVacant or ShowBuilding; the latter sets the model, the action plate, the
 * collect icon and the warning. OnClick looks the building up again and leads to the building
 * window, the land window or the construction windows. Until InitShow has given the marker a plot
 * index that is not negative, Update draws nothing.
 */
#include "city/view/map/BuildItemByMap.h"

#include <utility>

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "base/Log.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildMovePanel.h"
#include "city/view/construction/BuildNewPanel.h"
#include "city/view/land/BuildLandPanel.h"
#include "engine/world/Prefab.h"
#include "production/model/Employees.h"
#include "production/model/GoodsConfig.h"
#include "shell/DeviceSettings.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/dialogs/ChoiceBoxPanel.h"
#include "shell/panel/UIPanel.h"

namespace game {
namespace {

constexpr float kRedrawSeconds = 0.5f;
// Width of the time bar when the whole span is still left.
constexpr double kTimeBarWidth = 250;
/// Results are offered for collecting once they have gathered for this long.
constexpr int kCollectAfterSeconds = 1800;

std::string ActionLabel(BAct act) {
  switch (act) {
    case BAct::Sell:
    case BAct::SellNew:
      return "零售中";
    case BAct::Make:
      return "生产中";
    case BAct::Build:
      return "建造中";
    case BAct::Sale:
      return "寻找中";
    default:
      return {};
  }
}

std::string Countdown(const Building& b, double secondsLeft) {
  const Ref<BuildConfig> type = b.Config();
  // Only a negative remainder counts as an order found; at exactly 0 the plate still shows a
  // countdown of zero. Other types stay at zero once their end has passed.
  if (secondsLeft < 0 && type && type->BMod() == BuildMod::销售大楼) return "找到订单";
  return GT::TimeStr2(SaturateToInt(std::max(0.0, secondsLeft)));
}

bool HasResultsWaiting(const Building& b, int now) {
  if (b.BAct() != BAct::Sell && b.BAct() != BAct::Make && b.BAct() != BAct::SellNew) return false;
  const std::int64_t waited = std::int64_t{now} - b.Checktime;
  // Both limits are strict. After 1800 seconds nothing is offered yet; after 1801 it is, provided
  // Speed is below 1801. A Speed of 3600 holds the icon back until more than 3600 seconds have
  // passed.
  return waited > kCollectAfterSeconds && b.Speed < static_cast<float>(waited);
}

bool IsOpen(int idx) { return LandCfg::CheckIsOpen(idx, Company::Self()); }

}  // namespace

BuildItemByMap::BuildItemByMap(Node* parent, std::string name) : MapMarker(parent, std::move(name)) {
  for (ui::Node* part : std::initializer_list<ui::Node*>{&_img, &timePlate, &_goods_img, &collect,
                                                         &警告_缺店长_无生产, &flatPlot_}) {
    part->SetActive(false);
  }
}

// The model is instantiated on the plot's object rather than on this marker, so it has to be
// removed explicitly.
BuildItemByMap::~BuildItemByMap() { RemoveModel(); }

void BuildItemByMap::Awake() { collect.OnClick({this, &BuildItemByMap::OnCheckAct}); }

void BuildItemByMap::Update(float seconds) {
  MapMarker::Update(seconds);
  if (idx < 0 || Company::Cid <= 0) return;
  // Under a window the plates are all but hidden by its backdrop, and a countdown that shows another second
  // draws the whole picture of the city anew, in whichever of the window's frames it falls. They wait for the
  // window to close, and are brought up to date at once when it does.
  const bool covered = UIPanel::IsCovering();
  // The exchange stores the new state and yields the old one, so uncovered is true just for the
  // first update after the window closes.
  const bool uncovered = std::exchange(covered_, covered) && !covered;
  if (!covered && (CheckUpdateTime(kRedrawSeconds) || uncovered)) {
    // The clock is read once per timed redraw, so the countdown and the collect icon judge by the
    // same second.
    shownSecond_ = GT::Seconds();
    Redraw();
  }
}

int BuildItemByMap::ShownSecond() {
  // A drawing that comes before the first timed redraw reads the clock here; later ones reuse the
  // stored second.
  if (!shownSecond_) shownSecond_ = GT::Seconds();
  return *shownSecond_;
}

void BuildItemByMap::Redraw() { InitShow(Building::GetBuildingByX(idx), idx, land.Get()); }

void BuildItemByMap::InitShow(const Ref<Building>& b, int plotIdx, MapLand3D* plot) {
  // Only an empty land takes the plot, so a later call with a different plot does not move the
  // marker there.
  if (!land) land = plot;
  idx = plotIdx;
  建筑模版.SetActive(static_cast<bool>(b));
  WireTaps();
  idx_text.Set(std::to_string(idx));
  if (!b) return ShowVacant();
  Null.SetActive(false);
  if (Company::Self()) ShowBuilding(b);
}

void BuildItemByMap::WireTaps() {
  // This runs on every InitShow. The 3D plot's handler is simply assigned again, while a flat
  // button is wired once, guarded by btn. The parent is used if it is a button; otherwise
  // flatPlot_ is switched on to take the taps.
  if (land) {
    land->OnClick = {this, &BuildItemByMap::OnClick};
  } else if (!btn) {
    auto* parentButton = dynamic_cast<ui::Button*>(Parent());
    btn = parentButton ? parentButton : &flatPlot_;
    flatPlot_.SetActive(!parentButton);
    btn->OnClick({this, &BuildItemByMap::OnClick});
  }
}

void BuildItemByMap::ShowVacant() {
  const bool open = IsOpen(idx);
  RemoveModel();
  Null.SetActive(!open);
  ShowGround(open ? MapLand3D::Ground::Empty : MapLand3D::Ground::Locked);
}

void BuildItemByMap::ShowBuilding(const Ref<Building>& b) {
  const bool open = IsOpen(idx);
  lv.Set(Format("Lv {0}", b->Lv));
  ShowModel(b);
  // Bid 0 has no building type, so there is no name, action or warning to work out.
  if (b->Bid == 0) {
    b->Warning.clear();
    警告_缺店长_无生产.SetActive(false);
    return;
  }
  _name.Set(b->Name());
  ShowAction(*b);
  ShowCollectIcon(*b, open);
  ShowWarning(*b, open);
}

void BuildItemByMap::ShowWarning(Building& b, bool plotIsOpen) {
  const bool marksAreOn = DeviceSettings::建筑提示图标();
  const bool lacksManager = marksAreOn && b.NeedMgr() && !Employees::GetByBid(b.Id);
  const bool idle = b.BAct() == BAct::None;
  // Being idle takes precedence over a missing manager in the text. With the marks switched off
  // the idle text is still set, but the missing manager is not reported. A plot that is not open
  // raises the mark without adding a text.
  b.Warning = idle ? "建筑空闲中.." : lacksManager ? "缺少店长/厂长" : "";
  警告_缺店长_无生产.SetActive(marksAreOn && (lacksManager || idle || !plotIsOpen));
}

void BuildItemByMap::ShowModel(const Ref<Building>& b) {
  // A model is kept as long as the type stays the same, so a change of level alone reaches it
  // through SetBuild below.
  if (b->Bid != modelBid_) RemoveModel();
  const Ref<BuildConfig> type = b->Bid == 0 ? nullptr : b->Config();
  // A prefab is looked up only for a known type on a 3D plot that has no model yet. If obj3d is
  // still null afterwards, the flat picture stands in for the model.
  if (const world::Prefab* model = land && !obj3d && type ? type->GameObj() : nullptr) {
    obj3d = &model->Instantiate(land->GameObject());
    bboa = obj3d->Get<BaseBuildObjAct>();
    modelBid_ = b->Bid;
  }
  if (bboa) bboa->SetBuild(b);
  ShowGround(obj3d ? MapLand3D::Ground::None : MapLand3D::Ground::Paved);
  _img.SetActive(!obj3d && b->Bid != 0);
  if (!_img.IsActiveSelf()) return;
  _img.Set(b->Sprite());
  GT::ResetSprite(_img);
}

void BuildItemByMap::RemoveModel() {
  // The model ends with its plot, which may have gone first.
  if (obj3d && land) obj3d->Destroy();
  // modelBid_ keeps its old value. That does no harm, because ShowModel creates a model whenever
  // obj3d is null, even for the same type.
  obj3d = nullptr;
  bboa = nullptr;
}

void BuildItemByMap::ShowGround(MapLand3D::Ground ground) {
  if (land) land->ShowGround(ground);
}

void BuildItemByMap::ShowAction(const Building& b) {
  const BAct act = b.BAct();
  timePlate.SetActive(act != BAct::None);
  _goods_img.SetActive(act == BAct::Sell || act == BAct::Make);
  if (act == BAct::None) return;
  const double left = static_cast<double>(b.Overtime) - ShownSecond();
  const double span = static_cast<double>(b.Overtime) - b.Starttime;
  _action.Set(ActionLabel(act));
  _time.Set(Countdown(b, left));
  // The bar shrinks as time runs out: with a span of 200 seconds and 50 left it is 250 * 0.25 =
  // 62.5 wide. The clamp holds it at 0 after the end, and a span of 0 is caught before the
  // division.
  _value.Set(span == 0 ? 0 : kTimeBarWidth * std::clamp(left / span, 0.0, 1.0));
  if (const Ref<GoodsConfig> goods = GoodsConfig::Get(b.Gid); goods && _goods_img.IsActiveSelf()) {
    _goods_img.Set(goods->Sprite());
  }
}

void BuildItemByMap::ShowCollectIcon(Building& b, bool plotIsOpen) {
  // Read before SetActive changes it, so the marker is brought to the front when the icon appears
  // and not again on each redraw.
  const bool wasShown = collect.IsActiveSelf();
  collect.SetActive(plotIsOpen && HasResultsWaiting(b, ShownSecond()));
  if (!collect.IsActiveSelf()) return;
  // The icon reaches up to the plates of the plot behind.
  if (auto* layer = dynamic_cast<ui::Layer*>(Parent()); layer && !wasShown) layer->BringToFront(*this);
  if (b.BAct() != BAct::Make) {
    _act_img.Set(GT::LoadSprite("Images/lumo/goods/0money"));
  } else if (const Ref<GoodsConfig> goods = GoodsConfig::Get(b.Gid)) {
    _act_img.Set(goods->Sprite());
  }
  b.NeedSou = true;
  GM::NeedSource = true;
}

void BuildItemByMap::OnClick() {
  if (const Ref<Building> b = Building::GetBuildingByX(idx)) {
    // A vacant plot without a lease goes straight to OpenLandMgr; a leased one first asks whether
    // to manage the land or to build.
    UIPanel::Open<BuildPanel>().InitShow(b, 0);
  } else if (!BuildLand::GetByX(idx)) {
    OpenLandMgr();
  } else {
    UIPanel::Open<ChoiceBoxPanel>().InitShow({{"土地管理", {this, [this] { OpenPlotWindow("idx:"); }}},
                                              {"新建建筑", {this, &BuildItemByMap::OpenLandMgr}}});
  }
}

void BuildItemByMap::OpenLandMgr() {
  if (IsOpen(idx)) {
    // A building that was taken off the map is put down before anything new is built.
    if (Building::Find([](const Building& b) { return b.X < 0; })) {
      UIPanel::Open<BuildMovePanel>().InitShow(idx);
    } else {
      UIPanel::Open<BuildNewPanel>().InitShow(idx);
    }
  } else if (idx < LandCfg::GoldLandIdx) {
    GM::ShowMsgBox(Format("Lv{0}解锁", LandCfg::Get(idx)->Lv));
  } else {
    OpenPlotWindow("2idx:");
  }
}

void BuildItemByMap::OpenPlotWindow(std::string_view logPrefix) {
  Log::Info(Format("{0}{1} name{2}", logPrefix, idx, Name()));
  Company::DMgr.AddListener(DCmd::DataModify, {this, &BuildItemByMap::OnCpyModeify});
  // InitShow has to come before Page(0), because the page reads the plot from BuildLandPanel::idx
  // as it draws.
  UIPanel::Open<BuildLandPanel>().InitShow(idx).Page(0);
}

void BuildItemByMap::OnCheckAct() {
  // Hidden at once, without waiting for an answer; a later redraw shows the icon again if results
  // are still waiting.
  collect.SetActive(false);
  if (const Ref<Building> b = Building::GetBuildingByX(idx)) b->SendAct();
}

void BuildItemByMap::OnCpyModeify() {
  GM::ShowMsgInfo("成功.");
  Redraw();
}

bool BuildItemByMap::Covers(world::Vec2 canvas) const {
  // The name and time plates alone count as covered, not the building picture or the collect icon.
  return IsAt(namePlate, canvas) || IsAt(timePlate, canvas);
}

void BuildItemByMap::OnPointerClick() const { Log::Info(Name() + "我也被点了"); }

}  // namespace game
