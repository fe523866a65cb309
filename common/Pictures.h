#pragma once
// The two games' pictures, carried inside the executable, all PNG (resource type
// "PNG"), drawn by tools/make_pictures.py into resources/pictures/:
//   - the board game's window icon "MAINICON" and its picture "PROGRAMICON";
//   - the letter-grid game's window icon "PLINTEMAINICON" and its about-box
//     picture "PLINTEICON";
//   - the word-list window's flags "FLAGUK", "FLAGUS", "FLAGDE", "FLAGDK".

// Registers all eight pictures with the resource table (platform/Resources.h), so that
// FindResource("PROGRAMICON", "PNG") finds them. Each game calls it once at start-up.
void RegisterPictures();
