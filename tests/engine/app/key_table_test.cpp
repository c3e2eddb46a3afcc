/*
 * Checks the two lookups that turn SDL input into engine key codes, one by physical scancode and
 * one by key symbol. Two hand-written maps hold the expected codes, and the tests compare them
 * with what keyCodeFromScancode and keyCodeFromKeySymbol return. Scancodes are few enough to try
 * in full, so one test covers hits and misses; symbols spread over a far wider range, so their
 * misses are only sampled.
 */
#include "engine/app/key_table.h"

#include <gtest/gtest.h>
#include <map>

namespace VoZerada {
namespace {

// Every physical key the engine knows, written out independently of the
// table under test. Any scancode not listed must come out as Unmapped.
std::map<SDL_Scancode, int> expectedScancodes() {
    std::map<SDL_Scancode, int> expected;
    // Code 24 belongs to no key here: X ends the run at 23, Y is 25 and Z is 26. Running the loop
    // on would wrongly expect 24 for Y.
    for (int letter = 0; letter < 24; ++letter) { // A to X
        expected[static_cast<SDL_Scancode>(SDL_SCANCODE_A + letter)] = letter;
    }
    expected[SDL_SCANCODE_Y] = 25;
    expected[SDL_SCANCODE_Z] = 26;
    expected[SDL_SCANCODE_0] = 27;
    // SDL orders the digit scancodes 1 to 9 and then 0, while the engine codes start with 0, so 0
    // is set apart. Digit 5 uses SDL_SCANCODE_1 + 4 and expects 32.
    for (int digit = 1; digit <= 9; ++digit) {
        expected[static_cast<SDL_Scancode>(SDL_SCANCODE_1 + digit - 1)] = 27 + digit;
    }
    expected[SDL_SCANCODE_RETURN] = 37;
    expected[SDL_SCANCODE_BACKSPACE] = 38;
    expected[SDL_SCANCODE_SPACE] = 39;
    expected[SDL_SCANCODE_LSHIFT] = 40;
    expected[SDL_SCANCODE_RSHIFT] = 40;
    expected[SDL_SCANCODE_ESCAPE] = 41;
    expected[SDL_SCANCODE_AC_BACK] = 41;
    expected[SDL_SCANCODE_LEFT] = 42;
    expected[SDL_SCANCODE_RIGHT] = 43;
    expected[SDL_SCANCODE_UP] = 44;
    expected[SDL_SCANCODE_DOWN] = 45;
    expected[SDL_SCANCODE_PERIOD] = 50;
    expected[SDL_SCANCODE_COMMA] = 51;
    expected[SDL_SCANCODE_SEMICOLON] = 53;
    expected[SDL_SCANCODE_MINUS] = 55;
    expected[SDL_SCANCODE_APOSTROPHE] = 58;
    expected[SDL_SCANCODE_SLASH] = 62;
    expected[SDL_SCANCODE_BACKSLASH] = 63;
    expected[SDL_SCANCODE_EQUALS] = 65;
    expected[SDL_SCANCODE_LCTRL] = 72;
    expected[SDL_SCANCODE_RCTRL] = 73;
    expected[SDL_SCANCODE_DELETE] = 74;
    expected[SDL_SCANCODE_END] = 75;
    expected[SDL_SCANCODE_TAB] = 76;
    expected[SDL_SCANCODE_F11] = 78;
    expected[SDL_SCANCODE_LALT] = 79;
    expected[SDL_SCANCODE_RALT] = 79;
    return expected;
}

// Holds more entries than the scancode map, because characters such as colon (52) or question mark
// (56) have symbols of their own.
std::map<SDL_Keycode, int> expectedSymbols() {
    std::map<SDL_Keycode, int> expected;
    for (int letter = 0; letter < 24; ++letter) {
        expected[SDLK_a + letter] = letter;
    }
    expected[SDLK_y] = 25;
    expected[SDLK_z] = 26;
    // Digit symbols follow ASCII, so one loop covers all ten: 0 gives 27 and 9 gives 36.
    for (int digit = 0; digit <= 9; ++digit) {
        expected[SDLK_0 + digit] = 27 + digit;
    }
    expected[SDLK_RETURN] = 37;
    expected[SDLK_BACKSPACE] = 38;
    expected[SDLK_SPACE] = 39;
    expected[SDLK_LSHIFT] = 40;
    expected[SDLK_RSHIFT] = 40;
    expected[SDLK_ESCAPE] = 41;
    expected[SDLK_AC_BACK] = 41;
    expected[SDLK_LEFT] = 42;
    expected[SDLK_RIGHT] = 43;
    expected[SDLK_UP] = 44;
    expected[SDLK_DOWN] = 45;
    expected[SDLK_PERIOD] = 50;
    expected[SDLK_COMMA] = 51;
    expected[SDLK_COLON] = 52;
    expected[SDLK_SEMICOLON] = 53;
    expected[SDLK_PLUS] = 54;
    expected[SDLK_MINUS] = 55;
    expected[SDLK_QUESTION] = 56;
    expected[SDLK_EXCLAIM] = 57;
    expected[SDLK_QUOTE] = 58;
    expected[SDLK_QUOTEDBL] = 59;
    expected[SDLK_LEFTPAREN] = 60;
    expected[SDLK_RIGHTPAREN] = 61;
    expected[SDLK_SLASH] = 62;
    expected[SDLK_BACKSLASH] = 63;
    expected[SDLK_ASTERISK] = 64;
    expected[SDLK_EQUALS] = 65;
    expected[SDLK_UNDERSCORE] = 67;
    expected[SDLK_AT] = 68;
    expected[SDLK_PERCENT] = 70;
    expected[SDLK_AMPERSAND] = 71;
    expected[SDLK_LCTRL] = 72;
    expected[SDLK_RCTRL] = 73;
    expected[SDLK_DELETE] = 74;
    expected[SDLK_END] = 75;
    expected[SDLK_TAB] = 76;
    expected[SDLK_F11] = 78;
    expected[SDLK_LALT] = 79;
    expected[SDLK_RALT] = 79;
    return expected;
}

TEST(KeyTable, EveryScancodeMapsAsListedAndAllOthersAreUnmapped) {
    const auto expected = expectedScancodes();
    for (int raw = 0; raw < SDL_NUM_SCANCODES; ++raw) {
        const auto scancode = static_cast<SDL_Scancode>(raw);
        const auto found = expected.find(scancode);
        // 77 is the integer value expected for Unmapped, so a key added to the table but not to
        // the map fails here.
        const int want = found == expected.end() ? 77 : found->second;
        EXPECT_EQ(toInt(keyCodeFromScancode(scancode)), want)
            << "scancode " << raw << " (" << SDL_GetScancodeName(scancode) << ")";
    }
}

TEST(KeyTable, SymbolsMapAsListed) {
    for (const auto& [symbol, want] : expectedSymbols()) {
        EXPECT_EQ(toInt(keyCodeFromKeySymbol(symbol)), want) << "symbol " << symbol;
    }
}

TEST(KeyTable, OtherSymbolsAreUnmapped) {
    const auto expected = expectedSymbols();
    // The whole character range, where most symbols live.
    for (SDL_Keycode symbol = 0; symbol < 0x80; ++symbol) {
        // Upper-case letters count as misses, because the map holds only the lower-case symbols
        // SDL uses for letter keys.
        if (expected.count(symbol) == 0) {
            EXPECT_EQ(keyCodeFromKeySymbol(symbol), ZuKeyCode::Unmapped) << "symbol " << symbol;
        }
    }
    // SDL gives keys without a character symbols far above the loop's range, so a few are picked
    // by hand, some right beside mapped ones, such as F12 after F11.
    for (SDL_Keycode symbol : {SDLK_F1, SDLK_HOME, SDLK_INSERT, SDLK_KP_PLUS, SDLK_KP_ENTER,
                               SDLK_F12, SDLK_RGUI, SDLK_CAPSLOCK, SDLK_AC_HOME}) {
        EXPECT_EQ(keyCodeFromKeySymbol(symbol), ZuKeyCode::Unmapped) << "symbol " << symbol;
    }
}

} // namespace
} // namespace VoZerada
