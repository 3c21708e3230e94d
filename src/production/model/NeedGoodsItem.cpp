/*
 * Turns recipe text into lines of needed goods and looks up their catalogue and exchange rows. The
 * list reader splits the text at commas and leaves each entry to the constructor, which resolves
 * the goods and scales the amount.
 */
#include "production/model/NeedGoodsItem.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "production/model/GoodsConfig.h"
#include "trade/model/Trade.h"

namespace game {

std::vector<NeedGoodsItem> NeedGoodsItem::ToList(std::string_view info, float times) {
  std::vector<NeedGoodsItem> lines;
  for (const auto& entry : Split(info, ",")) {
    // Skipping empty entries means that an empty recipe gives an empty list and no log message.
    if (!entry.empty()) lines.emplace_back(entry, times == 0 ? 1 : times);
  }
  return lines;
}

NeedGoodsItem::NeedGoodsItem(int gid, float num) {
  Gid = gid;
  Num = num;
}

NeedGoodsItem::NeedGoodsItem(std::string_view str, float times) {
  const auto halves = Split(str, "x");
  if (halves.size() != 2) {
    Log::Info(Format("NeedItem Err:{0}", str));
    return;
  }
  const auto id = TryParseInt(halves.front());
  // A number is taken as an id first, and only other text is looked up as a name.
  Gid = id ? *id : GoodsConfig::GetByName(halves.front())->Id;

  const auto fraction = Split(halves.back(), "/");
  Num = ParseFloat(fraction.front()) * times;
  // For "4x1/2" and a `times` of 10 this gives 1 * 10 / 2 = 5.
  if (fraction.size() == 2) Num /= ParseFloat(fraction.back());
}

Ref<GoodsConfig> NeedGoodsItem::GCfg() const { return GoodsConfig::Get(Gid); }

Ref<Trade> NeedGoodsItem::Trade() const { return Trade::Get(Gid); }

float NeedGoodsItem::MoneyBuyInTrade() const { return Trade()->PriceBuy * Num; }

}  // namespace game
