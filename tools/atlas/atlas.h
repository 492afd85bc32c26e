#pragma once

class OutputFolder;
class Sources;

// Turns art/ into atlas/: pages for each top folder, at full and half size, and index.txt with a line a
// sprite:
//
//   name page x y w h width height pivotX pivotY sliceL sliceT sliceR sliceB
//
// The cache spares it drawing any file, or packing any folder, that has not changed.
void CookAtlas(Sources& sources, OutputFolder& output, OutputFolder& cache);
