/*
 * Finds templates by name in a list of folders, and remembers the engine that last made one until
 * its garbage is collected.
 */
#include "engine/Templates.h"

#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include <utility>

namespace game::ui::Templates {
namespace {

QStringList folders;

/// The engine that has made a template since its garbage was last collected here.
QPointer<QQmlEngine> madeIn;

}  // namespace

void AddFolder(const QString& folder) {
  if (!folders.contains(folder)) folders.append(folder);
}

std::optional<QUrl> Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::nullopt;
  // Folders are tried in the order they were added, and the first that holds the file wins.
  for (const QString& folder : std::as_const(folders)) {
    const QString file = folder + '/' + QString::fromUtf8(name) + ".qml";
    if (QFile::exists(file)) return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
  }
  return std::nullopt;
}

void Made(QQmlEngine& engine) { madeIn = &engine; }

void CollectGarbageOfMaking() {
  // Reading the mark clears it, so a second call does nothing until Made is called again.
  if (QQmlEngine* engine = std::exchange(madeIn, nullptr)) engine->collectGarbage();
}

}  // namespace game::ui::Templates
