#pragma once

#include <QUrl>

#include <optional>
#include <string_view>

class QQmlEngine;

/// The QML files that lay views out. They share one flat name space, as the views' classes do.
namespace game::ui::Templates {

/// Adds a resource folder, such as ":/Dawnport/Screens", or a folder on disk to those searched.
void AddFolder(const QString& folder);

/// None when there is no template of that name.
std::optional<QUrl> Find(std::string_view name);

/// Tells that `engine` has made a template into items.
void Made(QQmlEngine& engine);

/// Collects the script heap's garbage if a template has been made since the last time. Making one leaves much
/// of it, and a collection that the script engine starts of itself falls into whatever it is doing then, such
/// as opening the next window. For a moment in which nobody waits for the screen.
void CollectGarbageOfMaking();

}  // namespace game::ui::Templates
