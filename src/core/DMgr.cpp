/*
 * Keeps one table's data-event listeners in a HandlerTable and calls them by event.
 */
#include "core/DMgr.h"

#include "core/HandlerTable.h"

namespace game {

DataEvents::DataEvents() : Events(std::make_unique<HandlerTable<DCmd>>()) {}

// Defaulted here because the unique_ptr needs the complete HandlerTable type to delete it.
DataEvents::~DataEvents() = default;

void DataEvents::AddListener(DCmd cmd, const Action<>& handler) {
  if (handler && !handler.GetOwner()) throw Failure("a data-event handler needs an owner");
  Events->Add(cmd, handler);
}

void DataEvents::EventInvoke(DCmd cmd) {
  Events->Invoke(cmd, [](const std::string& /*skippedClass*/) {});
}

}  // namespace game
