/*
 * Shows one log entry as a row, with expenses in red. The tap handler is attached in the
 * constructor, before there is an entry, and reads `log` at the tap.
 */
#include "account/view/ledger/FinItem.h"

#include "account/model/CompanyLog.h"
#include "account/view/ledger/CompanyFinancialInfoPanel.h"
#include "shell/GT.h"

namespace game {

FinItem::FinItem(ui::Node* parent, std::string name) : Vbutton(parent, std::move(name)) {
  // It therefore opens the entry last given to _InitShow, which must have run first.
  OnClick({this, [this] { UIPanel::Open<CompanyFinancialInfoPanel>()._InitShow(log); }});
}

void FinItem::_InitShow(const Ref<CompanyLog>& entry) {
  log = entry;
  picture.Set(log->KindSprite());
  _date.Set(GT::DateStr(log->Time(), "MM/dd"));
  _desc.Set(log->Info);
  const std::string amount = GT::FMoney(static_cast<double>(log->Money));
  _money.SetRich(log->IsIncome() ? amount : "<color=#FF0000>" + amount + "</color>");
}

}  // namespace game
