#pragma once

class OutputFolder;
class Sources;

// Writes atlas/reach.txt, which the game reads to decode pages before it needs them: for each document, the
// pages that its sprites are on and those of the templates it names, at any depth.
//
//   Places/Town/Scenery fx-0 island-0 town-0
//
// Records are not followed, as a place's record names every activity that could ever be drawn there. The
// atlas index must have been written already.
void CookArtReach(const Sources& sources, OutputFolder& output);
