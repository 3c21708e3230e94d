#pragma once

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/controls/List.h"

namespace game {

/// The list that views use. A fill keeps the rows that it has, of class T, adds the ones it lacks, taking
/// back those that left their places before, and lets the others go: a row's InitShow sets all that the row
/// shows.
template <std::derived_from<ui::Node> T>
class VornViewUtils : public ui::List {
 public:
  using List::List;

  /// Gives `count` rows for the caller to fill. Those that go last until the frame after this fill.
  const std::vector<T*>& InitS(int count) {
    Renew(count);
    Announce();
    return _ts;
  }

  /// InitS, and asks for room for the rows, `line_num` to a line, in ContentSize.
  const std::vector<T*>& InitScrollView(int count, float BaseHeight, float itemHeight, float minHeight = 0,
                                        int line_num = 1) {
    SizeScrollView(count, BaseHeight, itemHeight, minHeight, line_num);
    return InitS(count);
  }

  /// Asks for the room that InitScrollView would for `count` rows, and leaves the rows as they are.
  void SizeScrollView(int count, float BaseHeight, float itemHeight, float minHeight = 0, int line_num = 1) {
    const float lines = std::ceil(static_cast<float>(count) / static_cast<float>(std::max(line_num, 1)));
    const float length = std::max(minHeight, lines * itemHeight + BaseHeight);
    SetContentSize(is_sp ? QSizeF(length, ContentSize().height()) : QSizeF(ContentSize().width(), length));
  }

  /// One row per item, each handed to `show(row, item)`. The templates learn of new rows once they are all
  /// shown, and make their items with what they show; after a row that fails to show, with what there is.
  template <std::ranges::sized_range Items, class Show>
  void Fill(const Items& items, Show show) {
    Renew(static_cast<int>(std::ranges::size(items)));
    const std::vector<T*> rows = _ts;
    auto row = rows.begin();
    try {
      for (const auto& item : items) show(**row++, item);
    } catch (...) {
      Announce();
      throw;
    }
    Announce();
  }

  /// From now on InitScrollView sizes the width instead of the height.
  void SetSp() { is_sp = true; }

  const std::vector<T*>& Rows() const { return _ts; }

 private:
  /// Keeps the first `count` rows, and takes back or makes those that it lacks, without telling the
  /// templates.
  void Renew(int count) {
    Resize(count, [this] { return std::make_unique<T>(this, ""); });
    _ts.resize(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i) _ts[static_cast<size_t>(i)] = static_cast<T*>(&RowNode(i));
  }

  std::vector<T*> _ts;
  bool is_sp = false;
};

}  // namespace game
