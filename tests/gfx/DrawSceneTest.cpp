// Whole frames drawn from the drawing state with a stand-in asset set:
// each picture a solid colour of its own with a transparent top-left quarter.

#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "gfx/Display.h"
#include "gfx/testing/FixtureAssets.h"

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
        display->boardView.fill(BoardViewEmpty);
        display->capturedCount.fill(0);
        display->dialogState = -1;
        display->cursorX = 45;
        display->cursorY = 360;
    }

    void TearDown() override {
        display.reset();
        DestroyWindow(window);
        test::ResetPlatform();
    }

    Pixel565 At(int x, int y) const { return test::PixelAt(display->GetBackBuffer(), x, y); }
    Pixel565 Piece(int set, int number) const { return Color565(AssetGroup::Piece, set, number); }

    static test::TempFolder* folder;
    WindowHandle window = nullptr;
    std::unique_ptr<Display> display;
};

test::TempFolder* DrawSceneTest::folder = nullptr;

TEST_F(DrawSceneTest, FreshDisplayStartValues) {
    EXPECT_EQ(display->hoverRow, -1);
    EXPECT_EQ(display->selectedRow, -1);
    EXPECT_EQ(display->hoverButton, -1);
    EXPECT_EQ(display->difficulty, 1);
    EXPECT_EQ(display->cursorShape, 0);
    EXPECT_EQ(display->backgroundIndex, 0);
    EXPECT_EQ(display->boardIndex, 0);
    EXPECT_EQ(display->pieceSetIndex, 0);
    WindowHandle second = test::CreateTestWindow();
    {
        Display fresh(second, 640, 480);
        for (std::uint8_t cell : fresh.boardView) EXPECT_EQ(cell, BoardViewFaceDown);
        EXPECT_FALSE(fresh.pieceImages[3][14]->IsEmpty());
    }
    DestroyWindow(second);
}

TEST_F(DrawSceneTest, BackgroundBoardIconAndPiecesAtTheirPlaces) {
    display->backgroundIndex = 2;
    display->boardIndex = 4;
    display->difficulty = 2;
    display->pieceSetIndex = 2;
    display->boardView[0] = 9;           // row 0, column 0
    display->boardView[3 * 8 + 7] = 14;  // row 3, column 7
    display->boardView[1 * 8 + 2] = BoardViewFaceDown;
    display->DrawScene();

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
    display->capturedCount[6] = 5;   // kind 7 at (397, 65) ... (397, 25)
    display->capturedCount[3] = 1;   // kind 4 at x 293
    display->capturedCount[4] = 1;   // kind 5 at x 241
    display->capturedCount[7] = 1;   // kind 8 at (397, 445)
    display->capturedCount[13] = 2;  // kind 14 at (85, 445) and (85, 435)
    display->capturedCount[0] = -3;  // a negative count shows nothing
    display->DrawScene();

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
    display->boardView[1 * 8 + 2] = 3;
    display->selectedRow = 1;
    display->selectedCol = 2;
    display->DrawScene();
    EXPECT_EQ(At(176, 208), Color565(AssetGroup::Select, 0, 0));
    EXPECT_EQ(At(176 - 22 + 30, 208 - 24 + 46), Color565(AssetGroup::Select, 0, 0));
}

TEST_F(DrawSceneTest, DialogAndItsMarksCoverTheBannerAndTheCursorCoversAll) {
    display->gameResult = 1;
    display->dialogState = 0;
    display->twoPlayerMode = 0;
    display->humanFirst = 1;
    display->cursorX = 320;
    display->cursorY = 200;
    display->DrawScene();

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
    int twoPlayerMode;
    int gameResult;
    int bannerShown;
    int resultAfter;
};

class ResultBannerTest : public DrawSceneTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultBannerTest, BannerByResultAndMode) {
    const ResultCase& c = GetParam();
    display->twoPlayerMode = c.twoPlayerMode;
    display->gameResult = c.gameResult;
    display->DrawScene();
    EXPECT_EQ(At(320, 200), Color565(AssetGroup::Banner, 0, c.bannerShown));
    EXPECT_EQ(display->gameResult, c.resultAfter);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultBannerTest,
                         ::testing::Values(ResultCase{"HumanLost", 0, 1, 0, 1},
                                           ResultCase{"HumanWon", 0, 2, 1, 2},
                                           ResultCase{"TwoPlayersSecondSideLost", 1, 2, 0, 1}),
                         test::CaseName());

TEST_F(DrawSceneTest, CursorIsCutAtTheTopAndDroppedAtTheOtherEdges) {
    const Pixel565 cursor = Color565(AssetGroup::Cursor, 0, 0);
    display->cursorX = 100;
    display->cursorY = 0;
    display->DrawScene();
    // Rows 1..24 of the picture land on screen rows 0..23.
    EXPECT_EQ(At(110, 0), cursor);
    EXPECT_EQ(At(110, 23), cursor);
    EXPECT_NE(At(110, 24), cursor);

    display->cursorX = 616;
    display->cursorY = 456;
    display->DrawScene();
    EXPECT_EQ(At(639, 479), cursor);

    display->cursorX = 617;
    display->DrawScene();
    EXPECT_NE(At(639, 479), cursor);
}

TEST_F(DrawSceneTest, StrayIndexesDrawNothing) {
    display->DrawScene();
    const Pixel565 background = Color565(AssetGroup::Background, 0, 0);
    display->boardView[0] = 15;
    display->boardView[1] = 127;
    display->cursorShape = 7;
    display->twoPlayerMode = 3;
    display->humanFirst = -2;
    display->dialogState = 0;
    display->difficulty = 3;
    display->gameResult = 9;
    display->DrawScene();
    EXPECT_EQ(At(80, 148), Color565(AssetGroup::BoardPicture, 0, 0));
    EXPECT_EQ(At(128, 148), Color565(AssetGroup::BoardPicture, 0, 0));
    EXPECT_EQ(At(184 + 10, 186 + 10), Color565(AssetGroup::Dialog, 0, 0));  // no mark
    EXPECT_EQ(At(583 + 30, 171 + 20), background);

    // With no background picture the frame is drawn over the last one.
    display->backgroundIndex = 6;
    display->pieceSetIndex = -1;
    display->capturedCount[6] = 5;
    display->DrawScene();
    EXPECT_EQ(At(397, 30), background);
}

}  // namespace
}  // namespace kelvaro
