/*
 * Turns the running totals Exp and Pexp into levels and progress. Both tables hold increments, so
 * the code adds them up until the sum passes the total; the level before that one is the answer.
 * The tables run on past level 10, which keeps the lookups of the next level in range at the top.
 */
#include "production/model/Study.h"

#include "base/Checked.h"
#include "production/model/GoodsConfig.h"
#include "shell/GM.h"

namespace game {
namespace {

constexpr int kTopLevel = 10;
constexpr int kLastPlainGoodsLevel = 3;
constexpr float kWeightPerGoodsLevel = 0.25f;
constexpr std::int64_t kPexpPerPoint = 1440;
constexpr float kInputsPerPatent = 4;

struct StarProgress {
  int star = kTopLevel;
  float patents = 0;
};

// With a weight of 1 and 100 patents the thresholds run 0, 12, 62, 562. The last one exceeds 100,
// so the star is 2 with 500 - 562 + 100 = 38 patents towards the next. Past the tenth threshold
// the defaults apply: the top star and no progress.
StarProgress ProgressOf(const Study& study) {
  const float weight = study.ExpPer();
  const auto exp = static_cast<float>(study.Exp);
  float threshold = 0;
  for (int next = 0; next <= kTopLevel; ++next) {
    const float step = weight * static_cast<float>(Study::StarConfg.at(next));
    threshold += step;
    if (threshold > exp) return {next - 1, step - threshold + exp};
  }
  return {};
}

}  // namespace

Ref<Study> Study::GetByGid(int gid) {
  const auto cached = Find([gid](const Study& study) { return study.Gid == gid; });
  return cached ? cached : New({.Gid = gid});
}

std::vector<Ref<Study>> Study::ListByCid(int cid) {
  return Where([cid](const Study& study) { return study.Cid == cid; });
}

float Study::ExpPer() const {
  const auto goods = GoodsConfig::Get(Gid);
  // Levels up to 3 and goods without a config keep the plain weight; level 5 gives 1 + 0.25 * 2 =
  // 1.5.
  if (!goods || goods->Lv <= kLastPlainGoodsLevel) return 1;
  return 1 + kWeightPerGoodsLevel * static_cast<float>(goods->Lv - kLastPlainGoodsLevel);
}

int Study::Star() const { return ProgressOf(*this).star; }

int Study::ExpHave() const { return RoundToInt(ProgressOf(*this).patents); }

int Study::ExpNeed() const { return RoundToInt(ExpPer() * static_cast<float>(StarConfg.at(Star() + 1))); }

// Level 1 begins at 1000 * 1440 = 1,440,000 Pexp, so 2,000,000 is still level 1, as level 2 takes
// 8,640,000.
int Study::Plv() const {
  std::int64_t threshold = 0;
  for (int next = 0; next <= kTopLevel; ++next) {
    threshold += PlvConfg.at(next) * kPexpPerPoint;
    if (Pexp < threshold) return next - 1;
  }
  return kTopLevel;
}

// Walks the same thresholds as Plv, but in points: 2,000,000 Pexp are about 1389 points, 389 of
// them beyond level 1. Once the top level is reached it gives 0.
int Study::PExpHave() const {
  const float points = static_cast<float>(Pexp) / kPexpPerPoint;
  float reached = 0;
  for (int next = 0; next <= kTopLevel; ++next) {
    const float threshold = reached + static_cast<float>(PlvConfg.at(next));
    if (points < threshold) return RoundToInt(points - reached);
    reached = threshold;
  }
  return 0;
}

int Study::PExpNeed() const { return PlvConfg.at(Plv() + 1); }

double Study::CV() const {
  const auto input = GoodsConfig::Get(Gid)->StudyNeedCfg();
  return input ? input->PriceBase * static_cast<float>(Exp) * kInputsPerPatent : 0;
}

void Study::SendAdd(int num, const ReplyHandler& act) const {
  GM::SendMsg(Cmd::StudyAdd, {.Nums = {Gid, num}}, act);
}

}  // namespace game
