#pragma once
// Texts of the game's tables that pictures draw are marked with N_(), so
// that the data generator's catalogue template gathers them
// (scripts/update-translations reads these headers too); the generator
// translates each where it draws it. The mark changes nothing: the game
// keeps the English text.

#ifndef N_
#define N_(text) text
#endif
