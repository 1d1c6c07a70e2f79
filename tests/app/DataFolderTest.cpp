// Finding the folder with the pictures and sounds from wherever the game
// is started.

#include "app/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelvaro-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // An installed tree: prefix/bin/ and prefix/share/kelvaro/Bmp/; a
        // build tree: build/bin/Bmp/; and a folder without data.
        fs::create_directories(root / "prefix/bin");
        fs::create_directories(root / "prefix/share/kelvaro/Bmp");
        fs::create_directories(root / "build/bin/Bmp");
        fs::create_directories(root / "elsewhere");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(DataFolderTest, TheCurrentFolderWinsWhenItHoldsTheData) {
    EXPECT_EQ(FindDataFolder(root / "build/bin", root / "prefix/bin"), root / "build/bin");
}

TEST_F(DataFolderTest, OtherwiseTheProgramsOwnFolder) {
    EXPECT_EQ(FindDataFolder(root / "elsewhere", root / "build/bin"), root / "build/bin");
}

TEST_F(DataFolderTest, OtherwiseTheInstalledDataBesideTheProgram) {
    EXPECT_EQ(FindDataFolder(root / "elsewhere", root / "prefix/bin"),
              root / "prefix/share/kelvaro");
}

TEST_F(DataFolderTest, NoneWhenNoFolderHoldsTheData) {
    EXPECT_EQ(FindDataFolder(root / "elsewhere", root / "elsewhere"), std::nullopt);
    EXPECT_EQ(FindDataFolder(root / "elsewhere", fs::path()), std::nullopt);
    // A file named Bmp is not the pictures folder.
    fs::create_directories(root / "fake");
    { std::ofstream(root / "fake/Bmp") << "x"; }
    EXPECT_EQ(FindDataFolder(root / "fake", fs::path()), std::nullopt);
}

TEST(ProgramFolder, IsTheFolderOfThisTestProgram) {
    const fs::path folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(folder / "kelvaro_app_tests"));
}

}  // namespace
}  // namespace kelvaro
