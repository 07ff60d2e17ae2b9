/*
 * Checks that the program's GBK byte strings spell the Chinese and ASCII wording expected of them.
 * A table pairs each constant with its wording as a UTF-8 literal, and one loop converts the
 * literal through iconv and compares the result with the constant. The expected bytes thus come
 * from the C library at run time, so the test needs a library that can convert UTF-8 to GBK.
 * Changing a text means changing both its constant and its row here.
 */
#include "texts.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

#include "window_title.h"

namespace pairlink {
namespace {

// The text converted from UTF-8 to GBK by the C library; "<no conversion>"
// when the library cannot convert it.
std::string gbkOf(std::u8string_view utf8) {
  // iconv_open takes the target encoding first, then the source.
  const iconv_t converter = iconv_open("GBK", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "<no conversion>";
  // iconv takes a pointer to non-const input, so the view is copied into a string that can be
  // modified.
  std::string in(utf8.begin(), utf8.end());
  // No character takes more bytes in GBK than in UTF-8.
  std::string out(in.size(), '\0');
  char* inAt = in.data();
  std::size_t inLeft = in.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  // The call moves both pointers forward and lowers both counts, so afterwards outLeft is the
  // unused part of the buffer.
  const std::size_t result = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
  // Closed before the result is examined, so the failure return below does not leak the converter.
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return "<no conversion>";
  // Cuts off the unused zero bytes, which would otherwise make the comparison fail. For 信息, 6
  // bytes go in and 4 come out: outLeft is 2, and the size becomes 6 - 2 = 4.
  out.resize(out.size() - outLeft);
  return out;
}

// Every fixed text, written as it reads: a wrong byte in its GBK form shows.
TEST(Texts, AreTheGbkFormsOfWhatTheySay) {
  struct Case {
    // Compared by length as well as content, so a missing or extra byte fails too.
    std::string_view gbk;
    std::u8string_view says;
  };
  const Case cases[] = {
      {texts::kGameWindowTitle, u8"QQ游戏 - 连连看角色版"},
      // The game simulator's own copy, which the end-to-end tests find the tool by.
      {gamesim::kWindowTitle, u8"QQ游戏 - 连连看角色版"},
      {texts::kGameExecutableName, u8"kyodaiRPG.exe"},
      {texts::kTitleClickingStarted, u8"已经开始自动点击"},
      {texts::kTitleClickingEnded, u8"已结束当前点击"},
      {texts::kTitleClickingStopped, u8"已经停止自动点击"},
      {texts::kTitleStalled, u8"1"},
      {texts::kTitleAwaitingReshuffle, u8"等待重组"},
      {texts::kTitleReshuffleWait, u8"2"},
      {texts::kTitleReshuffleClicked, u8"3"},
      {texts::kTitleReadyPressed, u8"已准备"},
      {texts::kTitleNoRound, u8"游戏未进行"},
      {texts::kTitleRetryWait, u8"等待重试链接"},
      {texts::kTitleGameNotRunning, u8"未启动游戏"},
      {texts::kTitleSpeedInvalid, u8"速度设置无效"},
      {texts::kTitleNoGameWindow, u8"未找到游戏窗口"},
      {texts::kNoticeText, u8"此版本BUG还尚未发现若有任何bug请反馈给我们！！"},
      {texts::kNoticeCaption, u8"2秒后阅读完毕自动消失"},
      {texts::kDefaultNoticeCaption, u8"信息"},
      {texts::kNoticeNoPanel,
       u8"pairlink 已经在运行，但没有找到它的面板，它也许正在退出。请稍等片刻再启动本工具；"
       u8"如果一直这样，请在任务管理器中结束 pairlink.exe 后再启动"},
      {texts::kUnitsLabel, u8"秒消一对。\r\n\r\n毫秒消一对。"},
      {texts::kStopWhenClearedCaption, u8"消完后自动停止"},
      {texts::kKeepAliveCaption, u8"防止断链"},
      {texts::kNoteLabel, u8"ps：纯模拟点击无后台，如未出现无解的情况几本无敌！"},
      {texts::kInstantCaption, u8"秒杀"},
      {texts::kHintLabel,
       u8"F4开始消，（如果要修改速度，请先停止消。）\r\n速度过快可能消得不完全，重新再点F4即可。"},
      {texts::kAutoRunStart, u8"开始"},
      {texts::kAutoRunStop, u8"停止"},
      {texts::kCaptureCaption, u8"抓图到文件"},
      {texts::kAnalyzeCaption, u8"分析图块方阵"},
      {texts::kTestCaption, u8"测试"},
      {texts::kTitleGameMinimized, u8"游戏窗口已最小化"},
      {texts::kStatusContact, u8"问题与建议见说明"},
      {texts::kStatusHotkeyTaken, u8"F4 热键被占用"},
      {texts::kStatusGameElevated, u8"请以管理员运行"},
      {texts::kStatusGameMinimized, u8"游戏已最小化"},
      {texts::kStatusGameOffScreen, u8"游戏超出屏幕"},
      {texts::kStatusGameCovered, u8"游戏被遮挡"},
      {texts::kStatusMouseButtonHeld, u8"请松开鼠标按键"},
      {texts::kHintBlankCapture, u8"画面截取为空白"},
      {texts::kHintNoTiles, u8"画面中没有图块"},
      {texts::kHintOddKinds, u8"图块不成对"},
      {texts::kStatusOthersBefore, u8" +"},
      {texts::kTipContact, u8"问题与建议见使用说明 guide.zh-CN.txt，它和本工具在同一个压缩包里"},
      {texts::kTipHotkeyTaken,
       u8"F4 热键被别的程序占用：只有按 F4 键不起作用，无人值守和防止断链照常工作；"
       u8"要用 F4 键，关掉那个程序，点 × 关掉本面板，再启动本工具"},
      {texts::kTipGameElevated,
       u8"游戏以管理员身份运行：Windows 会丢掉本工具的点击，先点 × "
       u8"关掉本面板，再以管理员身份运行本工具"},
      {texts::kTipGameMinimized, u8"游戏窗口已最小化：点击暂停，还原游戏窗口后自动继续"},
      {texts::kTipGameOffScreen,
       u8"游戏窗口超出屏幕：点击暂停，把游戏窗口整个移回屏幕内后自动继续"},
      {texts::kTipGameCovered,
       u8"游戏窗口被遮挡：点击暂停，移开挡住棋盘的窗口（任务栏挡住时把游戏窗口往上移）"
       u8"后自动继续"},
      {texts::kTipMouseButtonHeld,
       u8"鼠标按键被按住或正在拖动窗口：点击暂停，松开鼠标按键后自动继续"},
      {texts::kTipBlankCapture,
       u8"游戏画面截取为空白：屏幕锁定或游戏用截不到的方式绘制？点击暂停，截到画面后自动继续"},
      {texts::kTipNoTiles, u8"画面中没有找到图块：游戏未开局，或显示缩放不是 100%？"},
      {texts::kTipOddKindsBefore, u8"有 "},
      {texts::kTipOddKindsAfter, u8" 种图块为单数：图块被选中，或显示缩放不是 100%？"},
  };
  for (const Case& c : cases) {
    // EXPECT rather than ASSERT lets the loop go on, so one run reports all the texts that differ.
    // The wording is copied into a std::string because standard streams do not print char8_t text.
    EXPECT_EQ(gbkOf(c.says), c.gbk) << std::string(c.says.begin(), c.says.end());
  }
}

}  // namespace
}  // namespace pairlink
