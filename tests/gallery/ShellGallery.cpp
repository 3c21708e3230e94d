/*
 * Shows message boxes, toasts and basic widgets on the blank setting, filled with fixed sample
 * values. The Widgets and Guide entries share ShowWidgets, which fills the sampler's page and
 * returns it, so the guide can point at a button that is already on screen.
 */
#include "gallery/Gallery.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/dialogs/ChoiceBoxPanel.h"
#include "support/Sampler.h"

namespace game::test {
namespace {

GALLERY(MessageBox, Blank) {
  GM::ShowMsgBox("确定要拆除 <color=#FFF542>农场 Lv.8</color> 吗?\n拆除后<b>无法恢复</b>.");
}

GALLERY(ChoiceBox, Blank) { UIPanel::Open<ChoiceBoxPanel>().InitShow({{"土地管理", {}}, {"新建建筑", {}}}); }

GALLERY(Toasts, Blank) {
  GM::ShowInfo("农场生产了 1,860 苹果");
  GM::ShowInfo("生鲜商店售出 640 苹果, 收入 <color=#00FF00>¥3,200</color>");
  GM::ShowMsgInfo("建造成功!");
}

SamplerWidgets& ShowWidgets() {
  SamplerWidgets& page = OpenSampler().widgets;
  page.text.SetRich("普通文字, <b>粗体</b>和<color=#FFF542>彩色</color>文字");
  page.slider.SetFill(0.5);
  page.choice.SetIsChoice(true);
  page.tiers._InitShow(3);
  page.amount.InitShow(8000, 100);
  for (Vbutton* shortcut : {&page.amount.半小时, &page.amount.一小时, &page.amount._全部})
    shortcut->SetActive(true);
  // Began 600 seconds ago and ends in 1,500, so 600 of 2,100 seconds, about 29 percent, have
  // passed.
  page.progress._InitShowTime(GT::Seconds() - 600, GT::Seconds() + 1500);
  page.bar.InitShow(360, 500);
  page.percent._inishow(0.02F);
  page.stars.InitShow(7);
  page.stars.SetInitStar(4);
  page.chart.Set({"Line",
                  {{"05月15日", 310.5F}, {"05月16日", 352}, {"05月17日", 340.25F}, {"05月18日", 386.24F}},
                  248,
                  425});
  return page;
}

GALLERY(Widgets, Blank) { ShowWidgets(); }

GALLERY(List, Blank) { OpenSampler(1).list.FillWith(50); }

GALLERY(Guide, Blank) {
  // The target is registered under number 1 before the guide that refers to that number starts.
  Guide::AddTarget(1, &ShowWidgets().button);
  Guide::NewGuides({1}, {"点击生产, 开始你的第一笔生意"});
  driver.Step(2);
}

}  // namespace
}  // namespace game::test
