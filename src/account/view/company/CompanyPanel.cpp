/*
 * Compares today's financial record with yesterday's and shows four figures with their changes,
 * plus the company's rank. OnEnable first fills the panel from the records at hand, then listens
 * for loads and asks for fresh ones, so _On_Load runs again when data arrives. The rank takes its
 * own path: ShowRank reuses a kept one or asks TaptapUtils, whose answer reaches SetRank.
 */
#include "account/view/company/CompanyPanel.h"

#include "account/model/Financial.h"
#include "account/model/TaptapUtils.h"
#include "account/view/ledger/CompanyFinancialPanel.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "shell/GT.h"

namespace game {
namespace {

/// A rank from here on is asked for again at every showing.
constexpr int kFirstUnkeptRank = 1000;

constexpr std::string_view kBadFall = "FF0000";
constexpr std::string_view kGoodFall = "00FF00";

// A negative bank balance is a debt: a MoneyBank of -500 yields 500, and one of 500 yields -500.
std::int64_t Debts(const Financial& record) { return CheckedSubtract<std::int64_t>(0, record.MoneyBank); }

}  // namespace

void CompanyPanel::Awake() {
  _财务按钮.OnClick({kStatic, &Open<CompanyFinancialPanel>});

  // The game has no staff or rankings window yet.
  _高管按钮.SetInteractable(false);
  _融资按钮.SetInteractable(false);
}

void CompanyPanel::OnEnable() {
  _On_Load();
  Financial::DMgr.AddListener(DCmd::DataLoad, {this, &CompanyPanel::_On_Load});
  Financial::SendLoadAll();
  ShowRank();
}

void CompanyPanel::_On_Load() {
  const int day = GT::GetDays();
  const Ref<Financial> today = Financial::GetByDay(day);
  const Ref<Financial> yesterday = Financial::GetByDay(day - 1);
  if (today) cpyChart.InitShow();

  // `figure` is a data member or a function such as Debts; std::invoke takes both. Without today's
  // record the value keeps its text.
  const auto show = [&](ui::Text& value, ui::Text& change, auto figure, std::string_view fall) {
    if (today) value.Set(GT::FMoneyL(static_cast<double>(std::invoke(figure, *today))));
    change.SetRich(today && yesterday
                       ? _GetStringPs(std::invoke(figure, *today), std::invoke(figure, *yesterday), fall)
                       : "0%");
  };
  show(_流动资产, _流动资产1, &Financial::MoneyFlow, kBadFall);
  show(_非流动资产, _非流动资产1, &Financial::MoneyFixed, kBadFall);
  show(_债务, _债务1, &Debts, kGoodFall);
  show(_总计, _总计1, &Financial::Cv, kBadFall);
}

std::string CompanyPanel::_GetStringPs(std::int64_t cur, std::int64_t prev, std::string_view color) {
  const std::int64_t diff = CheckedSubtract(cur, prev);
  if (diff == 0) return "<color=#C6C5C1>0 (0.00%)</color>";
  // Dividing by the old value's size keeps the sign of the difference: -200 to -100 gives +50%.
  // From 0 the difference divides itself: 0 to 50 gives +100%.
  const float base = std::abs(static_cast<float>(prev != 0 ? prev : diff));
  const std::string amount = GT::FMoneyL(static_cast<double>(diff));
  const std::string rate = GT::FPer(static_cast<float>(diff) / base, 2);
  return diff > 0 ? Format("+{0} (+{1})", amount, rate)
                  : Format("<color=#{0}>{1} ({2})</color>", color, amount, rate);
}

void CompanyPanel::ShowRank() {
  if (rank < kFirstUnkeptRank) return SetRank(rank);
  排名文本.Set("排名: #10000+");
  TaptapUtils::GetRank({this, &CompanyPanel::SetRank});
}

void CompanyPanel::SetRank(int place) {
  rank = place;
  排名文本.Set(Format("排名: #{0}", rank));
}

}  // namespace game
