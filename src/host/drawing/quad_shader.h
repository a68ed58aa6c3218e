#pragma once

#include <string_view>

namespace host {

/// Draws a `DrawList`. Boxes and glyphs both come down to a signed distance from their edge. Without TEXTURED it draws
/// boxes only, and without PORTRAITS no portraits.
inline constexpr std::string_view kQuadShader = R"glsl(
VARYING vec4 vPlace;  // From the centre; then the half size, or the place in an atlas.
flat VARYING vec4 vShape;  // Kind, radius, growth, border.
flat VARYING vec3 vFade;   // Softness, sweep.
VARYING vec4 vColor;
flat VARYING vec4 vBorderColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aPlace;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec3 aFade;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;
uniform mat4 projection;

void main() {
  gl_Position = projection * vec4(aPosition, 1.0);
  vPlace = aPlace;
  vShape = aShape;
  vFade = aFade;
  vColor = aColor;
  vBorderColor = vec4(aBorderColor.rgb * aBorderColor.a, aBorderColor.a);
}
#endif

#ifdef FRAGMENT
uniform mediump sampler2D glyphs;
uniform mediump sampler2D portraits;
out vec4 result;

void main() {
  vec2 local = vPlace.xy;
  float radius = vShape.y;
  vec4 slopes = vec4(dFdx(local), dFdy(local));
  float pixel = sqrt(dot(slopes, slopes) * 0.5);

  vec2 corner = abs(local) - vPlace.zw + radius;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
#ifdef TEXTURED
  bool isGlyph = vShape.x == 1.0;
  float fromGlyph = (0.5 - texture(glyphs, vPlace.zw).r) * radius - vShape.z;
  outside = isGlyph ? fromGlyph : outside;
  // A tiny glyph must still fade to nothing before its field ends.
  pixel = isGlyph ? min(pixel, radius - 2.0 * vShape.z) : pixel;
#endif

  float cover = clamp((0.5 * pixel - outside) / (pixel + vFade.x), 0.0, 1.0);
  cover = vFade.x > 0.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
  float face = vShape.w > 0.0 ? clamp(0.5 - (outside + vShape.w) / pixel, 0.0, 1.0) : 1.0;
  vec4 paint = clamp(vColor, 0.0, 1.0);
  paint.rgb *= paint.a;
  vec4 color = mix(vBorderColor, paint, face) * cover;
#ifdef PORTRAITS
  vec4 portrait = texture(portraits, vPlace.zw);
  color = vShape.x == 2.0 ? portrait * paint : color;
#endif

  vec2 sweep = vFade.yz;
  float beforeEnd = sweep.x * local.y - sweep.y * local.x;
  float swept = sweep.x > 0.0 ? min(local.x, beforeEnd) : max(local.x, beforeEnd);
  result = color * (sweep == vec2(0.0) ? 1.0 : clamp(0.5 + swept / pixel, 0.0, 1.0));
}
#endif
)glsl";

}  // namespace host
