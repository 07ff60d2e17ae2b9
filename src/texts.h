#pragma once

#include <string_view>

// The system's fixed texts, as GBK (code page 936) byte strings, in one place.
// Every comparison of these is an exact match of all bytes.
namespace pairlink::texts {

// exact title of the game window: QQ游戏 - 连连看角色版
inline constexpr std::string_view kGameWindowTitle =
    "QQ\xD3\xCE\xCF\xB7 - \xC1\xAC\xC1\xAC\xBF\xB4\xBD\xC7\xC9\xAB\xB0\xE6";
// executable file name of the game process: kyodaiRPG.exe
inline constexpr std::string_view kGameExecutableName = "kyodaiRPG.exe";
// clicking has started (F4): 已经开始自动点击
inline constexpr std::string_view kTitleClickingStarted =
    "\xD2\xD1\xBE\xAD\xBF\xAA\xCA\xBC\xD7\xD4\xB6\xAF\xB5\xE3\xBB\xF7";
// clicking was ended with F4: 已结束当前点击
inline constexpr std::string_view kTitleClickingEnded =
    "\xD2\xD1\xBD\xE1\xCA\xF8\xB5\xB1\xC7\xB0\xB5\xE3\xBB\xF7";
// clicking stopped: no pair was left: 已经停止自动点击
inline constexpr std::string_view kTitleClickingStopped =
    "\xD2\xD1\xBE\xAD\xCD\xA3\xD6\xB9\xD7\xD4\xB6\xAF\xB5\xE3\xBB\xF7";
// a click tick found no pair: 1
inline constexpr std::string_view kTitleStalled = "1";
// waiting for a reshuffle: 等待重组
inline constexpr std::string_view kTitleAwaitingReshuffle = "\xB5\xC8\xB4\xFD\xD6\xD8\xD7\xE9";
// the wait before a reshuffle: 2
inline constexpr std::string_view kTitleReshuffleWait = "2";
// the reshuffle click is done: 3
inline constexpr std::string_view kTitleReshuffleClicked = "3";
// the ready button was pressed: 已准备
inline constexpr std::string_view kTitleReadyPressed = "\xD2\xD1\xD7\xBC\xB1\xB8";
// the game runs without a round: 游戏未进行
inline constexpr std::string_view kTitleNoRound = "\xD3\xCE\xCF\xB7\xCE\xB4\xBD\xF8\xD0\xD0";
// waiting to retry: 等待重试链接
inline constexpr std::string_view kTitleRetryWait =
    "\xB5\xC8\xB4\xFD\xD6\xD8\xCA\xD4\xC1\xB4\xBD\xD3";
// the game process is not running: 未启动游戏
inline constexpr std::string_view kTitleGameNotRunning = "\xCE\xB4\xC6\xF4\xB6\xAF\xD3\xCE\xCF\xB7";

}  // namespace pairlink::texts
