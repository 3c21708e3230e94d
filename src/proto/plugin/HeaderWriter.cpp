/*
 * Writes the headers: one with structs and enums for each schema file, and one that describes the
 * tables. WriteStructs puts enums first and then lets AddStruct order the structs so that each
 * follows those it holds. WriteTableOf goes through the map fields of the whole schema and numbers
 * them as it finds them. Both pass their body to Header, which adds the banner, the include guard
 * and the namespace. What is declared here is defined by the text from CodecWriter.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "proto/plugin/Writers.h"

namespace game::plugin {
namespace {

using fmt::format;

// Type names are qualified throughout, because several fields are named like their type.
std::string ValueType(const Field& field) {
  switch (field.cpp_type()) {
    case Field::CPPTYPE_BOOL:
    case Field::CPPTYPE_FLOAT:
    case Field::CPPTYPE_DOUBLE:
      return field.cpp_type_name();
    case Field::CPPTYPE_STRING:
      return "std::string";
    case Field::CPPTYPE_ENUM:
      return "wire::" + field.enum_type()->name();
    case Field::CPPTYPE_MESSAGE:
      return "wire::" + field.message_type()->name();
    default:
      // The integers remain, whose protobuf names fit the standard ones: `int32` gives
      // `std::int32_t`, `uint64` gives `std::uint64_t`.
      return format("std::{}_t", field.cpp_type_name());
  }
}

std::string MemberType(const Field& field) {
  // A map field also counts as repeated, so it must be recognised first or it would become a
  // vector of entries.
  if (field.is_map()) return format("RecordMap<wire::{}>", MapValue(field).name());
  if (field.is_repeated()) return format("std::vector<{}>", ValueType(field));
  if (!field.message_type()) return ValueType(field);
  // std::optional needs the complete type, but WriteStructs only forward-declares an imported
  // container; hence the different wrapper. The codec uses both alike, through a test, `*` and
  // `emplace`.
  return format("{}<{}>", HasMaps(*field.message_type()) ? "Boxed" : "std::optional", ValueType(field));
}

/// `DB` is spelled Db in code.
std::string EnumeratorName(std::string name) {
  // Only a name without any lower-case letter is changed, from its second character on: `LOAD`
  // gives Load, while `LoadAll` stays as it is.
  if (std::ranges::none_of(name, [](char c) { return std::islower(c); })) {
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(std::tolower(name[i]));
  }
  return name;
}

std::string EnumClass(const Enum& type) {
  std::string text = format("\nenum class {} : std::int32_t {{\n", type.name());
  for (int i = 0; i < type.value_count(); ++i) {
    text += format("  {} = {},\n", EnumeratorName(type.value(i)->name()), type.value(i)->number());
  }
  return text + format("}};\nstd::string ToString({} value);\n", type.name());
}

// The container's special members are compiled once, in the codec: each touches 88 lists.
constexpr char kSpecialMembers[] = R"(  {0}();
  {0}(const {0}&);
  {0}({0}&&) noexcept;
  {0}& operator=(const {0}&);
  {0}& operator=({0}&&) noexcept;
  ~{0}();

)";

constexpr char kStructEnd[] = R"(  std::string UnknownFields;
}};
bool operator==(const {0}& a, const {0}& b);
std::string Encode(const {0}& message);
std::string ToJson(const {0}& message);
void Decode(std::string_view bytes, {0}& message);
void FromJson(std::string_view json, {0}& message);
)";

std::string Struct(const Message& message) {
  std::string text = format("\nstruct {} {{\n", message.name());
  if (HasMaps(message)) text += format(kSpecialMembers, message.name());
  for (const Field* field : FieldsOf(message)) {
    // The empty braces start numbers at zero and enums at value 0, so a fresh struct has no
    // indeterminate members.
    text += format("  {} {}{{}};\n", MemberType(*field), MemberName(*field));
  }
  return text + format(kStructEnd, message.name());
}

/// Adds the struct of `message` after those of the same file that it holds.
void AddStruct(const Message& message, std::set<const Message*>& written, std::string& text) {
  // Marked before its fields are visited, so a message that several others hold is written once
  // and one that holds itself ends the recursion. If A holds B, the text gets B, then A, and the
  // later visit to B returns here.
  if (!written.insert(&message).second) return;
  for (const Field* field : FieldsOf(message)) {
    const Message* held = field->is_map() ? &MapValue(*field) : field->message_type();
    // Types of other files come from the includes or forward declarations that WriteStructs adds.
    if (held && held->file() == message.file()) AddStruct(*held, written, text);
  }
  text += Struct(message);
}

constexpr char kBoxedDeclaration[] = R"(
struct {0};
{0}* Clone(const {0}& message);
void Destroy({0}* message) noexcept;
)";

// kBase ties a table to its commands: TableCmd adds the TableOp to it, so Cmd must have an
// enumerator named after the record plus `Add`, with the other five numbered directly after it.
constexpr char kTableOf[] = R"(
template <>
struct TableOf<{0}> {{
  static constexpr Cmd kBase = Cmd::{0}Add;
  static constexpr int kOrder = {1};
  static std::vector<std::int32_t>& Ids({2}& tables);
  static const std::vector<std::int32_t>& Ids(const {2}& tables);
  static RecordMap<{0}>& Records({2}& tables);
  static const RecordMap<{0}>& Records(const {2}& tables);
}};
)";

std::string Header(const std::string& includes, const std::string& body) {
  return format("{}#pragma once\n\n{}\nnamespace game::wire {{\n{}\n}}  // namespace game::wire\n", kBanner,
                includes, body);
}

}  // namespace

std::string WriteStructs(const File& file) {
  std::string includes = "#include \"proto/Fields.h\"\n";
  std::string body;
  for (int i = 0; i < file.dependency_count(); ++i) {
    // Only the first message is examined, so an imported file must have one, and a container must
    // stand first in its file to be recognised.
    const File& imported = *file.dependency(i);
    // The container is only declared, so that files which merely pass a Msg on need not compile it.
    if (const Message& first = *imported.message_type(0); HasMaps(first)) {
      body += format(kBoxedDeclaration, first.name());
    } else {
      includes += format("#include \"{}\"\n", HeaderName(imported));
    }
  }
  // Enums go before the structs, whose members need them declared.
  for (const Enum* type : EnumsOf(file)) body += EnumClass(*type);
  std::set<const Message*> written;
  for (const Message* message : MessagesOf(file)) AddStruct(*message, written, body);
  return Header(includes, body);
}

std::string WriteTableOf(const Schema& schema) {
  std::string body;
  std::string records;
  int order = 0;
  for (const File* file : schema) {
    for (const Message* message : MessagesOf(*file)) {
      // Tables are numbered in order of declaration here, not by field number as in FieldsOf.
      // Moving a map field in the schema therefore changes kOrder and the AllTables list.
      for (int i = 0; i < message->field_count(); ++i) {
        if (!message->field(i)->is_map()) continue;
        const std::string& record = MapValue(*message->field(i)).name();
        // Read before the increment in the next statement: the first record gets no comma, and
        // records A and B give `A, B` with orders 0 and 1.
        records += (order == 0 ? "" : ", ") + record;
        body += format(kTableOf, record, order++, message->name());
      }
    }
  }
  body += format("\nusing AllTables = TableList<{}>;\n", records);
  // The last file is included because imports come before their importers; the schema must not be
  // empty.
  return Header(format("#include \"{}\"\n", HeaderName(*schema.back())), body);
}

}  // namespace game::plugin
