/*
 * Fills the details window from one log entry, which must not be null.
 */
#include "account/view/ledger/CompanyFinancialInfoPanel.h"

#include "account/model/CompanyLog.h"

namespace game {

void CompanyFinancialInfoPanel::_InitShow(const Ref<CompanyLog>& log) {
  picture.Set(log->KindSprite());
  _log.SetRich(log->DetailText());
}

}  // namespace game
