/*
 * Supplies the starting hex colours for palettes, as a fresh vector built from a constant table at
 * each call, so a caller may edit its copy without touching anyone else's. The position of an
 * entry matters as much as its text, because chosen colours are kept as indices. A new colour
 * therefore belongs at the end, where it shifts nothing.
 */
#include "art/palette/default_palette.h"

namespace art {

// The groups have fixed starts: the neutrals take 0 to 16, the toy plastics 17 to 26, the hue grid
// 27 to 218 and the last row 219 to 226. Within the grid, hue h of shade s, both counted from 0,
// stands at 27 + 24 * s + h. So "#F08922", hue 2 of shade 4, is 27 + 96 + 2 = 125. Three entries
// of the last row are in lower case, so a comparison by text must first bring both sides to one
// case, as NormalizeHex does.
std::vector<std::string> DefaultPalette() {
  // clang-format off
  static constexpr const char* kColors[] = {
      // Neutrals.
      "#F2F3F3", "#A1A5A2", "#F9E999", "#FFFFFF", "#E1E3EB", "#CED1DB", "#BCBFCB", "#AAADBB",
      "#989CAB", "#878C9C", "#777C8C", "#676C7C", "#585D6C", "#4A4E5C", "#3C3F4D", "#2E313D",
      "#21242D",
      // Toy plastic.
      "#F2424F", "#FF9A1F", "#FFD23D", "#3FC23C", "#1FA8F2", "#9A55F5", "#FF6AC1", "#45C4FF",
      "#B36BFF", "#FFC933",
      // 24 hues in each of eight shades, from pale to dark, then dusty.
      "#FFE0E0", "#FFE8E0", "#FFF0E0", "#FFF7E0", "#FFFFE0", "#F7FFE0", "#F0FFE0", "#E8FFE0",
      "#E0FFE0", "#E0FFE8", "#E0FFF0", "#E0FFF7", "#E0FFFF", "#E0F7FF", "#E0F0FF", "#E0E8FF",
      "#E0E0FF", "#E8E0FF", "#F0E0FF", "#F7E0FF", "#FFE0FF", "#FFE0F7", "#FFE0F0", "#FFE0E8",
      "#FFB8B8", "#FFC9B8", "#FFDBB8", "#FFEDB8", "#FFFFB8", "#EDFFB8", "#DBFFB8", "#C9FFB8",
      "#B8FFB8", "#B8FFC9", "#B8FFDB", "#B8FFED", "#B8FFFF", "#B8EDFF", "#B8DBFF", "#B8C9FF",
      "#B8B8FF", "#C9B8FF", "#DBB8FF", "#EDB8FF", "#FFB8FF", "#FFB8ED", "#FFB8DB", "#FFB8C9",
      "#FF8A8A", "#FFA78A", "#FFC48A", "#FFE28A", "#FFFF8A", "#E2FF8A", "#C4FF8A", "#A7FF8A",
      "#8AFF8A", "#8AFFA7", "#8AFFC4", "#8AFFE2", "#8AFFFF", "#8AE2FF", "#8AC4FF", "#8AA7FF",
      "#8A8AFF", "#A78AFF", "#C48AFF", "#E28AFF", "#FF8AFF", "#FF8AE2", "#FF8AC4", "#FF8AA7",
      "#FA5555", "#FA7E55", "#FAA755", "#FAD155", "#FAFA55", "#D1FA55", "#A7FA55", "#7EFA55",
      "#55FA55", "#55FA7E", "#55FAA7", "#55FAD1", "#55FAFA", "#55D1FA", "#55A7FA", "#557EFA",
      "#5555FA", "#7E55FA", "#A755FA", "#D155FA", "#FA55FA", "#FA55D1", "#FA55A7", "#FA557E",
      "#F02222", "#F05522", "#F08922", "#F0BC22", "#F0F022", "#BCF022", "#89F022", "#55F022",
      "#22F022", "#22F055", "#22F089", "#22F0BC", "#22F0F0", "#22BCF0", "#2289F0", "#2255F0",
      "#2222F0", "#5522F0", "#8922F0", "#BC22F0", "#F022F0", "#F022BC", "#F02289", "#F02255",
      "#BD1A1A", "#BD431A", "#BD6C1A", "#BD941A", "#BDBD1A", "#94BD1A", "#6CBD1A", "#43BD1A",
      "#1ABD1A", "#1ABD43", "#1ABD6C", "#1ABD94", "#1ABDBD", "#1A94BD", "#1A6CBD", "#1A43BD",
      "#1A1ABD", "#431ABD", "#6C1ABD", "#941ABD", "#BD1ABD", "#BD1A94", "#BD1A6C", "#BD1A43",
      "#851B1B", "#85351B", "#85501B", "#856A1B", "#85851B", "#6A851B", "#50851B", "#35851B",
      "#1B851B", "#1B8535", "#1B8550", "#1B856A", "#1B8585", "#1B6A85", "#1B5085", "#1B3585",
      "#1B1B85", "#351B85", "#501B85", "#6A1B85", "#851B85", "#851B6A", "#851B50", "#851B35",
      "#A86262", "#A87362", "#A88562", "#A89762", "#A8A862", "#97A862", "#85A862", "#73A862",
      "#62A862", "#62A873", "#62A885", "#62A897", "#62A8A8", "#6297A8", "#6285A8", "#6273A8",
      "#6262A8", "#7362A8", "#8562A8", "#9762A8", "#A862A8", "#A86297", "#A86285", "#A86273",
      // Sand, wood, sea and grass.
      "#e9cf8f", "#b07a45", "#6b3f26", "#22B0E8", "#9FE9FF", "#35C46A", "#8FDC6A", "#CFFFB1",
  };
  // clang-format on
  return {std::begin(kColors), std::end(kColors)};
}

}  // namespace art
