#include "engine/controls/List.h"

#include <QAbstractListModel>

#include "engine/FrameClock.h"

namespace game::ui {

class List::RowModel : public QAbstractListModel {
 public:
  explicit RowModel(const List& list) : list_(list), count_(list.Count()) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

  QVariant data(const QModelIndex& index, int) const override {
    const bool present = index.isValid() && index.row() < list_.Count();
    return QVariant::fromValue(present ? list_.rows_[index.row()].get() : nullptr);
  }

  // Only the difference is inserted or removed: a reset would throw the items away and jump to the top.
  void FollowRows() {
    const int count = list_.Count();
    const int kept = std::min(count, count_);
    if (count < count_) {
      beginRemoveRows({}, count, count_ - 1);
      count_ = count;
      endRemoveRows();
    } else if (count > count_) {
      beginInsertRows({}, count_, count - 1);
      count_ = count;
      endInsertRows();
    }
    if (kept > 0) Q_EMIT dataChanged(index(0), index(kept - 1));
  }

 private:
  const List& list_;
  int count_;
};

List::List(Node* parent, std::string name) : Node(parent, std::move(name)) {}

List::~List() {
  model_.reset();
  while (!rows_.empty()) rows_.pop_back();
}

void List::Replace(std::vector<std::unique_ptr<Node>> rows) {
  std::vector<Node*> leaving;
  for (auto& row : std::exchange(rows_, std::move(rows))) {
    leaving.push_back(row.get());
    FrameClock::Retire(std::move(row));
  }
  Detach(leaving);
  for (Node* row : std::vector(Children())) Activate(*row);
  if (model_) model_->FollowRows();
  Q_EMIT countChanged();
}

void List::SetContentSize(QSizeF size) {
  if (Assign(contentSize_, size)) Q_EMIT contentSizeChanged();
}

QAbstractItemModel* List::Model() {
  if (!model_) model_ = std::make_unique<RowModel>(*this);
  return model_.get();
}

}  // namespace game::ui
