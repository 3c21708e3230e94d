#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "core/DataStore.h"
#include "core/Table.h"
#include "support/core/LogCapture.h"
#include "support/core/Wiretap.h"

namespace game::test {

/// An owner that can be closed like a window. Each number makes a class of its own.
template <int>
struct Window : Owner {
  bool IsListening() const override { return open; }
  bool open = true;
};

/// A connected client with three tables, and a record of which handlers were called.
class CoreTest : public testing::Test {
 protected:
  struct Bank : Table<Bank, wire::Bank> {
    bool seen = false;
  };
  struct Mail : Table<Mail, wire::Mail> {};
  struct Market : Table<Market, wire::Market> {};

  CoreTest() {
    DBTables::Enrol<Market>();
    DBTables::Enrol<Mail>();
    DBTables::Enrol<Bank>();
  }

  /// A handler that notes its call under `name`.
  Action<> Note(const Owner& owner, std::string name) {
    return {&owner, [this, name = std::move(name)] { calls_.push_back(name); }};
  }
  ReplyHandler NoteReply(const Owner& owner, std::string name) {
    return {&owner, [this, name = std::move(name)](const Msg&) { calls_.push_back(name); }};
  }

  /// Has the message arrive, and gives the calls that it caused.
  std::vector<std::string> CallsOn(const Msg& msg) {
    calls_.clear();
    tap.Reply(msg);
    return calls_;
  }

  LogCapture log;
  Wiretap tap;
  Window<1> first;
  Window<2> second;
  Window<3> third;

 private:
  std::vector<std::string> calls_;
};

}  // namespace game::test
