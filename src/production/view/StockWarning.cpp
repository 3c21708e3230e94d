/*
 * Chooses between box and toast; the toast leaves msgFirst as it is, so a beginner's first box is
 * kept for later.
 */
#include "production/view/StockWarning.h"

#include "account/model/Company.h"
#include "shell/GM.h"

namespace game {

void ShowStockWarning(const std::string& text, bool& msgFirst) {
  constexpr int kTasksOfABeginner = 15;
  if (!msgFirst || Company::Self()->BeginnerIdx < kTasksOfABeginner) {
    GM::ShowMsgInfo(text);
    return;
  }
  GM::ShowMsgBox(text);
  msgFirst = false;
}

}  // namespace game
