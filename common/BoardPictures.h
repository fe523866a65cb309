#pragma once
// The board game's pictures, carried inside the executable: the window icon "MAINICON"
// and the picture "PROGRAMICON", both PNG (resource type "PNG"), drawn by
// tools/make_pictures.py into resources/pictures/.

// Registers the pictures with the resource table (platform/Resources.h), so that
// FindResource("PROGRAMICON", "PNG") finds them. Call it once at start-up.
void RegisterBoardPictures();
