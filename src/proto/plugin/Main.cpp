// The protoc plugin that turns the wire schema into plain structs. protoc's own classes are final and have
// lower-case accessors, so the game's records cannot be built on them; they stay behind the codec.

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/cpp/generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>

#include "proto/plugin/Writers.h"

namespace game::plugin {
namespace {

namespace compiler = google::protobuf::compiler;

void Save(compiler::GeneratorContext& context, const std::string& path, const std::string& text) {
  const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> file(context.Open(path));
  google::protobuf::io::CodedOutputStream(file.get()).WriteString(text);
}

class RecordGenerator final : public compiler::CodeGenerator {
 public:
  bool Generate(const File* file, const std::string& /*parameter*/, compiler::GeneratorContext* context,
                std::string* /*error*/) const override {
    Save(*context, HeaderName(*file), WriteStructs(*file));
    return true;
  }

  bool GenerateAll(const Schema& schema, const std::string& parameter, compiler::GeneratorContext* context,
                   std::string* error) const override {
    if (!CodeGenerator::GenerateAll(schema, parameter, context, error)) return false;
    Save(*context, "proto/TableOf.wire.h", WriteTableOf(schema));
    Save(*context, "proto/Codec.wire.cpp", WriteCodec(schema));

    google::protobuf::DescriptorPool pool;
    const File* mirror = pool.BuildFile(Mirror(schema));
    if (!mirror) {
      *error = "the schema's files cannot be joined into one";
      return false;
    }
    return compiler::cpp::CppGenerator().Generate(mirror, parameter, context, error);
  }
};

}  // namespace
}  // namespace game::plugin

int main(int argc, char** argv) {
  const game::plugin::RecordGenerator generator;
  return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
