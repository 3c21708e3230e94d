/*
 * Demangles a type's name once, strips its scope and keeps the result in a table shared by all
 * threads under a lock.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace game {
namespace {

std::string Unqualified(const char* mangled) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : mangled;
  // Looks backwards from the first '<', so scopes inside template arguments do not count:
  // "game::Ref<game::City>" gives "Ref<game::City>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

const std::string& TypeName(std::type_index type) {
  static std::mutex mutex;
  // Never destroyed, and the map does not move its entries when it grows, so the references handed
  // out stay valid.
  static auto* names = new std::unordered_map<std::type_index, std::string>;
  const std::scoped_lock lock(mutex);
  auto [entry, added] = names->try_emplace(type);
  if (added) entry->second = Unqualified(type.name());
  return entry->second;
}

}  // namespace game
