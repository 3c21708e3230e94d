import QtQuick
import Dawnport.Engine

// The frame of a marker's template: its content is laid out around the marker's point, and only while in sight.
Widget {
    id: root

    default property alias content: items.delegate
    readonly property real metre: ui.metre?.value ?? 0
    // Where a name plate begins: on the front corner of the pad.
    readonly property real plateY: 2.5 * metre

    // Qt 6.4's Loader cannot make a bound component.
    Repeater { id: items; model: root.ui.inSight?.value ?? 0 }
}
