#pragma once

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/controls/List.h"

namespace game {

/// The list that views use. Each fill replaces all rows with new ones of class T.
template <std::derived_from<ui::Node> T>
class VornViewUtils : public ui::List {
 public:
  using List::List;

  /// Makes `count` rows for the caller to fill. They last until the frame after the next fill.
  const std::vector<T*>& InitS(int count) {
    std::vector<std::unique_ptr<Node>> rows;
    _ts.clear();
    for (int i = 0; i < count; ++i) {
      auto row = std::make_unique<T>(this, "");
      _ts.push_back(row.get());
      rows.push_back(std::move(row));
    }
    Replace(std::move(rows));
    return _ts;
  }

  /// InitS, and asks for room for the rows, `line_num` to a line, in ContentSize.
  const std::vector<T*>& InitScrollView(int count, float BaseHeight, float itemHeight, float minHeight = 0,
                                        int line_num = 1) {
    const float lines = std::ceil(static_cast<float>(count) / static_cast<float>(std::max(line_num, 1)));
    const float length = std::max(minHeight, lines * itemHeight + BaseHeight);
    SetContentSize(is_sp ? QSizeF(length, ContentSize().height()) : QSizeF(ContentSize().width(), length));
    return InitS(count);
  }

  /// One row per item, each handed to `show(row, item)`.
  template <std::ranges::sized_range Items, class Show>
  void Fill(const Items& items, Show show) {
    const std::vector<T*> rows = InitS(static_cast<int>(std::ranges::size(items)));
    auto row = rows.begin();
    for (const auto& item : items) show(**row++, item);
  }

  /// From now on InitScrollView sizes the width instead of the height.
  void SetSp() { is_sp = true; }

  const std::vector<T*>& Rows() const { return _ts; }

 private:
  std::vector<T*> _ts;
  bool is_sp = false;
};

}  // namespace game
