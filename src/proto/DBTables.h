#pragma once

#include "proto/DBTables.wire.h"
#include "proto/TableCmd.h"

namespace game::wire {

/// The message's container, made when it has none yet.
inline DBTables& TablesOf(Msg& msg) { return msg.DBTables ? *msg.DBTables : msg.DBTables.emplace(); }

/// Adds a record, under its Id, to those that the message carries.
template <class Record>
void Put(Msg& msg, Record record) {
  TableOf<Record>::Records(TablesOf(msg)).Add(std::move(record));
}

/// Adds an id to those that the message deletes from Record's table.
template <class Record>
void PutDeletion(Msg& msg, std::int32_t id) {
  TableOf<Record>::Ids(TablesOf(msg)).push_back(id);
}

}  // namespace game::wire
