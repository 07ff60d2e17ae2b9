/*
 * Holds the colours of the four reference pictures and ties each table to its place on the screen.
 * A reference is a rectangle plus a view of its table, which the drawing code reads through rgbAt,
 * row by row.
 */
#include "screen_references.h"

namespace pairlink::gamesim {

namespace {

// One line per row, top row first; the last column and row are drawn but not
// compared.

constexpr std::uint32_t kReady1Rgb[3 * 4] = {
    0xF8FCF8, 0xF8FCF8, 0xF8FCF8, 0xF8FCF8,  //
    0xC88888, 0xC88880, 0xC88888, 0xF8FCF8,  //
    0x982020, 0x982020, 0x981C20, 0xF8FCF8,  //
};

constexpr std::uint32_t kReady2Rgb[3 * 4] = {
    0x70B8D0, 0x1068A8, 0x1068A8, 0x1068A8,  //
    0xB0F0F0, 0xB0F0F0, 0x58A8C8, 0x1068A8,  //
    0x70B8D0, 0x1068A8, 0x1068A8, 0x58A8C8,  //
};

constexpr std::uint32_t kRound1Rgb[5 * 5] = {
    0xC8A400, 0xF8D000, 0xC8A400, 0xC8A400, 0xB89800,  //
    0xC8A400, 0xF8D000, 0xC8A400, 0xB89800, 0x806C00,  //
    0xC8A400, 0xF8D000, 0x987C00, 0xD8B400, 0xF8D000,  //
    0xC8A400, 0xF8D000, 0x987C00, 0xC8A400, 0x806C00,  //
    0xC8A400, 0xF8D000, 0x987C00, 0xD8B400, 0xF8D000,  //
};

constexpr std::uint32_t kRound2Rgb[4 * 6] = {
    0xF8FCF8, 0x707878, 0x800000, 0xF80000, 0x880000, 0x786060,  //
    0xB0E4E0, 0x701C18, 0xF80000, 0xA82828, 0xF80400, 0x881010,  //
    0xE0FCF8, 0x705050, 0x980000, 0xD81818, 0xA00400, 0x884848,  //
    0xF8FCF8, 0x80B4B0, 0x501C18, 0xF80000, 0x701010, 0x589090,  //
};

}  // namespace

// The table size must follow the compared size: 3 x 2 is drawn as 4 x 3, so 12 colours, and rgbAt
// would read past a shorter table. The span owns nothing; the tables may back it because they have
// static storage.
const ScreenReference kReadyReference1{{647, 563, 3, 2}, kReady1Rgb};
const ScreenReference kReadyReference2{{327, 67, 3, 2}, kReady2Rgb};
const ScreenReference kRoundReference1{{451, 577, 4, 4}, kRound1Rgb};
const ScreenReference kRoundReference2{{627, 199, 5, 3}, kRound2Rgb};

}  // namespace pairlink::gamesim
