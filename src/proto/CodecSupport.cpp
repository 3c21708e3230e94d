/*
 * Holds the parts of the codec that do not depend on a struct's type: text checks, parsing,
 * unknown fields, JSON conversion and repeated map keys. Binary parsing works on the protoc
 * classes, while JSON goes through a resolver over a descriptor pool built at run time from
 * kSchemaDescriptors. A message that does not parse or convert ends in a thrown Failure.
 */
#include "proto/CodecSupport.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/type_resolver.h>
#include <google/protobuf/util/type_resolver_util.h>

#include <numeric>
#include <unordered_map>

#include "base/Checked.h"

namespace game::wire {
namespace {

namespace pb = google::protobuf;

/// The schema as it is declared, which protobuf's JSON functions go by.
class JsonSchema {
 public:
  static pb::util::TypeResolver* Resolver() {
    // Built once, on first use, even when several threads arrive together. If the constructor
    // throws, the next call tries again.
    static const JsonSchema schema;
    return schema.resolver_.get();
  }

  static std::string TypeUrl(const char* typeName) { return std::string(kUrlPrefix) + '/' + typeName; }

 private:
  // The resolver and the type URLs must share this prefix, or no type would be found.
  static constexpr char kUrlPrefix[] = "type.googleapis.com";

  JsonSchema() {
    pb::FileDescriptorSet files;
    ParseOrThrow(kSchemaDescriptors, files);
    // A file can only be built once its imports are in the pool, so the set has to list imports
    // first.
    for (const pb::FileDescriptorProto& file : files.file()) pool_.BuildFile(file);
    resolver_.reset(pb::util::NewTypeResolverForDescriptorPool(kUrlPrefix, &pool_));
  }

  // Declared before resolver_, which points to it, so that it is destroyed after it.
  pb::DescriptorPool pool_;
  std::unique_ptr<pb::util::TypeResolver> resolver_;
};

}  // namespace

const std::string& TextCheck::Check(const std::string& text) {
  // Once one text has failed, the flag stays false and later texts are not examined.
  allValid_ = allValid_ && pb::internal::IsStructurallyValidUTF8(text);
  return text;
}

std::string UnknownFieldsOf(const pb::Message& message) {
  std::string bytes;
  const pb::UnknownFieldSet& fields = message.GetReflection()->GetUnknownFields(message);
  if (!fields.empty()) fields.SerializeToString(&bytes);
  return bytes;
}

void SetUnknownFields(pb::Message& message, const std::string& bytes) {
  if (!bytes.empty()) message.GetReflection()->MutableUnknownFields(&message)->ParseFromString(bytes);
}

void ParseOrThrow(std::string_view bytes, pb::Message& message) {
  // Keeps libprotobuf from logging the parse error, which the Failure reports instead.
  const pb::LogSilencer quiet;
  if (!message.ParseFromArray(bytes.data(), ToInt(static_cast<double>(bytes.size())))) {
    throw Failure("the bytes are not a valid " + message.GetDescriptor()->name());
  }
}

std::string BytesToJson(const std::string& bytes, const char* typeName) {
  std::string json;
  const auto status =
      pb::util::BinaryToJsonString(JsonSchema::Resolver(), JsonSchema::TypeUrl(typeName), bytes, &json);
  if (!status.ok()) throw Failure(status.ToString());
  return json;
}

std::string JsonToBytes(std::string_view json, const char* typeName) {
  std::string bytes;
  const auto status = pb::util::JsonToBinaryString(JsonSchema::Resolver(), JsonSchema::TypeUrl(typeName),
                                                   std::string(json), &bytes);
  if (!status.ok()) throw Failure(status.ToString());
  return bytes;
}

std::string NameOrNumber(const pb::EnumDescriptor& type, int value) {
  const pb::EnumValueDescriptor* named = type.FindValueByNumber(value);
  return named ? named->name() : std::to_string(value);
}

std::vector<int> SurvivingEntries(std::span<const std::int32_t> keys) {
  std::vector<int> positions;
  // Ascending keys, the usual case, cannot repeat.
  if (std::ranges::adjacent_find(keys, std::greater_equal()) == keys.end()) {
    positions.resize(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
  }
  std::unordered_map<std::int32_t, std::size_t> placeOfKey(keys.size());
  for (int position = 0; const std::int32_t key : keys) {
    // Keys 7, 3, 7 show the effect: the first 7 takes slot 0 and 3 takes slot 1, then the second 7
    // finds slot 0 again and overwrites its position. The result is 2, 1.
    const auto [place, isNew] = placeOfKey.try_emplace(key, positions.size());
    if (isNew) positions.emplace_back();
    positions[place->second] = position++;
  }
  return positions;
}

}  // namespace game::wire
