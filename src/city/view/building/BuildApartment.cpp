/*
 * Shows occupancy, hourly rent, wages and profit of an apartment building, and starts or stops the
 * letting. Both buttons send the same request through Switch, and OnSwitched shows the reply and
 * takes over the newer record.
 */
#include "city/view/building/BuildApartment.h"

#include "city/model/Building.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"

namespace game {

void BuildApartment::Awake() {
  停止.OnClick({this, &BuildApartment::Switch});
  开始.OnClick({this, &BuildApartment::Switch});
}

void BuildApartment::OnShow() {
  const Ref<Building> shown = CurrentBuild();
  b = shown ? shown->Refresh() : nullptr;
  if (!b) return;
  const float p = b->ApartmentPer();

  // Integer division rounds down to the start of the current hour, so the bar runs from one full
  // hour to the next.
  const int hour = GT::Seconds() / kSecondsPerHour * kSecondsPerHour;
  if (b->BAct() == BAct::Apartment) {
    进度条._InitShowTime(hour, hour + kSecondsPerHour);
  } else {
    // An hour that lies in the future leaves the bar empty.
    进度条._InitShowTime(hour + kSecondsPerDay, hour + kSecondsPerDay + 2);
  }

  // With p at 0.5 and level 2, the rent is 0.5 * 70000 * 2 = 70000.
  const float rent = p * kRentPerLevel * static_cast<float>(b->Lv);
  const float wages = b->Wages();
  入住率.Set(GT::FPer(p, 2));
  租金.Set(GT::FMoney(rent));
  工资.Set(GT::FMoney(wages));
  利润.Set(GT::FMoney(rent - wages));

  // Exactly one of the two buttons shows, depending on whether an act is running.
  开始.SetActive(b->BAct() == BAct::None);
  停止.SetActive(b->BAct() != BAct::None);
  Guide::AddTarget(GuideID::公寓楼_运营, &开始);
}

void BuildApartment::Switch() {
  if (b) b->SendApartment({this, &BuildApartment::OnSwitched});
}

void BuildApartment::OnSwitched(const Msg& reply) {
  GM::ShowMsgInfo(reply.Message);
  if (b) b = b->Refresh();
}

}  // namespace game
