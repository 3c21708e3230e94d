#include "engine/controls/List.h"

#include <QAbstractListModel>

#include <algorithm>

#include "engine/FrameClock.h"

namespace game::ui {

class List::RowModel : public QAbstractListModel {
 public:
  RowModel(const List& list, bool keepsItems)
      : list_(list), keepsItems_(keepsItems), count_(list.Count()), filled_(count_) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

  QVariant data(const QModelIndex& index, int) const override {
    const bool present = index.isValid() && index.row() < list_.Count();
    return QVariant::fromValue(present ? list_.rows_[index.row()].get() : nullptr);
  }

  // Only the difference is inserted or removed, and the kept rows are the same objects: their items stay as
  // they are. A reset would throw the items away and jump to the top.
  void FollowRows() {
    const int count = list_.Count();
    if (keepsItems_) {
      KeepItems(count);
    } else if (count < count_) {
      beginRemoveRows({}, count, count_ - 1);
      count_ = count;
      endRemoveRows();
    } else if (count > count_) {
      beginInsertRows({}, count_, count - 1);
      count_ = count;
      endInsertRows();
    }
  }

 private:
  // The model never shrinks: the items past the rows lose their row, and the next rows to come take them
  // over, which costs far less than making them anew.
  void KeepItems(int count) {
    const int first = std::min(count, filled_);
    const int last = std::min(std::max(count, filled_), count_);
    filled_ = count;
    if (first < last) Q_EMIT dataChanged(index(first), index(last - 1));
    if (count > count_) {
      beginInsertRows({}, count_, count - 1);
      count_ = count;
      endInsertRows();
    }
  }

  const List& list_;
  const bool keepsItems_;
  int count_;
  /// How many of the model's rows hold one of the list's, when the model keeps items.
  int filled_;
};

List::List(Node* parent, std::string name) : Node(parent, std::move(name)) {}

List::~List() {
  model_.reset();
  keptModel_.reset();
  while (!rows_.empty()) rows_.pop_back();
}

void List::Resize(int kept, std::vector<std::unique_ptr<Node>> added) {
  kept = std::clamp(kept, 0, Count());
  std::vector<Node*> leaving;
  while (Count() > kept) {
    leaving.push_back(rows_.back().get());
    FrameClock::Retire(std::move(rows_.back()));
    rows_.pop_back();
  }
  Detach(leaving);
  for (auto& row : added) rows_.push_back(std::move(row));
  for (auto row = rows_.begin() + kept; row != rows_.end(); ++row) Activate(**row);
}

void List::Announce() {
  if (model_) model_->FollowRows();
  if (keptModel_) keptModel_->FollowRows();
  if (Assign(announced_, Count())) Q_EMIT countChanged();
}

void List::SetContentSize(QSizeF size) {
  if (Assign(contentSize_, size)) Q_EMIT contentSizeChanged();
}

QAbstractItemModel* List::Model() {
  if (!model_) model_ = std::make_unique<RowModel>(*this, false);
  return model_.get();
}

QAbstractItemModel* List::KeptModel() {
  if (!keptModel_) keptModel_ = std::make_unique<RowModel>(*this, true);
  return keptModel_.get();
}

}  // namespace game::ui
