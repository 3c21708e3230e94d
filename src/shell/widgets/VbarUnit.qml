Gauge {
    fill: ui._value_img
    caption: ui._value_text
}
