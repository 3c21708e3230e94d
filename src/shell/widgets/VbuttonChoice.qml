import Dawnport.Engine

Check {
    mark: ui.Choice
    caption: ui.text1
}
