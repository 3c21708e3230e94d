#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <concepts>

namespace game::test {

/// Delivers Qt's events until `done()` holds. The limit only turns a hang into a failure.
template <std::predicate Condition>
[[nodiscard]] bool DeliverEventsUntil(Condition done) {
  constexpr std::chrono::seconds kLimit{60};
  QTimer limit;
  limit.setSingleShot(true);
  limit.start(kLimit);
  while (!done() && limit.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return done();
}

}  // namespace game::test
