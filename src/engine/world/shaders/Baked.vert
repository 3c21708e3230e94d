VARYING vec3 colour;

void MAIN() {
    colour = COLOR.rgb;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
