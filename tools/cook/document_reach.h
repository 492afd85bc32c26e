#pragma once

class OutputFolder;
class Sources;

// Writes read_ahead.txt, which the game reads to parse documents on a thread before a scene's load wants
// them: for each scene of Scenes/Order, its template, the documents or folders that the order's `readAhead`
// lists for it, and the records that any of these name, at any depth.
//
//   Scenes/Game Scenes/Game Audio/Mixer ActivityDatabase/ActivityDatabase Places/Cabin ...
//
// Templates named along the way are not followed: most are only loaded when something is made from them.
void CookDocumentReach(const Sources& sources, OutputFolder& output);
