VARYING vec3 colour;
VARYING float along;

void MAIN() {
    if (fract(along * dashes) > 0.5)
        discard;
    FRAGCOLOR = vec4(colour, 1.0);
}
