/*
 * Translates game key identifiers by using them as positions in a constant table of engine keys,
 * after a range check. The order of the table entries is therefore the mapping itself: moving one
 * entry changes the meaning of every identifier it shifts. Identifiers 39 and 40 both give Shift,
 * so callers can't tell them apart afterwards.
 */
#include "windows_layer/key_translation.h"

#include "engine/app/input_events.h"

#include <array>
#include <cstddef>

namespace WindowsLayer {
namespace {

using VoZerada::ZuKeyCode;

/// Engine key of each game key identifier, by identifier.
constexpr std::array<ZuKeyCode, kLastGameKey + 1> kGameKeys = {
    ZuKeyCode::A,        ZuKeyCode::B,         ZuKeyCode::C,        ZuKeyCode::D,
    ZuKeyCode::E,        ZuKeyCode::F,         ZuKeyCode::G,        ZuKeyCode::H,
    ZuKeyCode::I,        ZuKeyCode::J,         ZuKeyCode::K,        ZuKeyCode::L,
    ZuKeyCode::M,        ZuKeyCode::N,         ZuKeyCode::O,        ZuKeyCode::P,
    ZuKeyCode::Q,        ZuKeyCode::R,         ZuKeyCode::S,        ZuKeyCode::T,
    ZuKeyCode::U,        ZuKeyCode::V,         ZuKeyCode::W,        ZuKeyCode::X,
    ZuKeyCode::Y,        ZuKeyCode::Z,         ZuKeyCode::Digit0,   ZuKeyCode::Digit1,
    ZuKeyCode::Digit2,   ZuKeyCode::Digit3,    ZuKeyCode::Digit4,   ZuKeyCode::Digit5,
    ZuKeyCode::Digit6,   ZuKeyCode::Digit7,    ZuKeyCode::Digit8,   ZuKeyCode::Digit9,
    ZuKeyCode::Return,   ZuKeyCode::Backspace, ZuKeyCode::Space,    ZuKeyCode::Shift,
    ZuKeyCode::Shift,    ZuKeyCode::Escape,    ZuKeyCode::Right,    ZuKeyCode::Left,
    ZuKeyCode::Up,       ZuKeyCode::Down,      ZuKeyCode::NoKey47,  ZuKeyCode::NoKey48,
    ZuKeyCode::NoKey46,  ZuKeyCode::NoKey49,   ZuKeyCode::Period,   ZuKeyCode::Comma,
    ZuKeyCode::Minus,    ZuKeyCode::Plus,      ZuKeyCode::NoKey66,  ZuKeyCode::Tab,
    ZuKeyCode::Unmapped, ZuKeyCode::Unmapped,  ZuKeyCode::LeftCtrl, ZuKeyCode::RightCtrl,
    ZuKeyCode::Delete,   ZuKeyCode::End,
};

} // namespace

std::int32_t TranslateKey(std::int32_t gameKey) {
    // The check comes before the cast to an unsigned index, where -1 would become a huge value.
    // Identifier 61 still reads the table's last entry, End, while 62 gives Unmapped.
    if (gameKey < 0 || gameKey > kLastGameKey) {
        return VoZerada::toInt(ZuKeyCode::Unmapped);
    }
    return VoZerada::toInt(kGameKeys[static_cast<std::size_t>(gameKey)]);
}

} // namespace WindowsLayer
