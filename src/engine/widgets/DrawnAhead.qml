import QtQuick
import QtQuick.Shapes
import Dawnport.Engine

// Specks drawn as a chart is, which the city never draws: a path filled with a colour that fades, as a chart's
// area is, and one filled with a plain translucent colour. The graphics driver makes its code for a way of
// drawing the first time it draws in it; drawn once while the city is still, the specks spare the first window
// that shows a chart that wait.
Shape {
    width: 1
    height: 1

    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            y2: 1
            GradientStop { position: 0; color: Qt.alpha(Theme.blue.top, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(Theme.blue.top, 0.05) }
        }
        PathPolyline { path: [Qt.point(0, 0), Qt.point(1, 0), Qt.point(1, 1)] }
    }
    ShapePath {
        fillColor: Theme.backdrop
        strokeColor: "transparent"
        PathPolyline { path: [Qt.point(0, 0), Qt.point(1, 1), Qt.point(0, 1)] }
    }
}
