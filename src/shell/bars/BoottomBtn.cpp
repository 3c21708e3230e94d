/*
 * Keeps the bottom bar in step with data that changes elsewhere. Awake wires the buttons at once
 * and, a second later, names the task button and subscribes to the goods, stock and chat caches.
 * From then on each goods load is compared with the remembered stacks, and the differences become
 * floating figures. The chat count is static, so it can change while there is no bar; the next bar
 * shows it in Awake.
 */
#include "shell/bars/BoottomBtn.h"

#include "account/model/Company.h"
#include "account/view/company/CompanyPanel.h"
#include "account/view/settings/SysPanel.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "shell/widgets/AddNumUnit.h"
#include "social/model/Chat.h"
#include "trade/model/Stock.h"
#include "trade/view/catalogue/MarketPanel.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 1;
constexpr int kMostChatsCounted = 99;
constexpr int kUnseenStockUpdates = 6;

}  // namespace

void BoottomBtn::SetNewChatNum(int count) {
  _NewChatNum = count;
  if (Self) Self->ChatNumShow();
}

void BoottomBtn::Awake() {
  Self = this;
  WireButtons();
  ChatNumShow();
  VornWait(kSettleSeconds, {this, &BoottomBtn::NameTaskButton});
  VornWait(kSettleSeconds, {this, &BoottomBtn::FollowCaches});
}

void BoottomBtn::WireButtons() {
  btn_company.OnClick({kStatic, &UIPanel::Open<CompanyPanel>});
  btn_market.OnClick({kStatic, &UIPanel::Open<MarketPanel>});
  btn_setting.OnClick({kStatic, [] { UIPanel::Open<SysPanel>().Init(); }});
  Guide::AddTarget(GuideID::科研界面, &btn_study);

  // The game has no windows for these yet.
  for (Vbutton* button :
       {&btn_warehouse, &btn_study, &btn_mgr, &btn_bank, &btn_stock, &btn_task, &btn_chat}) {
    button->SetInteractable(false);
  }
}

void BoottomBtn::NameTaskButton() {
  const Ref<Company> company = Company::Self();
  if (company && company->BeginnerIdx > 1) btn_task.SetText("成就");
}

void BoottomBtn::FollowCaches() {
  // Fills the snapshot before listening, so that goods already held do not count as gains at the
  // next load.
  for (const Ref<Goods>& stack : Goods::GetAll()) GoodsData[stack->Id] = stack;
  Goods::DMgr.AddListener(DCmd::DataLoad, {this, &BoottomBtn::GoodsLoad});
  Stock::DMgr.AddListener(DCmd::DataModify, {this, &BoottomBtn::StockModify});
  Chat::DMgr.AddListener(DCmd::DataAdd, {this, &BoottomBtn::ChatAdd});
}

void BoottomBtn::ChatNumShow() {
  chatBadge.SetActive(_NewChatNum != 0);
  chatNum.Set(_NewChatNum > kMostChatsCounted ? "99+" : std::to_string(_NewChatNum));
}

void BoottomBtn::ChatAdd() { SetNewChatNum(NewChatNum() + 1); }

void BoottomBtn::StockModify() {
  const ui::Node* window = UIPanel::UIRootTransform().Find("StockPanel");
  // While the window exists but is hidden, five updates in a row only count up; the sixth sends
  // SendModify(false) and starts the count again. An open window, or none, resets the count at
  // each update.
  if (window && !window->IsActiveSelf()) {
    if (++StockModifyErr < kUnseenStockUpdates) return;
    Stock::SendModify(false);
  }
  StockModifyErr = 0;
}

void BoottomBtn::GoodsLoad() {
  for (const Ref<Goods>& stack : Goods::GetAll()) {
    // Stores the new stack and yields the remembered one: 30 after 50 gives -20, and an id not
    // seen before counts from 0.
    const Ref<Goods> before = std::exchange(GoodsData[stack->Id], stack);
    ShowGoodsChange(*stack, static_cast<double>(stack->Num) - static_cast<double>(before ? before->Num : 0));
  }
  for (auto seen = GoodsData.begin(); seen != GoodsData.end();) {
    if (Goods::Get(seen->first)) {
      ++seen;
    } else {
      // A stack that has left the cache counts as a loss of all it held. The figure comes before
      // the erase, which drops the remembered stack.
      ShowGoodsChange(*seen->second, -static_cast<double>(seen->second->Num));
      seen = GoodsData.erase(seen);
    }
  }
}

void BoottomBtn::ShowGoodsChange(const Goods& stack, double change) {
  // Goods that the catalogue lacks have no picture, but must not end the figures for good.
  AddNumUnit::New(change, &GoodsShowTF, GoodsConfig::Get(stack.Gid) ? stack.Sprite() : Sprite());
}

}  // namespace game
