#include "engine/Templates.h"

#include <QFile>
#include <QStringList>

namespace game::ui::Templates {
namespace {

QStringList folders;

}  // namespace

void AddFolder(const QString& folder) {
  if (!folders.contains(folder)) folders.append(folder);
}

std::optional<QUrl> Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::nullopt;
  for (const QString& folder : std::as_const(folders)) {
    const QString file = folder + '/' + QString::fromUtf8(name) + ".qml";
    if (QFile::exists(file)) return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
  }
  return std::nullopt;
}

}  // namespace game::ui::Templates
