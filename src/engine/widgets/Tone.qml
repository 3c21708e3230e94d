import QtQuick

// The colours of a surface: its gradient, its edge or lip, and the text on it.
QtObject {
    id: root

    property color top
    property color bottom
    property color edge
    property color text: "white"

    readonly property Gradient gradient: Gradient {
        GradientStop { position: 0; color: root.top }
        GradientStop { position: 1; color: root.bottom }
    }
}
