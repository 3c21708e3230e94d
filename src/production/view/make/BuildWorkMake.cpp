/*
 * Shows the running order of the current building and sends the player's changes to it. OnShow
 * fills the widgets from a refreshed record, and the handlers look the building up again when they
 * are tapped. Cancelling and switching on automatic sale go through a message box first, while
 * repeating is sent directly.
 */
#include "production/view/make/BuildWorkMake.h"

#include "base/Format.h"
#include "base/Log.h"
#include "city/model/Building.h"
#include "production/model/GoodsConfig.h"
#include "production/model/ProductionOrder.h"
#include "production/model/Study.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr int kGoOn = 999;
constexpr float kAfterFlip = 0.1F;

}  // namespace

void BuildWorkMake::Awake() {
  取消生产.OnClick({this, &BuildWorkMake::AskToCancel});
  // The short wait lets the choice flip first, since SendRepeating reads its new state.
  连续生产.OnClick({this, [this] { VornWait(kAfterFlip, {this, &BuildWorkMake::SendRepeating}); }});
  自动出售.OnClicked = {this, &BuildWorkMake::OnAutoSellFlipped};
}

void BuildWorkMake::OnShow() {
  const auto b = CurrentBuild()->Refresh();
  // The callback holds its own reference to the record on show, so it acts on that building even
  // if another one is current by then.
  单位时间.OnTime = {this, [b] {
                       b->SendAct();
                       Log::Info("已经完成");
                     }};
  单位时间._InitShowTimeOnce(b->Overtime, b->Checktime, b->Speed);
  任务时间._InitShowTime(b->Starttime, b->Overtime);

  const auto goods = GoodsConfig::Get(b->Gid);
  产品名称.Set(goods->Name);
  image.Set(goods->Sprite());
  Star.InitShow(b->Quality);
  生产加速.Set("+" + GT::FPer(b->MakePer(), 2));
  // Materials and wages are spread over the whole order: 900 + 100 for 200 units show 5 each.
  单位成本.Set(GT::FMoney((b->Cost + b->TaskWages) / static_cast<double>(b->Allnum)));
  熟练度效果.Set("-" + GT::FMoney(b->WagesMgrLower(goods->Study()->Plv())) + "/小时");
  连续生产_选择.SetIsChoice(b->Goon > 0);
  自动出售.SetIsChoice(b->AutoSell > 0);
}

void BuildWorkMake::AskToCancel() {
  const auto b = CurrentBuild()->Refresh();
  if (!b) return;
  GM::ShowMsgBox("你确定要取消生产吗?\n" +
                     Format("取消当前生产,只退回Q{0}原料\n", ProductionOrder::InputQuality(b->Quality)) +
                     "且部分材料还将用以抵扣未支付工资/2",
                 {this, [b] { b->SendTaskDel(); }});
}

// Sends kGoOn for on and 0 for off; OnShow takes any count above 0 as on.
void BuildWorkMake::SendRepeating() { CurrentBuild()->SendGoon(连续生产_选择.IsChoice() ? kGoOn : 0); }

void BuildWorkMake::OnAutoSellFlipped() {
  const auto b = CurrentBuild()->Refresh();
  // Switching off needs no consent and is sent at once. Switching on sends nothing until the box
  // is agreed to.
  if (!自动出售.IsChoice()) {
    b->SendAutoSell(0);
    return;
  }
  // It shows the record until the player agrees, however the box may be dismissed.
  自动出售.SetIsChoice(b->AutoSell > 0);
  const auto agree = [this, b] {
    自动出售.SetIsChoice(true);
    b->SendAutoSell(1);
  };
  GM::ShowMsgBox("自动出售价格为最近2日市场均价\n该功能还处于测试阶段,请谨慎使用!\n如造成损失,概不负责!",
                 {this, agree});
}

}  // namespace game
