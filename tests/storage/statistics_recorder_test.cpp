// The record of a match, appended by the engine's observer without any toolkit.
#include "statistics_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_bytes.h"
#include "statistics_codec.h"

using namespace velmora;

namespace {

TEST(StatisticsRecorder, AppendsOneLinePerNewGame) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora-recorder-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string why;
    storage::StatisticsRecorder recorder((dir / "stat.qzd").string(),
                                         [&why](const std::string& w) { why = w; });
    GameState s;
    s.coppie[1] = "Tom-Carlo";
    s.punti_coppia1 = 7;
    s.punti_coppia2 = 11;
    recorder.matchEnded(s);
    s.punti_coppia1 = 12;
    recorder.matchEnded(s);
    EXPECT_EQ(velmora::testing::fileBytes(dir / "stat.qzd"),
              storage::recordLine("Tom-Carlo", 7, 11) + storage::recordLine("Tom-Carlo", 12, 11));
    EXPECT_TRUE(why.empty());

    // A folder where the file should be: the reason is told, nothing is thrown.
    storage::StatisticsRecorder refused(dir.string(), [&why](const std::string& w) { why = w; });
    refused.matchEnded(s);
    EXPECT_NE(why.find(dir.string()), std::string::npos) << why;
    std::filesystem::remove_all(dir);
}

}  // namespace
