/*
 * Works out a company's titles, limits, staff costs and bonuses from its record, its centre
 * buildings and the skills of its directors. The rates build on one another: the number of
 * building levels gives the staff rate, the management centre lowers it, and a director lowers it
 * further. The texts for single bonuses subtract the part that exists without a director, so they
 * show the director's share alone. MakePer and SellPer also store the building's part in the
 * company, where their texts pick it up.
 */
#include "account/model/Company.h"

#include <algorithm>
#include <array>

#include "account/model/Financial.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "production/model/Employees.h"
#include "shell/GT.h"
#include "trade/model/StockAccount.h"

namespace game {
namespace {

constexpr int kWorkersPerBuildingLevel = 100;
constexpr float kBonusPerCentreLevel = 0.01F;
constexpr float kBaseAllowance = 30'000'000;
constexpr std::int64_t kAllowancePerPoint = 5'000'000;
constexpr float kBaseResearchRate = 0.125F;
constexpr float kResearchRatePerPoint = 0.00125F;

struct Size {
  int belowLevel;
  const char* title;
  int maxOrderHours;
};

// Must stay in ascending order of belowLevel, because SizeAt takes the first match. The bound is
// exclusive: level 5 already gets the second entry, and level 60 falls through to kLargestSize.
constexpr std::array kSizes = {
    Size{5, "承包商", 2},         Size{10, "家族企业", 24},     Size{15, "个人独资企业", 48},
    Size{20, "个人独资企业", 72}, Size{35, "有限责任公司", 72}, Size{50, "集团公司", 72},
    Size{60, "跨国集团", 72},
};
constexpr Size kLargestSize{0, "上市公司", 72};

const Size& SizeAt(int level) {
  const auto* size = std::ranges::find_if(kSizes, [level](const Size& s) { return level < s.belowLevel; });
  return size == kSizes.end() ? kLargestSize : *size;
}

/// 0 to 5.
float CentreLevel(int cid, BuildMod centre) { return static_cast<float>(Building::GetLvByMod(cid, centre)); }

/// The attribute that a director's post draws on; 0 while the post is vacant.
int Skill(EmpJob post) {
  const Ref<Employees> director = Employees::GetByJob(post);
  // Posts count from 1 and attributes from 0, in the same order.
  return director ? director->Attrs().at(static_cast<std::size_t>(post) - 1) : 0;
}

float SpeedBonusOf(EmpJob post) { return static_cast<float>(Skill(post)) / 1000; }

/// Anything above 10 is an amount of money; the rest are rates.
std::string ShareText(float share) {
  if (share == 0) return "<color=#B4B0B0>0.00%</color>";
  // A single point of the financial post is worth 5,000,000 and shows as 5 with an "M", far above
  // the threshold.
  if (share > 10) return "+" + FormatShort(share / 1'000'000) + "M";
  return (share > 0 ? "+" : "") + GT::FPer(share);
}

}  // namespace

double Company::MoneyQuotaMax() { return game::StockAccount::GetQuota(Self()->Lv); }

void Company::LoadString(std::string_view str) {
  // The order of the parts in the text.
  enum Part { kId, kName, kLogo, kAvatar, kVars, kPartCount };
  std::vector<std::string> parts = Split(str, ",");
  // Fills up a short text so that each index below is valid, and drops what follows the fifth
  // part.
  parts.resize(kPartCount);
  const std::optional<int> id = TryParseInt(parts[kId]);
  const std::optional<int> logo = TryParseInt(parts[kLogo]);
  // A company that is cached already stays as it is, since these five fields would replace its
  // whole record.
  if (!id || !logo || Get(*id)) return;
  Data()[*id] =
      New({.Id = *id, .Logoid = *logo, .Name = parts[kName], .Vars = parts[kVars], .Avatar = parts[kAvatar]});
}

game::Sprite Company::LogoSprite(int logoid) {
  constexpr int kLastLogo = kLogoCount - 1;
  // The last logo is reached by its own number only; other numbers wrap round before it. If
  // kLogoCount were 10, 9 would stay 9 and 12 would become 3.
  return GT::LoadSprite(
      Format("Images/lumo/logo/logo{0}", logoid == kLastLogo ? logoid : logoid % kLastLogo));
}

// Within the class, StockAccount names this method, so the type needs its game:: prefix. Callers
// get a record with this Id even when none is cached.
Ref<game::StockAccount> Company::StockAccount() const {
  const Ref<game::StockAccount> account = game::StockAccount::Get(Id);
  return account ? account : game::StockAccount::New({.Id = Id});
}

Ref<game::Financial> Company::Financial() const {
  const Ref<game::Financial> latest = game::Financial::GetByLastDay(Id);
  return latest ? latest : game::Financial::New({});
}

std::string Company::Title() const { return SizeAt(Lv).title; }

std::string Company::LabelName() const { return Split(Vars, ",").front(); }

int Company::MaxSeconds() const { return SizeAt(Lv).maxOrderHours * 3600; }

// Multiplied as double, because an int product would overflow beyond 21,474,836 levels.
int Company::WorkerNum() const { return ToInt(static_cast<double>(BuildLvAll) * kWorkersPerBuildingLevel); }

// Each further building level needs more managers than the one before.
int Company::WorkerMgrNum() const {
  // Levels 0, 1 and 2 add 1, 2 and 3, so three building levels need 6 managers. The loop runs once
  // per building level, and each call of StaffRate repeats it.
  int managers = 0;
  for (int level = 0; level < BuildLvAll; ++level) {
    const auto i = static_cast<float>(level);
    const float demand = (i / 1800 + 1) * i;
    managers = CheckedAdd(managers, ToInt(demand + 1.2));
  }
  return managers;
}

/// Managers per worker, in whole percent.
float Company::StaffRate() const {
  // Without buildings there are no workers to divide by. With three levels the result is 6 / 300,
  // or 0.02.
  if (WorkerNum() == 0) return 0;
  return static_cast<float>(
      RoundEven(static_cast<float>(WorkerMgrNum()) / static_cast<float>(WorkerNum()), 2));
}

float Company::MgrPer0() const {
  const float rate = StaffRate();
  // Each level of the centre takes off a tenth of the rate: 0.10 at level 3 becomes 0.07.
  return rate > 0 ? rate + rate * CentreLevel(Id, BuildMod::管理中心) / -10 : rate;
}

float Company::MgrPer() const {
  const auto skill = static_cast<float>(Skill(EmpJob::执行总监));
  // Skill counts twice, first as a fixed deduction and then as a percentage of the rest. With a
  // rate of 0.20 and a skill of 20 this is (0.20 - 0.10) * 0.87, or 0.087.
  const float fee = (MgrPer0() + skill / -200) * ((skill * -0.65F + 100) / 100);
  return fee > 0 ? fee : 0;
}

float Company::MakePer() {
  // Stored without the director's part, which MakePerStr needs. At centre level 3 and skill 50,
  // Makep is 0.03 and the method returns 0.08.
  Makep = CentreLevel(Id, BuildMod::生产中心) * kBonusPerCentreLevel;
  return Makep + SpeedBonusOf(EmpJob::生产总监);
}

float Company::SellPer() {
  Sellp = CentreLevel(Id, BuildMod::销售中心) * kBonusPerCentreLevel;
  return Sellp + SpeedBonusOf(EmpJob::销售总监);
}

float Company::MoneyPer() const {
  // The product is taken in 64 bits, as an int would overflow from 430 points on.
  return kBaseAllowance + static_cast<float>(kAllowancePerPoint * Skill(EmpJob::财务总监));
}

float Company::TechPer() const {
  // A skill of 100 doubles the base rate to 0.25.
  return kBaseResearchRate + kResearchRatePerPoint * static_cast<float>(Skill(EmpJob::技术总监));
}

std::string Company::MgrPer0Str() const {
  const float rate = StaffRate();
  const float level = rate > 0 ? CentreLevel(Id, BuildMod::管理中心) : 0;
  // Shows the same deduction that MgrPer0 makes, as rate and reduction side by side.
  return level >= 1 ? GT::FPer(rate) + "-" + GT::FPer(rate * level / 10) : GT::FPer(rate);
}

std::string Company::MgrPerStr() const { return ShareText(MgrPer() - MgrPer0()); }

std::string Company::MakePerStr() {
  // Has to run before Makep is read, because it sets that field afresh.
  const float bonus = MakePer();
  return ShareText(bonus - Makep);
}

std::string Company::SellPerStr() {
  const float bonus = SellPer();
  return ShareText(bonus - Sellp);
}

std::string Company::MoneyPerStr() const { return ShareText(MoneyPer() - kBaseAllowance); }

std::string Company::TechPerStr() const { return ShareText(TechPer() - kBaseResearchRate); }

}  // namespace game
