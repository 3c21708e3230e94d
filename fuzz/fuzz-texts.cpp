// The texts that come from outside, each through the code that reads it: the server list and the marquee of
// the web host, and from the server's tables the recipes, a building's materials and goods, the supply lines
// and abundance values, the money log's details in JSON, and markup. The first byte picks the reader.

#include <cmath>

#include "Seeds.h"
#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "base/Failure.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildExtend.h"
#include "city/model/Building.h"
#include "engine/Markup.h"
#include "production/model/GoodsConfig.h"
#include "production/model/NeedGoodsItem.h"
#include "shell/Records.h"
#include "shell/WebPages.h"

namespace game::fuzz {
namespace {

constexpr int kCompany = 7;
constexpr int kMine = 5;

enum Reader {
  kServerList,
  kMarquee,
  kRecipe,
  kSupplyLines,
  kBuildingLists,
  kDetails,
  kMarkup,
  kSavedCompany,
  kReaderCount
};

void FillCaches() {
  EnrolRecordTables();
  Company::Cid = kCompany;
  Company::Data()[kCompany] = Company::New({.Id = kCompany, .Name = "晨港", .Lv = 3});
  for (const auto& [id, name] : {std::pair{1, "水"}, {2, "面粉"}, {4, "面包"}}) {
    GoodsConfig::Data()[id] = GoodsConfig::New({.Id = id, .Name = name, .Price = 2.5F});
  }
  BuildConfig::Data()[kMine] = BuildConfig::New({.Id = kMine, .Name = "矿场", .Wages = 90, .Goods = "1,2"});
  BuildConfig::Data()[26] = BuildConfig::New({.Id = 26, .Name = "销售大楼", .Wages = 120});
  Building::Data()[1] = Building::New({.Id = 1, .Cid = kCompany, .Bid = kMine, .Lv = 2});
}

/// Markup that was escaped first shows no tag of its own: what remains are line breaks.
void RequirePlain(std::string_view styled) {
  for (std::size_t at = styled.find('<'); at != std::string_view::npos; at = styled.find('<', at + 1)) {
    Require(styled.substr(at).starts_with("<br>"), "escaped markup shows no tag");
  }
}

/// A supply line reads back as it was written, as long as its amount is a whole number that a float holds.
/// Its price is written with seven significant digits.
void RequireRewritable(const NeedGoodsItem& need) {
  constexpr float kExactFloats = 1 << 24;
  if (std::abs(need.Num) > kExactFloats) return;
  const std::vector<NeedGoodsItem> again =
      BuildExtend::New({.Info = BuildExtend::Need2Info(need)})->GetNeeds();
  Require(again.size() == 1, "a written supply line can be read");
  Require(again[0].IsBuy == need.IsBuy && again[0].Gid == need.Gid && again[0].Quality == need.Quality &&
              again[0].Num == need.Num && again[0].Price == ParseFloat(Format("{0:.7G}", need.Price)),
          "a supply line reads back as it was written");
}

void Read(Reader reader, const std::string& text) {
  switch (reader) {
    case kServerList:
      if (const auto list = ServerList::Read(text))
        Require(list->fields.size() >= 7, "a list has its fields");
      return;
    case kMarquee: {
      const Marquee marquee = Marquee::Read(text);
      Require(!marquee.nextPollSeconds || *marquee.nextPollSeconds > 0,
              "the marquee is not asked for at once");
      return;
    }
    case kRecipe:
      for (const float times : {0.0F, 1.0F, 2.5F}) Guarded([&] { (void)NeedGoodsItem::ToList(text, times); });
      return;
    case kSupplyLines:
      for (const NeedGoodsItem& need : BuildExtend::New({.Info = text})->GetNeeds()) RequireRewritable(need);
      return;
    case kBuildingLists: {
      const Ref<BuildConfig> type = BuildConfig::New({.Id = 9, .Infos = text, .Goods = text});
      Guarded([&] { (void)type->GetGoodsList(); });
      Guarded([&] { (void)type->CheckGoodsIn(1); });
      Guarded([&] { (void)type->GetRes(3); });
      BuildExtend::Data()[1] = BuildExtend::New({.Id = 1, .Cid = kCompany, .Info = text, .Days = 1});
      Guarded([] { (void)Building::Get(1)->FengDu(2); });
      Guarded([] { (void)Building::Get(1)->FengDuMax(); });
      return;
    }
    case kDetails:
      for (int kind = 0; kind <= static_cast<int>(LType::工资); ++kind) {
        const Ref<CompanyLog> log = CompanyLog::New(
            {.Id = 3, .Cid = kCompany, .Ltype = kind, .Money = 500, .Info = text, .Details = text});
        (void)ui::MarkupToStyledText(log->DetailText());
      }
      return;
    case kMarkup:
      (void)ui::MarkupToStyledText(text);
      RequirePlain(ui::MarkupToStyledText(EscapeMarkup(text)));
      return;
    case kSavedCompany:
      Company::LoadString(text);
      Guarded([&] { (void)wire::FromJson<wire::Company>(text); });
      // What was loaded goes again, so that the cache does not grow from one input to the next.
      for (const Ref<Company>& company : Company::GetAll()) {
        if (company->Id != kCompany) Company::Data().Remove(company->Id);
      }
      return;
    case kReaderCount:
      return;
  }
}

}  // namespace

std::vector<std::string> Seeds() {
  const std::pair<Reader, std::string_view> seeds[] = {
      {kServerList, "0|1.1.0|127.0.0.1|11574|1.1.13|1|0"},
      {kServerList, "0|1.0.9|10.0.0.2|80|1.1.13|0|1|extra"},
      {kMarquee, "60#太短了||第一条公告|第二条公告"},
      {kMarquee, "欢迎来到晨港|<color=#FF0000>注意</color>维护"},
      {kRecipe, "水x3,4x1/2"},
      {kRecipe, "面粉x0.5,2x10"},
      {kSupplyLines, "0,1,3,500,8.5\n1,4,2,20,12.25"},
      {kBuildingLists, "1x20,2x5"},
      {kBuildingLists, "8500,1200"},
      {kDetails, R"({"Gid":1,"Num":20,"Quality":3})"},
      {kDetails, "{\"Gid\":4,\"Num\":-5,\"Quality\":1,\"Money\":250.5}\n{\"Gid\":1,\"Num\":2}"},
      {kDetails, R"({"Money":120,"Bonus":30,"Cost":"40"})"},
      {kDetails, R"({"Gid":2,"Num":3.5,"Price":1e3})"},
      {kMarkup, "<color=#FFC933>金色</color> <b>粗</b>\n<color='#00FF00'>绿</color> <img src=x> &amp;"},
      {kSavedCompany, "7,晨港,3,http://a/b.png,家族企业,1"},
      {kSavedCompany, R"({"Id":7,"Name":"晨港","Money":"1000000"})"},
  };
  std::vector<std::string> inputs;
  for (const auto& [reader, text] : seeds) inputs.push_back(static_cast<char>(reader) + std::string(text));
  return inputs;
}

}  // namespace game::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace game;
  static const bool ready = [] {
    fuzz::FillCaches();
    Log::SetSink([](Log::Level, std::string_view) {});
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const auto reader = static_cast<fuzz::Reader>(data[0] % fuzz::kReaderCount);
  fuzz::Read(reader, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
