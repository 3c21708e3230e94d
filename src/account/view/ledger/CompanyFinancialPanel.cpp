/*
 * Lists the money log by kind, sums what it lists, and switches between that log and today's
 * statement. A tap on a tab marks it through ChoseBtn and refills the rows through _InitShow,
 * which also updates the sums and brings the log back to the front. OnEnable shows the entries at
 * hand before it asks for more; when a load arrives, LoadCallBack returns to the 全部 tab.
 */
#include "account/view/ledger/CompanyFinancialPanel.h"

#include "base/Format.h"
#include "base/Log.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr std::size_t kMostRows = 100;
constexpr Color kTabShade = Color::Rgb(0x000000, 0.3F);
constexpr Color kChosenTabShade = Color::Rgb(0x000000, 0.15F);

std::vector<Ref<CompanyLog>> EntriesOfTab(LType type) {
  // The 其他 tab starts from the list that the 全部 tab shows and keeps four kinds of it. 建筑 is among
  // them although it has a tab of its own.
  if (type != LType::其他) return CompanyLog::ListByLType(type);
  std::vector<Ref<CompanyLog>> entries = CompanyLog::ListByLType(LType::None);
  std::erase_if(entries, [](const Ref<CompanyLog>& log) {
    const LType kind = log->Kind();
    return kind != LType::None && kind != LType::建筑 && kind != LType::其他 && kind != LType::销货;
  });
  return entries;
}

}  // namespace

void CompanyFinancialPanel::Awake() {
  const std::pair<Vbutton*, LType> filters[] = {
      {&_全部, LType::None}, {&_生产, LType::生产}, {&_销售, LType::零售}, {&_市场, LType::市场},
      {&_利息, LType::利息}, {&_合同, LType::合同}, {&_税费, LType::税费}, {&_建筑, LType::建筑},
      {&_高管, LType::高管}, {&_工资, LType::工资}, {&_其他, LType::其他}, {&_贸易, LType::贸易}};
  for (const auto& filter : filters) {
    // `filter` is captured by copy because the array ends with Awake; the button it points to is a
    // member and lives on.
    filter.first->OnClick({this, [this, filter] {
                             ChoseBtn(*filter.first);
                             _InitShow(filter.second);
                             tool.ScrollTo(0);
                           }});
  }
  财务日志.OnClick({this, [this] { ShowStatement(false); }});
  财务报表.OnClick({this, [this] { ShowStatement(true); }});
  财务报表昨天.SetInteractable(false);
}

void CompanyFinancialPanel::OnEnable() {
  LoadCallBack();
  CompanyLog::DMgr.AddListener(DCmd::DataLoad, {this, &CompanyFinancialPanel::LoadCallBack});
  // std::exchange returns the old flag, so the first showing sends the request and later ones of
  // this panel do not.
  if (!std::exchange(isSendLoadAll, true)) CompanyLog::SendLoadAll(0, {});
}

void CompanyFinancialPanel::LoadCallBack() {
  ChoseBtn(_全部);
  _InitShow(LType::None);
}

void CompanyFinancialPanel::ChoseBtn(const Vbutton& btn) {
  for (Vbutton* tab : GetComponentsInChild1<Vbutton>(tfBtns)) {
    tab->SetSelected(tab == &btn);
    tab->SetColor(tab == &btn ? kChosenTabShade : kTabShade);
  }
}

void CompanyFinancialPanel::_InitShow(LType type) {
  // The rows stop at kMostRows but the sums take the whole list: 250 entries fill 100 rows and are
  // summed as 250.
  const std::vector<Ref<CompanyLog>> entries = EntriesOfTab(type);
  Log::Info(Format("log.count:{0}", entries.size()));
  // A span rather than a view: clang 14, which builds the fuzz targets, cannot take libstdc++ 12's views.
  tool.Fill(std::span(entries).first(std::min(entries.size(), kMostRows)),
            [](FinItem& row, const Ref<CompanyLog>& log) { row._InitShow(log); });
  ShowSums(entries);
  ShowStatement(false);
}

void CompanyFinancialPanel::ShowSums(const std::vector<Ref<CompanyLog>>& entries) {
  // Integer division drops the time of day: second 200000 gives 172800. An entry at exactly that
  // second counts as today.
  const int dayStart = GT::Seconds() / kSecondsPerDay * kSecondsPerDay;
  CashFlow earlier;
  CashFlow today;
  for (const Ref<CompanyLog>& log : entries) (log->Time() < dayStart ? earlier : today).Add(*log);
  昨日收入.Set(GT::FMoneyL(earlier.income));
  昨日支出.Set(GT::FMoneyL(earlier.expense));
  今日收入.Set(GT::FMoneyL(today.income));
  今日支出.Set(GT::FMoneyL(today.expense));
}

void CompanyFinancialPanel::ShowStatement(bool shown) {
  财务日志.SetSelected(!shown);
  财务报表.SetSelected(shown);
  日志对象.SetActive(!shown);
  报表对象.SetActive(shown);
  // The statement is added up anew each time it is shown; 0 stands for today.
  if (shown) 报表对象._InitShow(0);
}

}  // namespace game
