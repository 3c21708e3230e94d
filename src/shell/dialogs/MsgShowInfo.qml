import QtQuick
import Dawnport.Engine

Widget {
    id: root

    // The items stand on this line, clear of the bottom bar.
    Layer { control: root.ui.items; x: Theme.margin; y: root.height - Theme.bottomBarHeight; reusesItems: true }
}
