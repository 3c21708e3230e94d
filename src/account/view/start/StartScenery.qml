import QtQuick
import Dawnport.Engine

// The sky with the game's name, and the island in the sea.
Item {
    id: root

    // A tall screen gets more sky and more sea.
    readonly property real spare: height - Theme.canvasHeight
    readonly property real horizon: 390 + 0.4 * spare
    readonly property real islandBottom: island.y + island.height

    // Three puffs on a flat base; 140 by 66 at scale 1. Pills, which are drawn at the pixels of their own
    // scale, so that a large cloud keeps a sharp edge.
    component Cloud: Item {
        transformOrigin: Item.TopLeft

        Pill { y: 30; width: 140; height: 36; color: Theme.cloud }
        Pill { x: 20; y: 14; width: 44; height: 44; color: Theme.cloud }
        Pill { x: 52; width: 60; height: 60; color: Theme.cloud }
    }

    Rectangle {
        width: parent.width
        height: root.horizon
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sky.top }
            GradientStop { position: 0.7; color: Theme.sky.bottom }
            GradientStop { position: 1; color: Theme.sky.edge }
        }
    }
    Cloud { x: 60; y: 52 }
    Cloud { x: 905; y: 56 + 0.1 * root.spare; scale: 1.2 }
    Cloud { x: -70; y: root.horizon - 142; scale: 2 }
    Cloud { x: 874; y: root.horizon - 122; scale: 1.8 }

    Rectangle {
        y: root.horizon
        width: parent.width
        height: parent.height - y
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sky.edge }
            GradientStop { position: 0.04; color: Theme.sky.bottom }
            GradientStop { position: 0.24; color: Theme.sea }
            GradientStop { position: 1; color: Theme.deepSea }
        }
    }

    Picture { path: "Images/start/title"; y: 50 + 0.2 * root.spare; width: parent.width; height: 320 }
    Picture { id: island; path: "Images/start/island"; y: root.horizon + 0.1 * root.spare; width: parent.width; height: 760 }
}
