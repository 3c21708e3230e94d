#pragma once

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
  // come later. Each keeps the row that left it, hidden, until one comes to take its place, so that an item
  // changes only in what the new row shows differently.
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
  /// Keeps the first `kept` rows and appends `added`, made with this list as their parent. The list stays
  /// scrolled where it is; the kept rows keep their items, so that showing the same rows again costs nothing.
  /// The rows that go are destroyed between frames, so a row's handler may refill its own list; once a
  /// template keeps the items of rows that go, they leave the list hidden and are destroyed only once a row
  /// has taken their place in a template, or with the list. The templates learn of the change only at
  /// Announce, so that the rows can be filled first: a template that makes the items of new rows at once
  /// would otherwise make them empty, and then set every text and picture again.
  void Resize(int kept, std::vector<std::unique_ptr<Node>> added);

  /// Tells the templates of the rows as they stand since the last Resize.
  void Announce();

  void SetContentSize(QSizeF size);

 private:
  class RowModel;

  QAbstractItemModel* Model();
  QAbstractItemModel* KeptModel();

  /// The row at a place: the list's own, or the one that left it while a template keeps items; null past
  /// both.
  Node* RowAt(int place) const;

  std::vector<std::unique_ptr<Node>> rows_;
  /// By place: the rows that have left a place that no row has taken since, while a template keeps items.
  std::vector<std::unique_ptr<Node>> left_;
  std::unique_ptr<RowModel> model_;
  std::unique_ptr<RowModel> keptModel_;
  QSizeF contentSize_{0, 0};
  /// The count that the templates were last told of.
  int announced_ = 0;
};

}  // namespace game::ui
