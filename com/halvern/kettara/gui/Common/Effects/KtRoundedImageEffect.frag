#version 440
// A picture's texture drawn over the effect's rectangle with rounded corners: the picture placed as
// an Image of that size places it (textureScale: the rectangle's size over the picture's painted size,
// centred), nothing outside the picture, and the corners cut with one pixel of smoothing.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    vec2 textureScale;
    float cornerRadius;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 t = 0.5 + (qt_TexCoord0 - 0.5) * textureScale;
    vec2 within = step(vec2(0.0), t) * step(t, vec2(1.0));
    vec2 p = qt_TexCoord0 * size;
    vec2 q = abs(p - 0.5 * size) - (0.5 * size - vec2(cornerRadius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - cornerRadius;
    float a = clamp(0.5 - d, 0.0, 1.0) * within.x * within.y;
    fragColor = texture(source, t) * (a * qt_Opacity);
}
