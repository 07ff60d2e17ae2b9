#include "board/window_picture.h"

#include <gtest/gtest.h>

#include "game_screen.h"
#include "platform/bmp_layout.h"
#include "sim/sim_desktop.h"

namespace pairlink {
namespace {

// F4 without the game takes a picture of the whole screen; once the game is
// back, its smaller picture must not keep the screen's room.
TEST(WindowPicture, KeepsNoRoomThatALargerPictureBeforeItTook) {
  SimDesktop desktop;
  desktop.setScreen(1920, 1080, 0x203040);
  Image picture;
  takeWindowPicture(desktop, 0, picture);
  ASSERT_EQ(picture.width(), 1920);

  const WindowHandle game = testing::openGameWindow(desktop);
  testing::paintTile(desktop.window(game).picture, {1, 1}, 3);
  takeWindowPicture(desktop, game, picture);
  const ByteString expected = desktop.captureWindowBmp(game);
  EXPECT_EQ(picture.exportBmp(), expected);
  EXPECT_LE(picture.storageSize(), expected.size());

  // A capture that fails leaves no picture, and the next one is whole.
  desktop.closeWindow(game);
  takeWindowPicture(desktop, game, picture);
  EXPECT_TRUE(picture.empty());
  takeWindowPicture(desktop, 0, picture);
  EXPECT_EQ(picture.width(), 1920);
}

TEST(WindowPicture, CaptureStorageIsReusedAtItsSizeAndGivenBackWhenLarger) {
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(bmp::makeBlank24(bytes, 1920, 1080));
  ASSERT_TRUE(bmp::makeBlank24(bytes, 800, 600));
  EXPECT_EQ(bytes.capacity(), bytes.size());
  const std::uint8_t* pages = bytes.data();
  ASSERT_TRUE(bmp::makeBlank24(bytes, 800, 600));
  EXPECT_EQ(bytes.data(), pages);

  Image tile;
  ASSERT_TRUE(tile.loadBmp(bmp::blank24(1920, 1080)));
  ASSERT_TRUE(tile.create(26, 30, 24));
  EXPECT_LE(tile.storageSize(), tile.exportBmp().size());
}

}  // namespace
}  // namespace pairlink
