/*
 * Composes a production order and sends it. InitShow stores the goods and the building, which
 * Order, IsAutoBuy and the capacity all read, so it must run before anything is drawn. Changes of
 * quantity or stars, and loads of goods or building records, lead to _show_need, which renews the
 * building and redraws materials and labour. Missing materials swap the confirm button for the
 * purchase button; Confirm sends the order, and its reply closes the windows.
 */
#include "production/view/make/BuildMakeSetPanel.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "city/model/Building.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/view/StockWarning.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "social/model/BeginnerTaskMB.h"
#include "trade/view/centre/TradePanel.h"

namespace game {
namespace {

constexpr float kLongestOrderHours = 2;
constexpr int kGoOn = 10'000;
constexpr float kGuidedQuantity = 10'000;

}  // namespace

void BuildMakeSetPanel::Awake() {
  _下方_取消 = &_取消;
  _自动进货.OnClick({this, &BuildMakeSetPanel::AutoBuyBackCall});
  _自动重复.OnClick({this, &BuildMakeSetPanel::ToggleRepeating});
  _一键采购.OnClick({this, &BuildMakeSetPanel::BuyWhatIsMissing});
  _确定生产.OnClick({this, &BuildMakeSetPanel::Confirm});

  _五星控制器.InitShow(StarUnit::kStars);
  _五星控制器.AddListener({this, [this](int) { _show_need(); }});
  _数量输入框.AddListener({this, &BuildMakeSetPanel::_show_need});
  for (Vbutton* shortcut :
       {&_数量输入框._减1小时, &_数量输入框._加1小时, &_数量输入框.半小时, &_数量输入框._全部}) {
    shortcut->SetActive(true);
  }
}

// A load of either kind of record can change what is missing, so the materials are worked out
// again while the dialog is open.
void BuildMakeSetPanel::OnEnable() {
  Goods::DMgr.AddListener(DCmd::DataLoad, {this, &BuildMakeSetPanel::_show_need});
  Building::DMgr.AddListener(DCmd::DataLoad, {this, &BuildMakeSetPanel::_show_need});
}

void BuildMakeSetPanel::InitShow(const Ref<GoodsConfig>& goods, const Ref<Building>& building) {
  g = goods;
  b = building;
  if (BeginnerTaskMB::BeginnerMake) {
    Guide::AddTarget(GuideID::持续生产, &_自动重复);
    Guide::AddTarget(GuideID::自动进货, &_自动进货);
    Guide::AddTarget(GuideID::确定生产, &_确定生产);
    // Cleared before the page is drawn below, so that the guided order starts with automatic
    // buying off.
    GM::SetAutoBuy(b->Id, g->Id, false);
  }
  const float rate = _产能_每小时();
  _name.Set(g->Name);
  _image.Set(g->Sprite());
  _description.Set(Format("生产：{0} /小时\r\n工资：{1} /小时\r\n库存：{2}", rate, b->Wages(),
                          Goods::GetInventoryQuantity(g->Id, 0)));
  _五星控制器.SetInitStar(1);
  // The two hours of output are rounded up to whole units: a rate of 120.3 gives 241.
  _数量输入框.InitShow(0, static_cast<float>(g->MakeUnit), std::ceil(kLongestOrderHours * rate), 0, rate);
  页面内更新();
}

bool BuildMakeSetPanel::IsAutoBuy() const { return GM::IsAutoBuy(b->Id, g->Id); }

float BuildMakeSetPanel::_产能_每小时() const { return g->_实际产能(b); }

void BuildMakeSetPanel::页面内更新() {
  _确定生产.SetEnabled(true);
  _show_need();
  // Takes the place of the materials line that _show_need has just written, until the next redraw.
  if (!g->FormulaInfo.empty()) _need.Set(ReplaceAll(g->FormulaInfo, ",", ", "));
  if (BeginnerTaskMB::BeginnerMake) {
    _数量输入框.SetValue(kGuidedQuantity);
    Log::Info("_数量输入框:10000:");
  }
  AutoBtns();
}

void BuildMakeSetPanel::AutoBtns() {
  _自动进货_选择.SetActive(IsAutoBuy());
  _自动重复_选择.SetActive(goon > 0);
}

void BuildMakeSetPanel::_show_need() {
  const auto current = b->Refresh();
  if (!current) {
    // One change of the quantity can get here twice, and the second close would take another window.
    if (!IsListening()) return;
    GM::ShowMsgInfo("建筑不存在了");
    ClosePanel();
    return;
  }
  // Order reads b, so the fresh record must be in place before the materials and the labour are
  // worked out.
  b = current;
  // An entry below 1 still shows the needs of one unit. Confirm does its own check of the
  // quantity.
  const int units = std::max(SaturateToInt(_数量输入框.GetValue()), 1);
  ShowMaterials(units);
  ShowLabour(units);
}

void BuildMakeSetPanel::ShowMaterials(int units) {
  // Goods id 0 means that nothing is missing. It must be reset on each redraw, as the loop only
  // fills an empty slot and would otherwise keep a material that has since been supplied.
  _缺少物品 = {};
  std::vector<std::string> entries;
  for (const auto& [need, lacking] : Order().Materials(units)) {
    // The line is set as rich text, so markup characters within a name must not be read as tags.
    const std::string name = EscapeMarkup(need.GCfg()->Name);
    entries.push_back(lacking > 0 ? Format("<color=#F90000>{0}x{1}</color>", name, need.Num)
                                  : Format("{0}x{1}", name, need.Num));
    if (lacking > 0 && _缺少物品.front() == 0) _缺少物品 = {need.Gid, lacking};
  }
  _need.SetRich(entries.empty() ? "无需原材料" : Join(entries, ", "));

  const bool isMissing = _缺少物品.front() != 0;
  // Just one of the two buttons shows, so an order that lacks materials cannot be confirmed from
  // here.
  _一键采购.SetActive(isMissing);
  _确定生产.SetActive(!isMissing);
}

void BuildMakeSetPanel::ShowLabour(int units) {
  const ProductionOrder order = Order();
  const int seconds = order.Seconds(units);
  // The sum is made in double and then capped, as a very long order could overflow an int.
  const int finish = SaturateToInt(static_cast<double>(GT::Seconds()) + seconds);
  _info.Set("劳动力成本: " + FormatCurrency(order.LabourCost(units), 0) + "\r\n预计完成时间：" +
            GT::DateStr(finish, "HH:mm") + " (" + GT::TimeStr3(seconds) + ")");
}

void BuildMakeSetPanel::AutoBuyBackCall() {
  GM::SetAutoBuy(b->Id, g->Id, !IsAutoBuy());
  // The switch changes what counts as lacking, so the materials and buttons are redrawn before any
  // warning. Switching it off gives no warning.
  页面内更新();
  if (IsAutoBuy()) ShowStockWarning("请注意保持库存充足,自动进货可能导致成本超过预期甚至断货!", msgFirst);
}

void BuildMakeSetPanel::ToggleRepeating() {
  // Switches between 0 and kGoOn. Nothing is sent until Confirm passes the value along with the
  // order.
  goon = goon == 0 ? kGoOn : 0;
  AutoBtns();
}

void BuildMakeSetPanel::BuyWhatIsMissing() {
  // Opens the market for the first missing material only; any others come up in turn as later
  // redraws find them. An output of quality 3 asks for quality 2, and one of quality 1 asks for 0.
  const auto [gid, units] = _缺少物品;
  Open<TradePanel>().InitShowMarket(static_cast<int>(gid), units, ProductionOrder::InputQuality(Quality()));
}

void BuildMakeSetPanel::Confirm() {
  // A busy building returns early and leaves BeginnerMake set, so the guided order is still open
  // for another try.
  if (b->BAct() != BAct::None) {
    GM::ShowMsgBox("建筑当前正在忙.");
    return;
  }
  const int num = ToInt(_数量输入框.ValueByCheck());
  if (num < g->MakeUnit) {
    GM::ShowMsgInfo(Format("生产数量至少需要:{0}", g->MakeUnit));
  } else {
    b->SendMakeMsg(g, num, Quality(), IsAutoBuy(), goon, {this, &BuildMakeSetPanel::_发送生产请求回调});
  }
  _按钮禁用_秒(&_确定生产, 1);
  BeginnerTaskMB::BeginnerMake = false;
}

// The first close takes this dialog, the second the window beneath it.
void BuildMakeSetPanel::_发送生产请求回调(const Msg& /*reply*/) {
  ClosePanel();
  GM::ShowMsgInfo("生产成功!");
  // The building's window too.
  ClosePanel();
}

}  // namespace game
