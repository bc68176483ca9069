// The whole program heard for real: it plays a hand with music chosen in its menu
// against a PulseAudio daemon of its own (a null sink, recorded from its monitor),
// and the recording holds the music and a card sound at every play. Without any
// sound server it plays the same hand silently.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "command_output.h"
#include "file_bytes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;

std::string run(const std::string& command) { return velmora::testing::commandOutput(command); }

std::string slurp(const fs::path& path) { return velmora::testing::fileBytes(path); }

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool waitFor(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < seconds * 100; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

// Ends a process this test started, however the test ends, and waits (a little) for it to go.
struct Started {
    int pid = 0;
    void end() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitFor([&] { return kill(pid, 0) != 0; }, 3);
        pid = 0;
    }
    ~Started() { end(); }
};

struct Folder {
    fs::path path = fs::temp_directory_path() / ("velmora-sound-program-" + std::to_string(getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path / "runtime");
        fs::permissions(path / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// The program, one hand, under its own X server; returns its standard error.
std::string playOneHand(const std::string& env, const std::string& options, const fs::path& log) {
    const std::string command = env +
                                " xvfb-run -a -s '-screen 0 1280x1024x24' '" VELMORA_DRIVE "' --matches 0 " +
                                options + " 2> '" + log.string() + "'";
    std::system(command.c_str());
    return slurp(log);
}

// Where the recording turns noisy: the card sound is broadband noise, the music is
// not, so the envelope of the sample-to-sample difference rises at each card.
std::vector<double> onsets(const std::vector<float>& samples) {
    constexpr int hop = kRate / 200;  // 5 ms
    std::vector<double> found;
    bool above = false;
    for (std::size_t i = 1; i + hop < samples.size(); i += hop) {
        double sum = 0;
        for (std::size_t j = i; j < i + hop; ++j)
            sum += (samples[j] - samples[j - 1]) * (samples[j] - samples[j - 1]);
        const bool now = std::sqrt(sum / hop) > 0.02;
        if (now && !above) found.push_back(static_cast<double>(i) / kRate);
        above = now;
    }
    return found;
}

double rms(const std::vector<float>& samples, double from, double to) {
    const auto a = static_cast<std::size_t>(std::max(0.0, from) * kRate);
    const auto b = std::min(samples.size(), static_cast<std::size_t>(to * kRate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += samples[i] * samples[i];
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
}

TEST(SoundProgram, MusicAndTheCardSoundsAreHeard) {
    if (run("command -v xvfb-run pulseaudio parec pactl").empty())
        GTEST_SKIP() << "xvfb-run, pulseaudio or pulseaudio-utils missing";
    Folder dir;
    const fs::path runtime = dir.path / "runtime";
    const std::string env = "env -u QT_QPA_PLATFORM -u PULSE_SERVER XDG_RUNTIME_DIR='" + runtime.string() +
                            "' HOME='" + runtime.string() + "'";
    // The daemon, with a null sink as its only output.
    const std::string daemon =
        run(env +
            " sh -c 'pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr "
            "--load=\"module-null-sink sink_name=null\" --load=module-native-protocol-unix "
            ">/dev/null 2>&1 & echo $!'");
    Started daemonProcess{std::atoi(daemon.c_str())};
    ASSERT_GT(daemonProcess.pid, 0);
    ASSERT_TRUE(
        waitFor([&] { return run(env + " pactl info 2>/dev/null").find("Server") != std::string::npos; }, 10))
        << "the daemon did not start";

    // The recording runs before the program starts; its first second is at `recordingStart`.
    const fs::path raw = dir.path / "recording.raw";
    Started recorder{std::atoi(
        run(env +
            " sh -c 'parec -d null.monitor --latency-msec=10 --format=s16le --rate=44100 --channels=1 \"" +
            raw.string() + "\" >/dev/null 2>&1 & echo $!'")
            .c_str())};
    ASSERT_GT(recorder.pid, 0);
    ASSERT_TRUE(waitFor([&] { return fs::exists(raw) && fs::file_size(raw) > 0; }, 10));
    const double recordingStart = nowMs() - static_cast<double>(fs::file_size(raw)) / 2 / kRate * 1000;

    const fs::path cards = dir.path / "cards.txt";
    const std::string out = playOneHand(env, "--scale 0.15 --music 101 --card-log '" + cards.string() + "'",
                                        dir.path / "drive.log");
    recorder.end();
    EXPECT_NE(out.find("0 matches, 1 hands"), std::string::npos) << out;
    EXPECT_NE(out.find("audio output pulseaudio"), std::string::npos) << out;

    const std::string bytes = slurp(raw);
    std::vector<float> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto lo = static_cast<unsigned char>(bytes[2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        samples[i] = static_cast<float>(static_cast<std::int16_t>(lo | hi << 8)) / 32768.0f;
    }
    std::vector<double> plays;  // seconds into the recording
    std::ifstream log(cards);
    for (double ms; log >> ms;) plays.push_back((ms - recordingStart) / 1000);
    ASSERT_GT(plays.size(), 40u) << out;
    ASSERT_GT(samples.size(), static_cast<std::size_t>(plays.back() * kRate)) << "recording too short";

    // A card sound at every play that stands apart from the one before (the deal is
    // quick), a few milliseconds after it; the first ones may fall before the output opened.
    const std::vector<double> heard = onsets(samples);
    int apart = 0, matched = 0;
    for (std::size_t i = 1; i < plays.size(); ++i) {
        if (plays[i] - plays[i - 1] < 0.15 || plays[i] < plays[0] + 1) continue;
        ++apart;
        for (double t : heard) matched += t > plays[i] - 0.01 && t < plays[i] + 0.06;
    }
    EXPECT_GT(apart, 15);
    EXPECT_GE(matched, apart * 9 / 10) << matched << " of " << apart << " plays heard";
    EXPECT_LE(heard.size(), plays.size() + 5) << "noise where nobody played";

    // Music between the plays: every quarter of a second without a card sound.
    int quietStretches = 0, withMusic = 0;
    for (std::size_t i = 1; i < plays.size(); ++i) {
        for (double t = plays[i - 1] + 0.15; t + 0.25 < plays[i]; t += 0.25) {
            ++quietStretches;
            withMusic += rms(samples, t, t + 0.25) > 0.003;
        }
    }
    std::printf("card sounds heard at %d of %d plays apart; music in %d of %d stretches between plays\n",
                matched, apart, withMusic, quietStretches);
    EXPECT_GE(quietStretches, 10);
    EXPECT_GE(withMusic, quietStretches * 9 / 10) << withMusic << " of " << quietStretches;
}

TEST(SoundProgram, WithoutASoundServerTheHandIsPlayedSilently) {
    if (run("command -v xvfb-run").empty()) GTEST_SKIP() << "xvfb-run missing";
    Folder dir;
    // No daemon to reach (and none started on demand), no sound card.
    const std::string env = "env -u QT_QPA_PLATFORM PULSE_SERVER=unix:/nonexistent XDG_RUNTIME_DIR='" +
                            (dir.path / "runtime").string() + "'";
    const auto started = std::chrono::steady_clock::now();
    const std::string out = playOneHand(env, "--scale 0 --music 101", dir.path / "drive.log");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_NE(out.find("0 matches, 1 hands"), std::string::npos) << out;
    EXPECT_NE(out.find("audio output none"), std::string::npos) << out;
    EXPECT_LT(seconds, 60) << out;
}

}  // namespace
