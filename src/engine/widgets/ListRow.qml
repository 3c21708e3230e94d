import QtQuick
import Dawnport.Engine

// The root of a row's template. The list hands it its control. A list view that pools the items of rows that
// went or scrolled away, for the rows that come later, holds them without a control meanwhile, for those rows
// may die.
Widget {
    required property Control row
    required property int index
    property bool pooled: false

    control: pooled ? null : row
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false
    width: ListView.view?.orientation === ListView.Vertical ? ListView.view.width : implicitWidth
}
