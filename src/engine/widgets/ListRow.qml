import QtQuick
import Dawnport.Engine

// The root of a row's template. The list hands it its control.
Widget {
    required property Control row
    required property int index

    control: row
    width: ListView.view?.orientation === ListView.Vertical ? ListView.view.width : implicitWidth
}
