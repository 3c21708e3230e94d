/*
 * Translates between supply lines in text and NeedGoodsItem values. Need2Info writes the layout
 * that ReadSupplyLine reads, so the two must change together.
 */
#include "city/model/BuildExtend.h"

#include <optional>

#include "account/model/Company.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "production/model/NeedGoodsItem.h"

namespace game {
namespace {

// The order is that of the fields in the text, and kFieldCount must stay last to give their
// number.
enum SupplyField { kBuyFlag, kGoods, kQuality, kQuantity, kPrice, kFieldCount };

std::optional<NeedGoodsItem> ReadSupplyLine(std::string_view line) {
  const std::vector<std::string> fields = Split(line, ",");
  if (fields.size() != kFieldCount) return std::nullopt;
  const std::optional<int> gid = TryParseInt(fields[kGoods]);
  const std::optional<int> quality = TryParseInt(fields[kQuality]);
  const std::optional<int> quantity = TryParseInt(fields[kQuantity]);
  const std::optional<float> price = TryParseFloat(fields[kPrice]);
  if (!gid || !quality || !quantity || !price) return std::nullopt;

  NeedGoodsItem need(*gid, static_cast<float>(*quantity));
  // Any flag other than "0" reads as a sale.
  need.IsBuy = fields[kBuyFlag] == "0";
  need.Quality = *quality;
  need.Price = *price;
  return need;
}

}  // namespace

Ref<BuildExtend> BuildExtend::GetOrNew(int id) {
  const Ref<BuildExtend> cached = Get(id);
  return cached ? cached : New({.Id = id, .Cid = Company::Cid});
}

// The quantity is written without decimals because the reader takes it as a whole number and would
// drop the line otherwise.
std::string BuildExtend::Need2Info(const NeedGoodsItem& need) {
  return Format("{0},{1},{2},{3},{4:.7G}", need.IsBuy ? "0" : "1", need.Gid, need.Quality,
                FormatFixed(need.Num, 0), need.Price);
}

std::vector<NeedGoodsItem> BuildExtend::GetNeeds() const {
  std::vector<NeedGoodsItem> needs;
  for (const std::string& line : Split(Info, "\n")) {
    // Unreadable lines are left out, so an index in the result need not match the line's place in
    // `Info`.
    if (const std::optional<NeedGoodsItem> need = ReadSupplyLine(line)) needs.push_back(*need);
  }
  return needs;
}

}  // namespace game
