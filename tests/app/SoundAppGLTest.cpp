// A windowed run plays sound: the audio device opens and the mixer pulls
// the music through it (SDL's dummy driver, which runs the mixer at the
// device's pace). A headless run opens no device at all, and a window
// without any device plays on silent after one warning.
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

const std::regex MIXED(R"(audio closed after mixing ([0-9.]+) s \(loudest sample ([0-9.]+)\))");

TEST(SoundAppGLTest, AWindowMixesTheMusicHeadlessOpensNoDeviceAndNoDeviceIsOneWarning) {
    TempDirectory temp;
    const std::string data = " --data-dir " + (temp / "data").string();

    const GameRun windowed = RunGame("--window 270x480 --seconds 2" + data, "SDL_AUDIODRIVER=dummy ");
    ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
    EXPECT_NE(windowed.output.find("audio 44100 Hz, 2 channels"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("GameSounds - 7 effects and 16 s of music made in"), std::string::npos)
        << windowed.output;
    std::smatch mixed;
    ASSERT_TRUE(std::regex_search(windowed.output, mixed, MIXED)) << windowed.output;
    EXPECT_GT(std::stod(mixed[1]), 0.2) << "the mixer's callback hardly ran";
    EXPECT_GT(std::stod(mixed[2]), 0.05) << "the music never reached the mix";

    const GameRun headless = RunGame("--headless --seconds 2" + data, "SDL_AUDIODRIVER=dummy ");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_EQ(headless.output.find("audio"), std::string::npos) << headless.output;
    EXPECT_EQ(headless.output.find("GameSounds"), std::string::npos) << headless.output;
    EXPECT_EQ(headless.output.find("No sound"), std::string::npos) << headless.output;

    const GameRun deaf = RunGame("--window 270x480 --seconds 1" + data, "SDL_AUDIODRIVER=no-such-driver ");
    ASSERT_EQ(deaf.exitCode, 0) << deaf.output;
    const size_t warning = deaf.output.find("No sound: ");
    ASSERT_NE(warning, std::string::npos) << deaf.output;
    EXPECT_EQ(deaf.output.find("No sound: ", warning + 1), std::string::npos) << "warned more than once";
    EXPECT_EQ(deaf.output.find("GameSounds"), std::string::npos) << deaf.output;
}

}  // namespace
