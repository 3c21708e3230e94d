#include "engine/controls/List.h"

#include <QAbstractListModel>

#include <algorithm>

namespace game::ui {

class List::RowModel : public QAbstractListModel {
 public:
  RowModel(const List& list, bool keepsItems) : list_(list), keepsItems_(keepsItems), count_(list.Count()) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

  QVariant data(const QModelIndex& index, int) const override {
    // Only a template that keeps items is shown the rows that left.
    const bool present = index.isValid() && (keepsItems_ || index.row() < list_.Count());
    return QVariant::fromValue(present ? list_.RowAt(index.row()) : nullptr);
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
  // The model never shrinks: the items past the rows keep the rows that left them, hidden, until those come
  // back to the same places, which costs far less than making the items anew. A place never holds another
  // row, so only new places are told.
  void KeepItems(int count) {
    if (count <= count_) return;
    beginInsertRows({}, count_, count - 1);
    count_ = count;
    endInsertRows();
  }

  const List& list_;
  const bool keepsItems_;
  int count_;
};

List::List(Node* parent, std::string name) : Node(parent, std::move(name)) {}

List::~List() {
  model_.reset();
  keptModel_.reset();
  left_.clear();
  while (!rows_.empty()) rows_.pop_back();
}

void List::Resize(int count, const std::function<std::unique_ptr<Node>()>& make) {
  count = std::max(count, 0);
  std::vector<Node*> leaving;
  while (Count() > count) {
    // A place past the rows is free: the one that left it last was taken back when it was next a row's.
    const auto place = rows_.size() - 1;
    leaving.push_back(rows_.back().get());
    if (left_.size() <= place) left_.resize(place + 1);
    left_[place] = std::move(rows_.back());
    rows_.pop_back();
  }
  Detach(leaving);
  for (Node* row : leaving) row->SetActive(false);
  const int kept = Count();
  while (Count() < count) {
    const auto place = rows_.size();
    std::unique_ptr<Node> row = place < left_.size() ? std::move(left_[place]) : nullptr;
    if (row) {
      Adopt(*row);
      row->SetActive(true);
    } else {
      row = make();
    }
    rows_.push_back(std::move(row));
  }
  for (auto row = rows_.begin() + kept; row != rows_.end(); ++row) Activate(**row);
}

void List::Announce() {
  if (model_) model_->FollowRows();
  if (keptModel_) keptModel_->FollowRows();
  if (Assign(announced_, Count())) Q_EMIT countChanged();
}

Node* List::RowAt(int place) const {
  const auto at = static_cast<size_t>(place);
  if (at < rows_.size()) return rows_[at].get();
  return at < left_.size() ? left_[at].get() : nullptr;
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
