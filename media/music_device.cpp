#include "music_device.h"

#include "audio_renderer.h"
#include "midi_check.h"

namespace velmora::media {

void SequencerDevice::start(const std::string& path) {
    close();
    MidiSummary summary;
    // A missing or unplayable file leaves the device closed: silence, and no report.
    bytes_ = readPlayableMidi(path, &summary);
    seconds_ = summary.seconds;
    if (bytes_) playOpenPiece();
}

void SequencerDevice::replay() {
    if (bytes_) playOpenPiece();
}

void SequencerDevice::close() {
    if (!bytes_) return;
    bytes_.reset();
    playingId_ = 0;
    renderer_.stop();
}

void SequencerDevice::playOpenPiece() {
    playingId_ = ++lastId_;
    renderer_.play(playingId_, bytes_, seconds_);
}

void SequencerDevice::pieceEnded(std::uint64_t id, std::int64_t frames) {
    if (id != playingId_ || !bytes_) return;
    playingId_ = 0;
    // A piece the synthesiser could not read ends at once: that is no success, and
    // reporting it as one would restart it over and over.
    const bool wholePiece = static_cast<double>(frames) >= 0.5 * seconds_ * kSampleRate;
    if (onDone) onDone(wholePiece ? kNotifySuccessful : kNotifyFailure);
}

}  // namespace velmora::media
