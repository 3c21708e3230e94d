#pragma once

#include <QUrl>

#include <optional>
#include <string_view>

/// The QML files that lay views out. They share one flat name space, as the views' classes do.
namespace game::ui::Templates {

/// Adds a resource folder, such as ":/Dawnport/Screens", or a folder on disk to those searched.
void AddFolder(const QString& folder);

/// None when there is no template of that name.
std::optional<QUrl> Find(std::string_view name);

}  // namespace game::ui::Templates
