// Saves killed at random moments while a large picture is written, each in
// a child process of its own: the target is always either the old file or
// the whole new picture, and the folder keeps nothing else (a temporary
// left by one killed save is gone after the next).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SaveInChild.h"

namespace {

using namespace quelmar_test;

constexpr int kRounds = 60;
constexpr std::size_t kPictures = 2;
// Two large pictures of different sizes, so each save changes every byte count.
constexpr int kSides[kPictures] = {1024, 960};

class KilledSaves : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        for (std::size_t i = 0; i < kPictures; ++i) {
            views[i].reset(new SaveProbe);
            views[i]->CapturePicture(kSides[i], kSides[i]);
            pictures[i] = FileBytesOf(views[i]->m_dib);
        }
    }

    // Starts a save of picture `which` over the target in a child process.
    pid_t StartSave(std::size_t which)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            platform::seams::ScopedNamedTemporariesOnly namedTemporaries(GetParam());
            MessageBoxAnswers boxes(IDYES);
            FileDialogAnswers dialog({IDOK, target});
            RunCommand([&] { views[which]->OnFileSave(); });
            ::_exit(0);
        }
        return child;
    }

    // The names in the folder besides the target's.
    std::set<std::string> Others() const
    {
        std::set<std::string> others;
        for (const std::string& name : folder.Names()) {
            if (name != "picture.bmp")
                others.insert(name);
        }
        return others;
    }

    ScratchFolder folder;
    const std::string target = folder / "picture.bmp";
    std::unique_ptr<SaveProbe> views[kPictures];
    std::vector<unsigned char> pictures[kPictures];
};

TEST_P(KilledSaves, LeaveTheOldFileOrTheWholeNewPictureAndNothingElse)
{
    // How long one save takes here, to spread the kills over it and a little beyond.
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed = StartSave(0);
    ASSERT_GT(timed, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(timed, &status, 0), timed);
    const auto saveTime = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(ReadBytes(target), pictures[0]);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto latest = std::chrono::duration_cast<std::chrono::nanoseconds>(saveTime * 5 / 4).count();
    std::uniform_int_distribution<long long> delay(0, latest);

    std::vector<unsigned char> old = pictures[0];
    std::set<std::string> leftBefore;
    int killedMidway = 0;
    for (int round = 1; round <= kRounds; ++round) {
        const std::size_t which = old == pictures[0] ? 1 : 0;  // the picture the target does not hold
        const pid_t child = StartSave(which);
        ASSERT_GT(child, 0);
        const long long wait = delay(random);
        const timespec pause{static_cast<time_t>(wait / 1000000000), static_cast<long>(wait % 1000000000)};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const std::vector<unsigned char> now = ReadBytes(target);
        const bool isOld = now == old;
        EXPECT_TRUE(isOld || now == pictures[which])
            << "round " << round << ": the target holds " << now.size() << " bytes, neither file";
        if (isOld && WIFSIGNALED(status))
            ++killedMidway;
        old = now;

        // A kill may leave at most its own temporary (only where temporaries
        // are named while written, or between naming one and renaming it);
        // the next save that gets going removes it, and one that got as far
        // as the rename certainly has.
        const std::set<std::string> left = Others();
        EXPECT_LE(left.size(), 1u) << "round " << round;
        if (!isOld) {
            for (const std::string& name : left)
                EXPECT_FALSE(leftBefore.contains(name)) << "round " << round << ": " << name << " stayed";
        }
        leftBefore = left;
    }

    const pid_t last = StartSave(0);
    ASSERT_EQ(::waitpid(last, &status, 0), last);
    EXPECT_EQ(ReadBytes(target), pictures[0]);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"picture.bmp"});
    EXPECT_GT(killedMidway, 0) << "no kill came while a save was writing";
    std::printf("%d of %d saves killed before they were done\n", killedMidway, kRounds);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, KilledSaves, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

}  // namespace
