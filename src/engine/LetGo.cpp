/*
 * Runs Qt's deferred deletions pass after pass until one deletes nothing, counting them with an
 * event filter on the application.
 */
#include "engine/LetGo.h"

#include <QCoreApplication>
#include <QEvent>

namespace game::ui {
namespace {

/// Counts the deferred deletions that Qt delivers, which it does not tell.
class DeletionCounter : public QObject {
 public:
  DeletionCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~DeletionCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::DeferredDelete) ++count;
    return false;
  }

  int count = 0;
};

}  // namespace

void DeleteLetGoObjects() {
  if (!QCoreApplication::instance()) return;
  DeletionCounter deleted;
  // If the passes delete 3, 2 and 0 objects, the count reads 3, 5, 5 and the loop ends; -1 forces
  // the first pass.
  for (int before = -1; deleted.count != before;) {
    before = deleted.count;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace game::ui
