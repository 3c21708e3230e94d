#include "city/view/construction/BuildUpPanel.h"

#include <vector>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "engine/Pictures.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "social/model/BeginnerTaskMB.h"
#include "trade/model/Trade.h"
#include "trade/view/centre/TradePanel.h"

namespace game {
namespace {

constexpr char kDateForm[] = "yyyy/MM/dd HH:mm";

/// The switch of automatic buying for building materials is that of building 0 and goods 0.
constexpr int kConstruction = 0;

std::string CentreText(BuildMod mod) {
  switch (mod) {
    case BuildMod::管理中心:
      return "<color=#F4EB42>管理费率下降 等级*10%</color>\n只能建一个";
    case BuildMod::生产中心:
      return "<color=#F4EB42>生产速度提升 等级*1%</color>\n只能建一个";
    case BuildMod::品牌中心:
      return "<color=#F4EB42>零售品质加成 等级*10%</color>\n只能建一个";
    case BuildMod::销售中心:
      return "<color=#F4EB42>销售速度提升 等级*1%</color>\n只能建一个";
    case BuildMod::仓储中心:
      return "<color=#F4EB42>自动买卖商品 等级/条</color>\n只能建一个";
    default:
      return {};
  }
}

/// When the step begun now is done.
std::string Completion(const BuildConfig& c, int lv) {
  return GT::DateStr(CheckedAdd(GT::Seconds(), c.GetSeconds(lv)), kDateForm);
}

}  // namespace

std::string ProductText(const BuildConfig& c) {
  std::vector<Ref<GoodsConfig>> goods = c.GetGoodsList();
  std::erase(goods, nullptr);
  if (goods.empty()) return CentreText(c.BMod());
  const bool sells = Contains("," + goods.front()->Sellid + ",", c.Name);
  std::string text =
      Format("<color=#B49D1F><b>{0}</b></color>\r\n", sells ? "建成后可销售:" : "建成后可生产");
  for (const Ref<GoodsConfig>& g : goods) {
    text += Format("{0}x{1}/小时 ", EscapeMarkup(g->Name), sells ? g->Sellnum : g->Yield);
  }
  return text;
}

bool BuildUpPanel::IsAutoBuy() { return GM::IsAutoBuy(kConstruction, kConstruction); }

void BuildUpPanel::Awake() {
  _自动进货.OnClick({this, &BuildUpPanel::ToggleAutoBuy});
  _购买缺少材料.OnClick({this, &BuildUpPanel::BuyWhatIsMissing});
  _提交升级.OnClick({this, &BuildUpPanel::Submit});
}

void BuildUpPanel::OnEnable() {
  Goods::DMgr.AddListener(DCmd::DataLoad, {this, &BuildUpPanel::_show_need});
  // On the command rather than on the cache's DataAdd: a refusal may carry records too, and only a success
  // ends the dialog.
  GM::AddListener(Cmd::BuildingAdd, Action<>{this, &BuildUpPanel::Submitted});
  Guide::AddTarget(GuideID::建筑_升级_确定, &_提交升级);
}

void BuildUpPanel::InitShow(const Ref<Building>& building) {
  if (!building) {
    // The dialog first, or the box would be the window that closes.
    ClosePanel();
    GM::ShowMsgBox("建筑已经不存在了");
    return;
  }
  b = building;
  const Ref<BuildConfig> c = b->Config();
  // The building's picture, which may be shown larger here than before, and its materials' are painted side
  // by side beside the main thread while the rest is set, and the building's is set last.
  _image.PaintAhead(b->Sprite());
  std::vector<Sprite> pictures;
  for (const int id : c->GetRes(b->Lv).ids) {
    if (const Ref<GoodsConfig> goods = GoodsConfig::Get(id)) pictures.push_back(goods->Sprite());
  }
  ui::Pictures::Prepare(pictures);
  if (BeginnerTaskMB::BeginnerNew) GM::SetAutoBuy(kConstruction, kConstruction, true);
  _name.Set(c->Name);
  if (b->Lv != 0) {
    ShowUpgrade(*c);
  } else {
    ShowNew(*c);
  }
  _show_need();
  _image.Set(b->Sprite());
  GT::ResetSprite(_image);
}

void BuildUpPanel::ShowUpgrade(const BuildConfig& c) {
  const int lv = b->Lv;
  const std::array<int, 4> w = BuildConfig::GetWorkerNums(lv);
  标题.Set("升级建筑");
  _speed.Set(Format("{0}00% => {1}00%", lv, lv + 1));
  _description.Set(Format("等级: {0}=>{1}\r\n停机时间: {2}\r\n{3} 完成\r\n{4}+{5}工人\r\n{6}+{7}管理员", lv,
                          lv + 1, GT::TimeStr(c.GetSeconds(lv + 1)), Completion(c, lv + 1), w[0], w[2], w[1],
                          w[3]));
}

void BuildUpPanel::ShowNew(const BuildConfig& c) {
  标题.Set("新建建筑");
  _speed.Set("建造时间:" + GT::TimeStr(c.GetSeconds(1)));
  _description.SetRich("预计" + Completion(c, 1) + " 完成\r\n" + ProductText(c));
}

void BuildUpPanel::_show_need() {
  if (!b) return;
  _自动进货GO.SetActive(IsAutoBuy());
  need_gid = 0;
  need_num = 0;
  const BuildConfig::Materials materials = b->Config()->GetRes(b->Lv);

  float exchange = 0;
  double stock = 0;
  float all = 0;
  NeedItems.Fill(materials.ids, [&, place = size_t{0}](BuildNeedItem& row, int id) mutable {
    const int count = materials.counts.at(place++);
    double cost = 0;
    exchange += row.InitShow(id, count, {this, &BuildUpPanel::NeedNum}, IsAutoBuy(), cost);
    stock += cost;
    if (const Ref<Trade> trade = Trade::Get(id)) all += trade->Price * static_cast<float>(count);
  });
  _jys_money.Set(GT::FMoney(exchange));
  _ck_money.Set(GT::FMoney(stock));
  _all_money.Set(GT::FMoney(all));
  _购买缺少材料.SetActive(need_gid > 0);
  _提交升级.SetActive(need_gid == 0);
  _交易所标题.Set("交易所");
  _交易所购买所需.Set("交易所购买费用(参考)");
}

void BuildUpPanel::NeedNum(int gid, std::int64_t num) {
  if (need_gid != 0) return;
  need_gid = gid;
  need_num = num;
}

void BuildUpPanel::ToggleAutoBuy() {
  GM::SetAutoBuy(kConstruction, kConstruction, !IsAutoBuy());
  _show_need();
}

void BuildUpPanel::BuyWhatIsMissing() {
  Goods::DMgr.AddListener(DCmd::DataLoad, {this, &BuildUpPanel::_show_need});
  Open<TradePanel>().InitShowMarket(need_gid, need_num, 0);
}

void BuildUpPanel::Submit() {
  if (b->Id != 0) {
    // An upgrade goes by the newest record: the one shown may have been replaced since.
    const Ref<Building> current = b->Refresh();
    if (!current) return InitShow(nullptr);
    b = current;
  }
  if (GT::Seconds() < b->Overtime && b->Act > 0) {
    GM::ShowMsgBox("当前建筑在忙\n需要先停止当前任务!");
    return;
  }
  b->SendUpOrNew(IsAutoBuy());
  Goods::SendLoadAll();
  // A second tap before the answer would ask for the same building again.
  _按钮禁用_秒(&_提交升级, 1);
}

void BuildUpPanel::Submitted() {
  ClosePanel();
  GM::ShowMsgInfo("建造成功!");
  // The catalogue or the building's window.
  ClosePanel();
}

}  // namespace game
