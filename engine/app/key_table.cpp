/*
 * Translates SDL scancodes and key symbols into engine key codes by searching one constant table
 * in which a row's index is itself the key code. The two public lookups share a single search
 * template and differ only in the column they hand it and in the "unknown" value that goes with
 * that column. The table is constexpr and nothing here is written at run time, so the lookups keep
 * no state and can be called in any order.
 */
#include "engine/app/key_table.h"

#include <array>

namespace VoZerada {
namespace {

// One row per engine key code: the physical keys and the key symbols that
// produce it. A key has at most two of each (both Shifts, Escape and the
// Android-style Back key); unused slots hold SDL's "unknown" value, which
// the lookups never match.
struct KeyTableRow {
    std::array<SDL_Scancode, 2> scancodes;
    std::array<SDL_Keycode, 2> symbols;
};

constexpr SDL_Scancode kNoScan = SDL_SCANCODE_UNKNOWN;
constexpr SDL_Keycode kNoSym = SDLK_UNKNOWN;

// Builds a row with one key of each kind. The second slots are filled with the unknown values, so
// a key with two scancodes or symbols is written out as a braced row instead.
constexpr KeyTableRow row(SDL_Scancode scan, SDL_Keycode sym) {
    return {{scan, kNoScan}, {sym, kNoSym}};
}
// For characters that have no scancode of their own in the table; such a row can be reached only
// through keyCodeFromKeySymbol.
constexpr KeyTableRow symbolOnly(SDL_Keycode sym) {
    return row(kNoScan, sym);
}
// Holds an index in place without any key. Removing such a row would shift the code of every row
// after it by one.
constexpr KeyTableRow noKey() {
    return row(kNoScan, kNoSym);
}

// Position is meaning here: inserting, deleting or reordering a row renumbers the codes behind it,
// so a new key has to take over a noKey() row or go at the end together with a larger
// kZuKeyCodeCount. The numbers in the row comments are there to check the count.
constexpr std::array<KeyTableRow, kZuKeyCodeCount> kKeyTable{{
    row(SDL_SCANCODE_A, SDLK_a), // 0
    row(SDL_SCANCODE_B, SDLK_b),
    row(SDL_SCANCODE_C, SDLK_c),
    row(SDL_SCANCODE_D, SDLK_d),
    row(SDL_SCANCODE_E, SDLK_e),
    row(SDL_SCANCODE_F, SDLK_f),
    row(SDL_SCANCODE_G, SDLK_g),
    row(SDL_SCANCODE_H, SDLK_h),
    row(SDL_SCANCODE_I, SDLK_i),
    row(SDL_SCANCODE_J, SDLK_j),
    row(SDL_SCANCODE_K, SDLK_k), // 10
    row(SDL_SCANCODE_L, SDLK_l),
    row(SDL_SCANCODE_M, SDLK_m),
    row(SDL_SCANCODE_N, SDLK_n),
    row(SDL_SCANCODE_O, SDLK_o),
    row(SDL_SCANCODE_P, SDLK_p),
    row(SDL_SCANCODE_Q, SDLK_q),
    row(SDL_SCANCODE_R, SDLK_r),
    row(SDL_SCANCODE_S, SDLK_s),
    row(SDL_SCANCODE_T, SDLK_t),
    row(SDL_SCANCODE_U, SDLK_u), // 20
    row(SDL_SCANCODE_V, SDLK_v),
    row(SDL_SCANCODE_W, SDLK_w),
    row(SDL_SCANCODE_X, SDLK_x),
    noKey(), // 24: kept free, the game's key translation skips it
    row(SDL_SCANCODE_Y, SDLK_y),
    row(SDL_SCANCODE_Z, SDLK_z),
    row(SDL_SCANCODE_0, SDLK_0),
    row(SDL_SCANCODE_1, SDLK_1),
    row(SDL_SCANCODE_2, SDLK_2),
    row(SDL_SCANCODE_3, SDLK_3), // 30
    row(SDL_SCANCODE_4, SDLK_4),
    row(SDL_SCANCODE_5, SDLK_5),
    row(SDL_SCANCODE_6, SDLK_6),
    row(SDL_SCANCODE_7, SDLK_7),
    row(SDL_SCANCODE_8, SDLK_8),
    row(SDL_SCANCODE_9, SDLK_9),
    row(SDL_SCANCODE_RETURN, SDLK_RETURN),
    row(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
    row(SDL_SCANCODE_SPACE, SDLK_SPACE),
    {{SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}, {SDLK_LSHIFT, SDLK_RSHIFT}}, // 40
    {{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}, {SDLK_ESCAPE, SDLK_AC_BACK}},
    row(SDL_SCANCODE_LEFT, SDLK_LEFT),
    row(SDL_SCANCODE_RIGHT, SDLK_RIGHT),
    row(SDL_SCANCODE_UP, SDLK_UP),
    row(SDL_SCANCODE_DOWN, SDLK_DOWN),
    noKey(), // 46
    noKey(),
    noKey(),
    noKey(),
    row(SDL_SCANCODE_PERIOD, SDLK_PERIOD), // 50
    row(SDL_SCANCODE_COMMA, SDLK_COMMA),
    symbolOnly(SDLK_COLON),
    row(SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON),
    symbolOnly(SDLK_PLUS),
    row(SDL_SCANCODE_MINUS, SDLK_MINUS),
    symbolOnly(SDLK_QUESTION),
    symbolOnly(SDLK_EXCLAIM),
    row(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE),
    symbolOnly(SDLK_QUOTEDBL),
    symbolOnly(SDLK_LEFTPAREN), // 60
    symbolOnly(SDLK_RIGHTPAREN),
    row(SDL_SCANCODE_SLASH, SDLK_SLASH),
    row(SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH),
    symbolOnly(SDLK_ASTERISK),
    row(SDL_SCANCODE_EQUALS, SDLK_EQUALS),
    noKey(), // 66
    symbolOnly(SDLK_UNDERSCORE),
    symbolOnly(SDLK_AT),
    noKey(),                  // 69
    symbolOnly(SDLK_PERCENT), // 70
    symbolOnly(SDLK_AMPERSAND),
    row(SDL_SCANCODE_LCTRL, SDLK_LCTRL),
    row(SDL_SCANCODE_RCTRL, SDLK_RCTRL),
    row(SDL_SCANCODE_DELETE, SDLK_DELETE),
    row(SDL_SCANCODE_END, SDLK_END),
    row(SDL_SCANCODE_TAB, SDLK_TAB),
    noKey(), // 77: unmapped keys
    row(SDL_SCANCODE_F11, SDLK_F11),
    {{SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}, {SDLK_LALT, SDLK_RALT}},
}};

// `field` is a pointer to member that picks the column to search. The scan runs in code order and
// the first match wins, so a key entered in two rows would give the lower code. For example,
// SDL_SCANCODE_RSHIFT is found in the second slot of row 40 and gives code 40.
template <typename T, typename Field> ZuKeyCode find(T key, T unknown, Field field) {
    // This test has to come before the scan: unused slots hold the same unknown value, so an
    // unknown scancode would otherwise match the second slot of row 0 and come back as the letter
    // A.
    if (key == unknown) {
        return ZuKeyCode::Unmapped;
    }
    for (int code = 0; code < kZuKeyCodeCount; ++code) {
        for (T candidate : kKeyTable[static_cast<std::size_t>(code)].*field) {
            if (candidate == key) {
                return static_cast<ZuKeyCode>(code);
            }
        }
    }
    return ZuKeyCode::Unmapped;
}

} // namespace

ZuKeyCode keyCodeFromScancode(SDL_Scancode scancode) {
    return find(scancode, kNoScan, &KeyTableRow::scancodes);
}

ZuKeyCode keyCodeFromKeySymbol(SDL_Keycode symbol) {
    return find(symbol, kNoSym, &KeyTableRow::symbols);
}

} // namespace VoZerada
