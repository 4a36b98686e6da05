// A screenshot that cannot be written is a failed run, not "screenshot saved".
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

namespace {

TEST(ScreenshotAppGLTest, AScreenshotThatCannotBeWrittenFailsTheRunAndLeavesNoFile) {
    TempDirectory temp;
    // None of these folders exist, so the picture has nowhere to go.
    const fs::path missing = temp / "no" / "such" / "folder" / "shot.png";
    const GameRun intoNothing = RunGame("--headless --frames 40 --screenshot " + missing.string() +
                                        " --screenshot-at 0.3 --data-dir " + (temp / "data").string());
    EXPECT_EQ(intoNothing.exitCode, 7) << intoNothing.output;
    EXPECT_NE(intoNothing.output.find("cannot write the screenshot " + missing.string()), std::string::npos)
        << intoNothing.output;
    // Looks at the topmost missing folder, which would exist if any part of the path had been
    // created.
    EXPECT_FALSE(fs::exists(temp / "no")) << "--screenshot made folders";

    // A full disk, as the file-size limit shows it: the write fails part way.
    const fs::path shot = temp / "shot.png";
    // The second argument opens a quoted bash command that the end of the first one closes. An
    // ignored XFSZ stays ignored across exec, so passing the limit makes the write fail with "File
    // too large" instead of killing the game. The large window makes a picture too big for the
    // limit.
    const GameRun full = RunGame("--headless --window 2000x4000 --frames 40 --screenshot " + shot.string() +
                                 " --screenshot-at 0.3 --data-dir " + (temp / "data").string() + " 2>&1'",
                                 "bash -c 'trap \"\" XFSZ; ulimit -f 200; exec ");
    EXPECT_EQ(full.exitCode, 7) << full.output;
    EXPECT_NE(full.output.find("File too large"), std::string::npos) << full.output;
    EXPECT_EQ(full.output.find("screenshot saved"), std::string::npos) << full.output;
    EXPECT_FALSE(fs::exists(shot)) << "a partial picture was left";
}

TEST(ScreenshotAppGLTest, AScreenshotDueAfterTheRunEndsIsNamedInAWarningAndFailsTheRun) {
    TempDirectory temp;
    const fs::path early = temp / "early.png";
    const fs::path late = temp / "late.png";
    // Times pair with pictures in order: early.png at 0.5 s falls inside the one-second run,
    // late.png at 3 s does not.
    const GameRun run = RunGame("--headless --seconds 1 --screenshot " + early.string() + " --screenshot " + late.string() +
                                " --screenshot-at 0.5 --screenshot-at 3 --data-dir " + (temp / "data").string());
    // One missed picture fails the run even though the other was saved.
    EXPECT_EQ(run.exitCode, 7) << run.output;
    EXPECT_TRUE(fs::exists(early)) << run.output;
    EXPECT_FALSE(fs::exists(late));
    EXPECT_NE(run.output.find("[warning] The screenshot " + late.string() + " at 3 s was not taken: the run ended at 1.00"),
              std::string::npos)
        << run.output;
}

}  // namespace
