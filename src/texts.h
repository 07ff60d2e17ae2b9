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
// F4 found no usable speed: 速度设置无效
inline constexpr std::string_view kTitleSpeedInvalid =
    "\xCB\xD9\xB6\xC8\xC9\xE8\xD6\xC3\xCE\xDE\xD0\xA7";
// F4 or a click tick found no game window: 未找到游戏窗口
inline constexpr std::string_view kTitleNoGameWindow =
    "\xCE\xB4\xD5\xD2\xB5\xBD\xD3\xCE\xCF\xB7\xB4\xB0\xBF\xDA";
// F4 with the game minimized, which leaves nothing to read: 游戏窗口已最小化
inline constexpr std::string_view kTitleGameMinimized =
    "\xD3\xCE\xCF\xB7\xB4\xB0\xBF\xDA\xD2\xD1\xD7\xEE\xD0\xA1\xBB\xAF";
// the start-up notice: 此版本BUG还尚未发现若有任何bug请反馈给我们！！
inline constexpr std::string_view kNoticeText =
    "\xB4\xCB\xB0\xE6\xB1\xBE"
    "BUG\xBB\xB9\xC9\xD0\xCE\xB4\xB7\xA2\xCF\xD6\xC8\xF4\xD3\xD0\xC8\xCE\xBA\xCE"
    "bug\xC7\xEB\xB7\xB4\xC0\xA1\xB8\xF8\xCE\xD2\xC3\xC7\xA3\xA1\xA3\xA1";
// the start-up notice's caption: 2秒后阅读完毕自动消失
inline constexpr std::string_view kNoticeCaption =
    "2\xC3\xEB\xBA\xF3\xD4\xC4\xB6\xC1\xCD\xEA\xB1\xCF\xD7\xD4\xB6\xAF\xCF\xFB\xCA\xA7";
// a notice's caption when none is given: 信息
inline constexpr std::string_view kDefaultNoticeCaption = "\xD0\xC5\xCF\xA2";
// unitsLabel: 秒消一对。 /  / 毫秒消一对。
inline constexpr std::string_view kUnitsLabel =
    "\xC3\xEB\xCF\xFB\xD2\xBB\xB6\xD4\xA1\xA3\r\n\r\n\xBA\xC1\xC3\xEB\xCF\xFB\xD2\xBB\xB6\xD4\xA1"
    "\xA3";
// stopWhenClearedCheck: 消完后自动停止
inline constexpr std::string_view kStopWhenClearedCaption =
    "\xCF\xFB\xCD\xEA\xBA\xF3\xD7\xD4\xB6\xAF\xCD\xA3\xD6\xB9";
// keepAliveCheck: 防止断链
inline constexpr std::string_view kKeepAliveCaption = "\xB7\xC0\xD6\xB9\xB6\xCF\xC1\xB4";
// noteLabel: ps：纯模拟点击无后台，如未出现无解的情况几本无敌！
inline constexpr std::string_view kNoteLabel =
    "ps\xA3\xBA\xB4\xBF\xC4\xA3\xC4\xE2\xB5\xE3\xBB\xF7\xCE\xDE\xBA\xF3\xCC\xA8\xA3\xAC\xC8\xE7\xCE"
    "\xB4\xB3\xF6\xCF\xD6\xCE\xDE\xBD\xE2\xB5\xC4\xC7\xE9\xBF\xF6\xBC\xB8\xB1\xBE\xCE\xDE\xB5\xD0"
    "\xA3\xA1";
// instantButton: 秒杀
inline constexpr std::string_view kInstantCaption = "\xC3\xEB\xC9\xB1";
// hintLabel: F4开始消，（如果要修改速度，请先停止消。） / 速度过快可能消得不完全，重新再点F4即可。
inline constexpr std::string_view kHintLabel =
    "F4\xBF\xAA\xCA\xBC\xCF\xFB\xA3\xAC\xA3\xA8\xC8\xE7\xB9\xFB\xD2\xAA\xD0\xDE\xB8\xC4\xCB\xD9\xB6"
    "\xC8\xA3\xAC\xC7\xEB\xCF\xC8\xCD\xA3\xD6\xB9\xCF\xFB\xA1\xA3\xA3\xA9\r\n\xCB\xD9\xB6\xC8\xB9"
    "\xFD\xBF\xEC\xBF\xC9\xC4\xDC\xCF\xFB\xB5\xC3\xB2\xBB\xCD\xEA\xC8\xAB\xA3\xAC\xD6\xD8\xD0\xC2"
    "\xD4\xD9\xB5\xE3"
    "F4\xBC\xB4\xBF\xC9\xA1\xA3";
// autoRunButton while no supervisor runs: 开始
inline constexpr std::string_view kAutoRunStart = "\xBF\xAA\xCA\xBC";
// autoRunButton while the supervisor runs: 停止
inline constexpr std::string_view kAutoRunStop = "\xCD\xA3\xD6\xB9";
// captureButton: 抓图到文件
inline constexpr std::string_view kCaptureCaption = "\xD7\xA5\xCD\xBC\xB5\xBD\xCE\xC4\xBC\xFE";
// analyzeButton: 分析图块方阵
inline constexpr std::string_view kAnalyzeCaption =
    "\xB7\xD6\xCE\xF6\xCD\xBC\xBF\xE9\xB7\xBD\xD5\xF3";
// testButton: 测试
inline constexpr std::string_view kTestCaption = "\xB2\xE2\xCA\xD4";
// the status bar's second panel: 问题与建议见使用说明
inline constexpr std::string_view kStatusContact =
    "\xCE\xCA\xCC\xE2\xD3\xEB\xBD\xA8\xD2\xE9\xBC\xFB\xCA\xB9\xD3\xC3\xCB\xB5\xC3\xF7";
// the status bar when F4 could not be registered: F4 热键被占用
inline constexpr std::string_view kStatusHotkeyTaken =
    "F4 \xC8\xC8\xBC\xFC\xB1\xBB\xD5\xBC\xD3\xC3";
// the status bar when the game runs as administrator and this tool does not, so
// that Windows drops every click: 游戏以管理员身份运行，请以管理员身份运行本工具
inline constexpr std::string_view kStatusGameElevated =
    "\xD3\xCE\xCF\xB7\xD2\xD4\xB9\xDC\xC0\xED\xD4\xB1\xC9\xED\xB7\xDD\xD4\xCB\xD0\xD0\xA3\xAC"
    "\xC7\xEB\xD2\xD4\xB9\xDC\xC0\xED\xD4\xB1\xC9\xED\xB7\xDD\xD4\xCB\xD0\xD0\xB1\xBE\xB9\xA4\xBE"
    "\xDF";

// the status bar while click ticks are skipped because another window lies
// over the game: 游戏窗口被遮挡
inline constexpr std::string_view kStatusGameCovered =
    "\xD3\xCE\xCF\xB7\xB4\xB0\xBF\xDA\xB1\xBB\xD5\xDA\xB5\xB2";
// the status bar while click ticks are skipped because the game is minimized
inline constexpr std::string_view kStatusGameMinimized = kTitleGameMinimized;
// the status bar while clicks are skipped because a tile's point lies on no
// screen: 游戏窗口超出屏幕
inline constexpr std::string_view kStatusGameOffScreen =
    "\xD3\xCE\xCF\xB7\xB4\xB0\xBF\xDA\xB3\xAC\xB3\xF6\xC6\xC1\xC4\xBB";
// the status bar while clicks are skipped because the user holds a mouse button
// or drags a window: 请松开鼠标按键
inline constexpr std::string_view kStatusMouseButtonHeld =
    "\xC7\xEB\xCB\xC9\xBF\xAA\xCA\xF3\xB1\xEA\xB0\xB4\xBC\xFC";
// the status bar when F4 read a picture of the game in one colour: 游戏画面截取为空白
inline constexpr std::string_view kHintBlankCapture =
    "\xD3\xCE\xCF\xB7\xBB\xAD\xC3\xE6\xBD\xD8\xC8\xA1\xCE\xAA\xBF\xD5\xB0\xD7";
// the status bar when F4 found no tile in the game's picture:
// 画面中没有找到图块：游戏未开局，或显示缩放不是 100%？
inline constexpr std::string_view kHintNoTiles =
    "\xBB\xAD\xC3\xE6\xD6\xD0\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xCD\xBC\xBF\xE9\xA3\xBA"
    "\xD3\xCE\xCF\xB7\xCE\xB4\xBF\xAA\xBE\xD6\xA3\xAC\xBB\xF2\xCF\xD4\xCA\xBE\xCB\xF5"
    "\xB7\xC5\xB2\xBB\xCA\xC7 100%\xA3\xBF";
// the status bar when F4 found tile kinds an odd number of times, around their
// number: 有 N 种图块为单数：图块被选中、被遮挡，或显示缩放不是 100%？
inline constexpr std::string_view kHintOddKindsBefore = "\xD3\xD0 ";
inline constexpr std::string_view kHintOddKindsAfter =
    " \xD6\xD6\xCD\xBC\xBF\xE9\xCE\xAA\xB5\xA5\xCA\xFD\xA3\xBA\xCD\xBC\xBF\xE9\xB1\xBB"
    "\xD1\xA1\xD6\xD0\xA1\xA2\xB1\xBB\xD5\xDA\xB5\xB2\xA3\xAC\xBB\xF2\xCF\xD4\xCA\xBE"
    "\xCB\xF5\xB7\xC5\xB2\xBB\xCA\xC7 100%\xA3\xBF";
// between two warnings in the status bar: ；
inline constexpr std::string_view kStatusSeparator = "\xA3\xBB";

}  // namespace pairlink::texts
