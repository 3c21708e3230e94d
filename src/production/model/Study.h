#pragma once

#include <array>
#include <vector>

#include "core/Table.h"

namespace game {

/// A company's research (`Exp`, in patents) and production proficiency (`Pexp`) of one goods.
struct Study : Table<Study, wire::Study> {
  /// The patents that each star takes on top of the one before.
  static constexpr std::array StarConfg = {0,     12,    50,    500,    1500,    3500,   8000,
                                           16000, 32000, 64000, 128000, 3200000, 6400000};

  /// The points that each proficiency level takes on top of the one before.
  static constexpr std::array PlvConfg = {0,      1000,   5000,   10000,   20000,   40000,  80000,
                                          160000, 320000, 640000, 1280000, 2560000, 5120000};

  /// The first record of the goods, whoever owns it, or else an empty one that is not cached.
  static Ref<Study> GetByGid(int gid);
  static std::vector<Ref<Study>> ListByCid(int cid);

  /// How many times the usual patents this goods takes.
  float ExpPer() const;

  // Research stars, 0 to 10, and the progress towards the next one.
  int Star() const;
  int ExpHave() const;
  int ExpNeed() const;

  // The proficiency level, 0 to 10, and the progress towards the next one.
  int Plv() const;
  int PExpHave() const;
  int PExpNeed() const;

  /// What the research adds to the company's value; 0 for goods without a research input.
  double CV() const;

  /// Feeds `num` units of the research input.
  void SendAdd(int num, const ReplyHandler& act = {}) const;
};

}  // namespace game
