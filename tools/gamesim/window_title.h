#pragma once

#include <string_view>

namespace pairlink::gamesim {

// The game window's title, in the game's code page (GBK): QQ游戏 - 连连看角色版
inline constexpr std::string_view kWindowTitle =
    "QQ\xD3\xCE\xCF\xB7 - \xC1\xAC\xC1\xAC\xBF\xB4\xBD\xC7\xC9\xAB\xB0\xE6";

}  // namespace pairlink::gamesim
