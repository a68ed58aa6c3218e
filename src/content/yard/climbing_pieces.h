#pragma once

#include "content/yard/yard_pieces.h"

// The kinds of piece that the climbing moves work on. Ladders and wall runs lead towards +z.
namespace content::yard {

/// A ledge with grab points on the side "facing" the climber, by default -z. From one marked "leap" a climber may jump
/// sideways at nothing.
void AddHold(Station& station, const engine::JsonNode& piece);
/// A ledge that goes to the end of its "travel" and back in so many "seconds".
void AddMovingHold(Station& station, const engine::JsonNode& piece);
void AddHurdle(Station& station, const engine::JsonNode& piece);
void AddLadderPiece(Station& station, const engine::JsonNode& piece);
void AddWallRunPiece(Station& station, const engine::JsonNode& piece);
void AddCratePiece(Station& station, const engine::JsonNode& piece);

}  // namespace content::yard
