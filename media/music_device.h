// The music device: the sequencer the Music menu drives with Open, Play and
// Close, and its completion report. Exactly one report with code 1 comes when
// the piece open has played to its end; none after a close or after another
// piece (or the same one again) was started.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::media {

class AudioRenderer;

// Completion report codes.
inline constexpr int kNotifySuccessful = 1;
inline constexpr int kNotifyFailure = 8;

// What the music player needs of its device.
class MusicDevice {
public:
    virtual ~MusicDevice() = default;
    // Close, then open the file and play it from its beginning.
    virtual void start(const std::string& path) = 0;
    // The piece open starts again from its beginning.
    virtual void replay() = 0;
    // The music stops at once; no report follows.
    virtual void close() = 0;
};

class SequencerDevice : public MusicDevice {
public:
    explicit SequencerDevice(AudioRenderer& renderer) : renderer_(renderer) {}

    void start(const std::string& path) override;
    void replay() override;
    void close() override;
    bool isOpen() const { return bytes_ != nullptr; }

    // On the user-interface thread, from the renderer's end of piece `id` after `frames`.
    void pieceEnded(std::uint64_t id, std::int64_t frames);
    // The completion report.
    std::function<void(int notifyCode)> onDone;

private:
    void playOpenPiece();

    AudioRenderer& renderer_;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;  // the piece open
    double seconds_ = 0;
    std::uint64_t lastId_ = 0, playingId_ = 0;
};

}  // namespace velmora::media
