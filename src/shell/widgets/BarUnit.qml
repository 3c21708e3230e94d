Gauge {
    fill: ui._value
    caption: ui._value_text
}
