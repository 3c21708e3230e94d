#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"

class QAbstractItemModel;

namespace game::ui {

/// Rows that share one template. Every row is an object with its own state, but only those in sight get
/// items.
class List : public game::ui::Node {
  Q_OBJECT
  Q_MOC_INCLUDE(<QAbstractItemModel>)
  QML_NAMED_ELEMENT(ListControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(QAbstractItemModel* rows READ Model CONSTANT)
  // The rows for a template that makes an item of every row: when rows go, their items stay for the rows that
  // come later. Each keeps the row that left it, hidden, and shows it again when it comes back, so that an
  // item changes only in what the row shows differently.
  Q_PROPERTY(QAbstractItemModel* keptRows READ KeptModel CONSTANT)
  Q_PROPERTY(int count READ Count NOTIFY countChanged)
  Q_PROPERTY(QSizeF contentSize READ ContentSize NOTIFY contentSizeChanged)

 public:
  List(Node* parent, std::string name);
  ~List() override;

  int Count() const { return static_cast<int>(rows_.size()); }

  /// The room that the view asks for its rows, for a template that scrolls them with something else.
  QSizeF ContentSize() const { return contentSize_; }

  void ScrollTo(int index) { Q_EMIT scrollRequested(index); }

 Q_SIGNALS:
  void countChanged();
  void contentSizeChanged();
  void scrollRequested(int index);

 protected:
  /// Keeps the first `count` rows, or as many as there are, and gives each place past them the row that left
  /// it last, or else one that `make` makes with this list as its parent. The list stays scrolled where it
  /// is; the kept rows keep their items, so that showing the same rows again costs nothing. A row that goes
  /// leaves the list, hidden, and is kept for its place: taken back, it has what it had, and a template that
  /// keeps the items of rows that go has kept its item too. So a row's handler may refill its own list. The
  /// templates learn of the change only at Announce, so that the rows can be filled first: a template that
  /// makes the items of new rows at once would otherwise make them empty, and then set every text and picture
  /// again.
  void Resize(int count, const std::function<std::unique_ptr<Node>()>& make);

  Node& RowNode(int index) const { return *rows_.at(static_cast<size_t>(index)); }

  /// Tells the templates of the rows as they stand since the last Resize.
  void Announce();

  void SetContentSize(QSizeF size);

 private:
  class RowModel;

  QAbstractItemModel* Model();
  QAbstractItemModel* KeptModel();

  /// The row at a place: the list's own, or the one that left it; null past both.
  Node* RowAt(int place) const;

  std::vector<std::unique_ptr<Node>> rows_;
  /// By place, past the rows: those that left a place, hidden until it is theirs again.
  std::vector<std::unique_ptr<Node>> left_;
  std::unique_ptr<RowModel> model_;
  std::unique_ptr<RowModel> keptModel_;
  QSizeF contentSize_{0, 0};
  /// The count that the templates were last told of.
  int announced_ = 0;
};

}  // namespace game::ui
