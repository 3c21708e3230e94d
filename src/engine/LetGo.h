#pragma once

namespace game::ui {

/// Deletes now what Qt was asked to delete later, and what that deletion lets go in its turn. A list or
/// repeater lets its items go that way, and the items of a repeater inside one of them go only when that item
/// is deleted: Qt's own pass leaves those for the next, and a control that dies in between is seen dying by
/// their bindings. Call it only where none of their code can be running: between frames or at a scene change.
void DeleteLetGoObjects();

}  // namespace game::ui
