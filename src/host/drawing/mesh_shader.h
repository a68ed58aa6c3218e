#pragma once

#include <string_view>

namespace host {

/// Draws models. One of LIT, TILED, UNLIT, WATER and CASTER is defined, and perhaps JOINTED and SHADOWED. Two more
/// leave out work that cannot change a pixel: BEYOND_SHADOW_MAP, with SHADOWED, for draws that lie wholly outside the
/// square that the shadow map covers, and CLEAR_OF_FOG for draws wholly nearer than the fog or that take none of it.
/// The light is worked out at the vertices, in the sun and out of it; a pixel only chooses between the two.
inline constexpr std::string_view kMeshShader = R"glsl(
layout(std140) uniform ViewBlock {
  mat4 viewProjection;
  mat4 sunProjection;
  vec3 towardsSun;  float time;
  vec3 sunlight;    float fogStart;
  vec3 skyLight;    float fogRate;
  vec3 groundLight; float shadowOffset;
  vec3 fogColor;    float lampRange;
  vec4 lampPosition;
  vec4 lampLight;
};

#ifndef CASTER
VARYING vec4 vSunny;
#endif
#if !defined(CASTER) && !defined(CLEAR_OF_FOG)
VARYING vec2 vFog;  // How deep into the fog, and the share of it that the material takes.
#endif
#ifdef SHADOWED
VARYING vec3 vShaded;
VARYING vec3 vShadowPlace;
#endif
#if defined(TILED) || defined(WATER)
VARYING vec3 vPattern;  // The place on the surface, and the contrast of the tiles or the amount of foam.
#endif

// Like a cosine with a period of 1, but cheap.
vec4 swing(vec4 phase) {
  vec4 t = abs(fract(phase) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTraits;  // Glow, foam, sway, bone.
layout(location = 5) in mat3x4 iToWorld;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iSurface;  // The scale of u and v, tiles, fog.

#ifdef JOINTED
uniform mat3x4 bones[MAX_BONES];
#endif

void main() {
#ifdef JOINTED
  mat3x4 toWorld = bones[int(aTraits.w * 255.0 + 0.5)];
#else
  mat3x4 toWorld = iToWorld;
#endif
  vec3 position = aPosition;
  vec3 normal = aNormal;
#ifdef WATER
  vec4 heave = swing(aUv.x * vec4(0.083, 0.19, 0.061, 0.14) + aUv.y * vec4(0.03, -0.06, 0.05, 0.04) +
                     time * vec4(0.42, -0.61, -0.33, 0.52));
  position.yz += aTraits.z * (0.62 * heave.xz + 0.38 * heave.yw);
  normal.x += 0.3 * aTraits.z * heave.w;
#endif
  vec3 world = vec4(position, 1.0) * toWorld;

#ifdef CASTER
  gl_Position = sunProjection * vec4(world, 1.0);
#else
  gl_Position = viewProjection * vec4(world, 1.0);
#ifndef CLEAR_OF_FOG
  vFog = vec2((gl_Position.w - fogStart) * fogRate, iSurface.w);
#endif
  vSunny = aColor * iColor;
#ifdef WATER
  // Translucent water thins out near the camera, which can then see whoever shelters under it.
  if (iColor.a < 1.0) vSunny.a *= clamp(gl_Position.w * 0.16 - 0.5, 0.5, 1.0);
#endif

#ifndef UNLIT
  vec3 squaredScale = (toWorld[0] * toWorld[0] + toWorld[1] * toWorld[1] + toWorld[2] * toWorld[2]).xyz;
  normal = normalize(vec4(normal / squaredScale, 0.0) * toWorld);
  vec3 toLamp = lampPosition.xyz - world;
  float lampDistance = length(toLamp) + 0.001;
  float lamp = max(dot(normal, toLamp) / lampDistance, 0.0) * max(1.0 - lampDistance / lampRange, 0.0);
  // The second term sets apart two walls that both face away from the sun.
  vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + 0.05 * abs(normal.z) + lamp * lampLight.rgb;
  vec3 sun = sunlight * clamp(dot(normal, towardsSun) * 1.15, 0.0, 1.0);
#ifdef SHADOWED
  vShaded = vSunny.rgb * mix(ambient, vec3(1.0), aTraits.x);
  vShadowPlace = (sunProjection * vec4(world + (normal + towardsSun) * shadowOffset, 1.0)).xyz;
#endif
  vSunny.rgb *= mix(ambient + sun, vec3(1.0), aTraits.x);
#endif

#if defined(TILED)
  vPattern = vec3(aUv * iSurface.xy, iSurface.z);
#elif defined(WATER)
  vPattern = vec3(aUv * iSurface.xy, aTraits.y);
#endif
#endif
}
#endif

#if defined(FRAGMENT) && defined(CASTER)
void main() {}
#elif defined(FRAGMENT)
uniform mediump sampler2DShadow shadowMap;
out vec4 result;

void main() {
  vec4 color = vSunny;
#ifdef SHADOWED
  float nearEdge = clamp(max(abs(vShadowPlace.x), abs(vShadowPlace.y)) * 8.0 - 7.0, 0.0, 1.0);
#ifdef BEYOND_SHADOW_MAP
  // Out here nearEdge is 1, and the lookup could not lower it. The mix is still made with it, so that the colour
  // rounds exactly as it does where the lookup is made.
  float sunny = nearEdge;
#else
  float sunny = max(texture(shadowMap, vShadowPlace * 0.5 + 0.5), nearEdge);
#endif
  color.rgb = mix(vShaded, color.rgb, sunny);
#endif

#if defined(TILED)
  // The distance to the nearest seam, in pixels: tiles smaller than a pixel melt into their average.
  vec2 side = (abs(fract(vPattern.xy * 0.5 + 0.25) - 0.5) * 4.0 - 1.0) / (fwidth(vPattern.xy) * 1.5 + 0.0001);
  side = clamp(side, -1.0, 1.0);
  color.rgb *= 1.0 + vPattern.z * side.x * side.y;
#elif defined(WATER)
  vec4 warp = swing(vPattern.yxyx * vec4(0.21, 0.17, 0.43, 0.37) + time * vec4(0.11, -0.09, -0.17, 0.13));
  vec4 bands = swing(vPattern.xyxy * vec4(0.23, 0.29, 0.59, 0.53) + 0.2 * warp + time * vec4(0.05, -0.3, -0.08, -0.45));
  float ripple = dot(bands, vec4(0.3, 0.36, 0.16, 0.18));
  float blur = fwidth(vPattern.x + vPattern.y) * 0.6 + 0.01;
  float glint = clamp(0.5 + (0.07 - abs(ripple - 0.25)) / blur, 0.0, 1.0) * max(1.0 - blur * 2.5, 0.0);
  float foam = clamp(0.5 + (vPattern.z * 2.0 - 1.0 + ripple * 0.7) / blur, 0.0, 1.0) * min(vPattern.z * 8.0, 1.0);
  color.rgb *= 1.0 + 0.06 * ripple * max(1.0 - blur, 0.0);
  float froth = clamp(0.5 + (vPattern.z * 2.0 - 1.4 + dot(bands, vec4(0.1, 0.1, 0.22, -0.22))) / blur, 0.0, 1.0);
  vec3 whiteWater = mix(vec3(0.78, 0.95, 1.0), vec3(1.0), froth);
  color = mix(color, vec4(whiteWater, min(color.a * 1.45, 1.0)), max(foam, 0.24 * glint));
#endif

#ifndef CLEAR_OF_FOG
  // Where vFog.x or vFog.y is 0 all over, this adds 0 * (fogColor - color.rgb) and leaves the colour as it is.
  float fog = clamp(vFog.x, 0.0, 1.0);
  color.rgb = mix(color.rgb, fogColor, fog * (2.0 - fog) * vFog.y);
#endif
  result = vec4(color.rgb * color.a, color.a);
}
#endif
)glsl";

}  // namespace host
