// Whole frames drawn from the UI state and the board view with a stand-in
// asset set:
// each picture a solid colour of its own with a transparent top-left quarter.

#include <gtest/gtest.h>

#include <memory>

#include "gfx/Display.h"
#include "gfx/testing/FixtureAssets.h"
#include "tests/platform/video/TestSupport.h"

namespace kelvaro {
namespace {

Pixel565 Color565(AssetGroup group, int set, int index) {
    return PackRgb565(FixtureColor(group, set, index));
}

class DrawSceneTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = new test::TempFolder();
        folder->Enter();  // the display reads Bmp\... from the current folder
        ASSERT_TRUE(WriteFixtureAssets(folder->Path(), 4, 4));
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override {
        test::ResetPlatform();
        window = test::CreateTestWindow();
        ASSERT_NE(window, nullptr);
        display = std::make_unique<Display>(window, 640, 480);
        ASSERT_NE(display->GetBackBuffer(), nullptr);
        // A quiet position: every cell empty, nothing captured, no dialog,
        // the cursor in the bottom-left corner of the board.
        view.cells.fill(BoardViewEmpty);
        view.captured.fill(0);
        ui.cursor = {45, 360};
    }

    void TearDown() override {
        display.reset();
        DestroyWindow(window);
        test::ResetPlatform();
    }

    void Draw() { display->DrawScene(ui, view); }
    Pixel565 At(int x, int y) const { return test::PixelAt(display->GetBackBuffer(), x, y); }
    Pixel565 Piece(int set, int number) const { return Color565(AssetGroup::Piece, set, number); }

    static test::TempFolder* folder;
    WindowHandle window = nullptr;
    std::unique_ptr<Display> display;
    UiState ui;
    BoardView view;
};

test::TempFolder* DrawSceneTest::folder = nullptr;

TEST_F(DrawSceneTest, StartValuesAndEveryPictureLoaded) {
    const UiState fresh;
    EXPECT_FALSE(fresh.hoverSquare);
    EXPECT_FALSE(fresh.selected);
    EXPECT_FALSE(fresh.hoverControl);
    EXPECT_FALSE(fresh.dialogOpen);
    EXPECT_EQ(fresh.difficulty, 1);
    EXPECT_EQ(fresh.cursorShape, CursorShape::Arrow);
    EXPECT_EQ(fresh.background, 0);
    EXPECT_EQ(fresh.boardPicture, 0);
    EXPECT_EQ(fresh.pieceSet, 0);
    EXPECT_EQ(fresh.result, ShownResult::None);
    for (std::uint8_t cell : BoardView{}.cells) EXPECT_EQ(cell, BoardViewFaceDown);
    WindowHandle second = test::CreateTestWindow();
    {
        Display freshDisplay(second, 640, 480);
        EXPECT_FALSE(freshDisplay.pieceImages[3][14]->IsEmpty());
    }
    DestroyWindow(second);
}

TEST_F(DrawSceneTest, BackgroundBoardIconAndPiecesAtTheirPlaces) {
    ui.background = 2;
    ui.boardPicture = 4;
    ui.difficulty = 2;
    ui.pieceSet = 2;
    view.cells[0] = 9;           // row 0, column 0
    view.cells[3 * 8 + 7] = 14;  // row 3, column 7
    view.cells[1 * 8 + 2] = BoardViewFaceDown;
    Draw();

    EXPECT_EQ(At(5, 5), Color565(AssetGroup::Background, 0, 2));
    EXPECT_EQ(At(38 + 210, 98 + 2), Color565(AssetGroup::BoardPicture, 0, 4));
    EXPECT_EQ(At(583 + 30, 171 + 20), Color565(AssetGroup::Difficulty, 0, 2));
    EXPECT_EQ(At(80, 148), Piece(2, 9));
    EXPECT_EQ(At(416, 328), Piece(2, 14));
    EXPECT_EQ(At(176, 208), Piece(2, 0));  // face down: the set's back picture
    // An empty cell shows the board; the keyed corner of a piece shows it too.
    EXPECT_EQ(At(128, 148), Color565(AssetGroup::BoardPicture, 0, 4));
    EXPECT_EQ(At(61, 127), Color565(AssetGroup::BoardPicture, 0, 4));
}

TEST_F(DrawSceneTest, CapturedStacksRiseTenPixelsAPiece) {
    view.captured[6] = 5;   // kind 7 at (397, 65) ... (397, 25)
    view.captured[3] = 1;   // kind 4 at x 293
    view.captured[4] = 1;   // kind 5 at x 241
    view.captured[7] = 1;   // kind 8 at (397, 445)
    view.captured[13] = 2;  // kind 14 at (85, 445) and (85, 435)
    view.captured[0] = -3;  // a negative count shows nothing
    Draw();

    const Pixel565 background = Color565(AssetGroup::Background, 0, 0);
    // Top piece's first row at 25 - 22 = 3, bottom piece's last at 65 + 22 = 87.
    EXPECT_EQ(At(397, 3), Piece(0, 7));
    EXPECT_EQ(At(397, 2), background);
    EXPECT_EQ(At(397, 87), Piece(0, 7));
    EXPECT_EQ(At(397, 88), background);
    EXPECT_EQ(At(241, 65), Piece(0, 5));
    EXPECT_EQ(At(293, 65), Piece(0, 4));
    EXPECT_EQ(At(397, 445), Piece(0, 8));
    EXPECT_EQ(At(85, 435 - 22), Piece(0, 14));
    EXPECT_EQ(At(85, 435 - 23), background);
    EXPECT_EQ(At(85, 65), background);
}

TEST_F(DrawSceneTest, SelectionMarkOnTheSelectedCell) {
    view.cells[1 * 8 + 2] = 3;
    ui.selected = BoardSquare{1, 2};
    Draw();
    EXPECT_EQ(At(176, 208), Color565(AssetGroup::Select, 0, 0));
    EXPECT_EQ(At(176 - 22 + 30, 208 - 24 + 46), Color565(AssetGroup::Select, 0, 0));
}

TEST_F(DrawSceneTest, DialogAndItsMarksCoverTheBannerAndTheCursorCoversAll) {
    ui.result = ShownResult::HumanLost;
    ui.dialogOpen = true;
    ui.mode = GameMode::AgainstComputer;
    ui.firstPlayer = FirstPlayer::Human;
    ui.cursor = {320, 200};
    Draw();

    const Pixel565 dialog = Color565(AssetGroup::Dialog, 0, 0);
    const Pixel565 mark = Color565(AssetGroup::DialogMark, 0, 0);
    EXPECT_EQ(At(230, 180), dialog);            // inside the banner's extent
    EXPECT_EQ(At(184 + 10, 186 + 10), mark);    // control 6: against the computer
    EXPECT_EQ(At(331 + 10, 226 + 10), mark);    // control 9: human first
    EXPECT_EQ(At(331 + 10, 186 + 10), dialog);  // control 7
    EXPECT_EQ(At(184 + 10, 226 + 10), dialog);  // control 8
    EXPECT_EQ(At(330, 210), Color565(AssetGroup::Cursor, 0, 0));
}

struct ResultCase {
    const char* name;
    ShownResult result;
    int bannerShown;
};

class ResultBannerTest : public DrawSceneTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultBannerTest, BannerByResult) {
    const ResultCase& c = GetParam();
    ui.result = c.result;
    Draw();
    EXPECT_EQ(At(320, 200), Color565(AssetGroup::Banner, 0, c.bannerShown));
}

INSTANTIATE_TEST_SUITE_P(Results, ResultBannerTest,
                         ::testing::Values(ResultCase{"HumanLost", ShownResult::HumanLost, 0},
                                           ResultCase{"HumanWon", ShownResult::HumanWon, 1},
                                           ResultCase{"Draw", ShownResult::Draw, 2}),
                         test::CaseName());

TEST_F(DrawSceneTest, CursorIsCutAtEveryEdge) {
    const Pixel565 cursor = Color565(AssetGroup::Cursor, 0, 0);
    ui.cursor = {100, 0};
    Draw();
    // Rows 1..24 of the picture land on screen rows 0..23.
    EXPECT_EQ(At(110, 0), cursor);
    EXPECT_EQ(At(110, 23), cursor);
    EXPECT_NE(At(110, 24), cursor);

    ui.cursor = {616, 456};
    Draw();
    EXPECT_EQ(At(639, 479), cursor);

    // Past the old limits the pointer is cut, not dropped: its columns and
    // rows that lie on the screen still show. (The stand-in cursor keeps its
    // top-left quarter transparent, so its middle is looked at.)
    ui.cursor = {630, 470};
    Draw();
    EXPECT_EQ(At(639, 479), cursor);
    EXPECT_EQ(At(639, 475), cursor);
    ui.cursor = {-10, 300};
    Draw();
    EXPECT_EQ(At(0, 310), cursor);
}

TEST_F(DrawSceneTest, StrayIndexesDrawNothing) {
    Draw();
    const Pixel565 background = Color565(AssetGroup::Background, 0, 0);
    view.cells[0] = 15;
    view.cells[1] = 127;
    ui.difficulty = 3;
    Draw();
    EXPECT_EQ(At(80, 148), Color565(AssetGroup::BoardPicture, 0, 0));
    EXPECT_EQ(At(128, 148), Color565(AssetGroup::BoardPicture, 0, 0));
    EXPECT_EQ(At(583 + 30, 171 + 20), background);

    // With no background picture the frame is drawn over the last one.
    ui.background = 6;
    ui.pieceSet = -1;
    view.captured[6] = 5;
    Draw();
    EXPECT_EQ(At(397, 30), background);
}

}  // namespace
}  // namespace kelvaro
