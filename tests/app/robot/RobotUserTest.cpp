// The robot user on the real window. `make test` runs a short session with a fixed seed; `make robot`
// runs a long one: ROBOT_STEPS steps with ROBOT_SEED (both from the environment), progress every
// ROBOT_PROGRESS steps, and on a failure the command line that repeats it.
#include "app/robot/RobotUser.h"
#include "app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vrln::app::test {
namespace {

uint64_t EnvNumber(const char* Name, uint64_t Default) {
    const char* text = std::getenv(Name);
    if (!text || !*text) return Default;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return end && *end == 0 ? value : Default;
}

std::string CountsText(const TRobotCounts& C) {
    char text[400];
    std::snprintf(text, sizeof text,
                  "%d commands, %d edits, %d clicks, %d undos, %d redos, %d saves, %d openings; checked: %d "
                  "single undos, %d save round trips, %d full undos",
                  C.Commands, C.Edits, C.Clicks, C.Undos, C.Redos, C.Saves, C.Opens, C.StepChecks,
                  C.RoundTrips, C.FullUndos);
    return text;
}

TEST(RobotUser, RandomSessionKeepsTheProjectWhole) {
    const uint64_t seed = EnvNumber("ROBOT_SEED", 20261215);
    const int steps = int(EnvNumber("ROBOT_STEPS", 40));
    const int progressEvery = int(EnvNumber("ROBOT_PROGRESS", 0));
    std::printf("robot: seed %llu, %d steps\n", static_cast<unsigned long long>(seed), steps);
    std::fflush(stdout);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TWindowFixture F;
    const char* samples[] = {"horizontal-styled.vrlp", "vertical-pictures.vrlp",
                             "right-aligned-collapsing.vrlp"};
    ASSERT_TRUE(F.Window->OpenTemplateFile(Sample(samples[seed % 3])));
    // A deeper history than the setting's default (as "UndoLevels" would give), so that a stretch
    // of steps with long typing still fits before the robot starts a new one.
    F.Window->ME.UndoLevels = 300;

    const auto started = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
            .count();
    };
    TRobotUser robot(*F.Window, *F.Prompts, folder.path(), seed);
    robot.AfterStep = [&](int Done) {
        RestartTestWatchdog();
        if (progressEvery > 0 && Done % progressEvery == 0) {
            std::printf("robot: %d of %d steps, %lld s\n", Done, steps, static_cast<long long>(seconds()));
            std::fflush(stdout);
        }
    };
    robot.StillWorking = [] { RestartTestWatchdog(); };
    const bool whole = robot.Run(steps);
    std::printf("robot: %d steps in %lld s (%s)\n", robot.StepsDone, static_cast<long long>(seconds()),
                CountsText(robot.Counts).c_str());
    EXPECT_TRUE(whole) << robot.Failure << "\nThe last steps:\n"
                       << robot.RecentSteps() << "Repeat with: make robot ROBOT_SEED=" << seed
                       << " ROBOT_STEPS=" << robot.StepsDone;
}

} // namespace
} // namespace vrln::app::test
