/*
 * Answers the writers' questions about the schema and builds the mirror, the single-file copy from
 * which protoc's own classes are generated. Mirror copies the enums and messages of every file
 * into one package, and MirrorMessage then redirects their type references there. The naming
 * helpers are shared, so headers and codec must both change with them.
 */
#include "proto/plugin/Schema.h"

#include <algorithm>
#include <cctype>

namespace game::plugin {
namespace {

constexpr char kMirrorPackage[] = "game.wire.mirror";

void MirrorMessage(google::protobuf::DescriptorProto& message, const std::string& package) {
  message.clear_options();  // The only option there is marks a map's entry type.
  for (auto& field : *message.mutable_field()) {
    // A type name is fully qualified with a leading dot, which position 1 skips: with package
    // `a.b`, `.a.b.Item` becomes `.game.wire.mirror.Item`. This holds only for types of the file's
    // own package.
    if (field.has_type_name()) field.mutable_type_name()->replace(1, package.size(), kMirrorPackage);
  }
  // Map entries are nested messages, and their value types need the same redirection.
  for (auto& nested : *message.mutable_nested_type()) MirrorMessage(nested, package);
}

}  // namespace

std::vector<const Message*> MessagesOf(const File& file) {
  std::vector<const Message*> messages;
  for (int i = 0; i < file.message_type_count(); ++i) messages.push_back(file.message_type(i));
  return messages;
}

std::vector<const Enum*> EnumsOf(const File& file) {
  std::vector<const Enum*> enums;
  for (int i = 0; i < file.enum_type_count(); ++i) enums.push_back(file.enum_type(i));
  return enums;
}

std::vector<const Field*> FieldsOf(const Message& message) {
  std::vector<const Field*> fields;
  for (int i = 0; i < message.field_count(); ++i) fields.push_back(message.field(i));
  // Struct members, copy statements and comparisons all follow this order, however the schema
  // arranges its fields.
  std::ranges::sort(fields, {}, &Field::number);
  return fields;
}

bool HasMaps(const Message& message) { return std::ranges::any_of(FieldsOf(message), &Field::is_map); }

const Message& MapValue(const Field& field) { return *field.message_type()->map_value()->message_type(); }

std::string MemberName(const Field& field) {
  // The JSON name already lacks underscores and has a capital after each, so only the first letter
  // is left to raise.
  std::string name = field.json_name();
  name.front() = static_cast<char>(std::toupper(name.front()));
  return name;
}

std::string HeaderName(const File& file) {
  // Only the last extension is replaced: `x/a.proto` gives `proto/x/a.wire.h`.
  return "proto/" + file.name().substr(0, file.name().rfind('.')) + ".wire.h";
}

google::protobuf::FileDescriptorProto Mirror(const Schema& schema) {
  google::protobuf::FileDescriptorProto mirror;
  mirror.set_name("proto/Mirror.proto");
  mirror.set_syntax("proto3");
  mirror.set_package(kMirrorPackage);
  for (const File* file : schema) {
    // All files share one package here, so a type name may occur only once in the whole schema.
    for (const Enum* type : EnumsOf(*file)) type->CopyTo(mirror.add_enum_type());
    for (const Message* message : MessagesOf(*file)) {
      auto& copy = *mirror.add_message_type();
      message->CopyTo(&copy);
      MirrorMessage(copy, file->package());
    }
  }
  return mirror;
}

}  // namespace game::plugin
