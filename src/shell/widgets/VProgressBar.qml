Gauge {
    fill: ui.image_value
    caption: ui.text_value
}
