/*
 * Keeps the Music menu and drives the device from it. Captions start as shipped titles, and
 * fillCaptions replaces them with the .mid files found in the folder, enabling only those that
 * pass the MIDI check. The choice is stored in the caller's musica_: 0 for none, a piece number,
 * or kSequentialMode. The choose methods call onSettingsChanged before starting the device. done
 * takes a completion code: on success it moves to the next enabled piece in sequential mode, and
 * otherwise replays the open piece. Menu changes are announced through onMenuChanged.
 */
#include "music_player.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "midi_check.h"

namespace velmora::media {

const std::array<std::string, kPieces + 1>& shippedTitles() {
    // Entry 0 is left empty, so piece numbers 1 to kPieces index the array directly.
    static const std::array<std::string, kPieces + 1> titles = {"",
                                                                "Fenesta vascia",
                                                                "Funiculi funicula",
                                                                "Guglielmo Tell",
                                                                "Il carnevale di Venezia",
                                                                "La bella Gigogin",
                                                                "La danza",
                                                                "La donna e mobile",
                                                                "La primavera",
                                                                "Libiamo",
                                                                "Marcia trionfale",
                                                                "Minuetto di Boccherini",
                                                                "Quel mazzolin di fiori",
                                                                "Santa Lucia",
                                                                "Tarantella napoletana",
                                                                "Torna a Surriento",
                                                                "Va pensiero",
                                                                "Valzer di Musetta"};
    return titles;
}

// Regular files whose names do not start with a dot, sorted ignoring case, with ties broken by
// exact bytes: "b.mid", "a.mid", "A.mid" become "A.mid", "a.mid", "b.mid". A missing folder or a
// read error ends the list quietly.
std::vector<std::string> listFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // An entry whose type cannot be read counts as not regular and is skipped.
        if (name.empty() || name[0] == '.' || !it->is_regular_file(typeError)) continue;
        names.push_back(name);
    }
    const auto folded = [](const std::string& s) {
        std::string f = s;
        for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return f;
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const std::string fa = folded(a), fb = folded(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

MusicPlayer::MusicPlayer(MusicDevice& device, Random& random, int& musica, std::string musicFolder)
    : device_(device), random_(random), musica_(musica), folder_(std::move(musicFolder)) {
    menu_.captions = shippedTitles();
}

std::string MusicPlayer::pathOf(int piece) const { return folder_ + "/" + menu_.captions[piece] + ".mid"; }

void MusicPlayer::fillCaptions() {
    // The first kPieces names holding ".mid" fill slots 1, 2 and so on in sorted order. Other
    // names take no slot, and slots past the last file keep their caption and enabled flag.
    int k = 1;
    for (const std::string& name : listFolder(folder_)) {
        if (k > kPieces) break;
        const std::size_t mid = name.find(".mid");
        if (mid == std::string::npos) continue;
        menu_.captions[k] = name.substr(0, mid);
        // The file as the device will open it (a name with more after ".mid" is not found).
        menu_.enabled[k] = readPlayableMidi(pathOf(k)) != nullptr;
        ++k;
    }
    menu_.sequentialEnabled = anyPlayable();
    changed();
}

void MusicPlayer::startMusic() {
    // Sequential mode starts from brano_ = 0, so done() begins with the first enabled piece.
    if (musica_ == kSequentialMode && anyPlayable()) {
        menu_.none = false;
        menu_.sequential = true;
        brano_ = 0;
        done(kNotifySuccessful);
        return;
    }
    if (musica_ >= 1 && musica_ <= kPieces) {
        // Any piece, whatever piece was saved: a draw among those that can play.
        std::vector<int> playable;
        for (int k = 1; k <= kPieces; ++k)
            if (menu_.enabled[k]) playable.push_back(k);
        if (!playable.empty()) {
            random_.reseedFromClock();
            // With 3 playable pieces and a draw of 0.7, r = 2.1 truncates to 2, the third piece;
            // the min keeps a draw of exactly 1 inside the list.
            const auto r = static_cast<std::size_t>(static_cast<double>(playable.size()) * random_.uniform());
            const int k = playable[std::min(r, playable.size() - 1)];
            startPiece(k);
            checkOnly(k);
            menu_.none = menu_.sequential = false;
            // The saved choice becomes the piece drawn.
            musica_ = k;
            changed();
            return;
        }
    }
    // No music, also for a choice that cannot be played: the menu shows what is
    // heard, and the next write stores it.
    checkOnly(0);
    menu_.none = true;
    menu_.sequential = false;
    // Zero is written back even when the saved value was a piece or a mode.
    musica_ = 0;
    changed();
}

void MusicPlayer::choosePiece(int index) {
    // A disabled or out-of-range entry is ignored with no menu update.
    if (index < 1 || index > kPieces || !menu_.enabled[index]) return;
    checkOnly(index);
    menu_.none = menu_.sequential = false;
    musica_ = index;
    if (onSettingsChanged) onSettingsChanged();
    startPiece(index);
    changed();
}

void MusicPlayer::chooseSequential() {
    // Nothing to play in sequence: the entry is disabled, and the choice in force stays.
    if (!anyPlayable()) return changed();
    checkOnly(0);
    menu_.none = false;
    menu_.sequential = true;
    musica_ = kSequentialMode;
    if (onSettingsChanged) onSettingsChanged();
    brano_ = 0;
    done(kNotifySuccessful);
}

void MusicPlayer::chooseNone() {
    checkOnly(0);
    menu_.none = true;
    menu_.sequential = false;
    musica_ = 0;
    if (onSettingsChanged) onSettingsChanged();
    device_.close();
    changed();
}

void MusicPlayer::done(int notifyCode) {
    if (notifyCode != kNotifySuccessful) return;
    if (menu_.sequential) {
        // Sequential playback wraps from the last slot to the first. When no piece is enabled,
        // next is 0 and the device closes.
        const int next = nextPlayable(brano_ == kPieces ? 0 : brano_);
        // Only the piece playing is checked besides the mode.
        checkOnly(next);
        if (next) {
            brano_ = next;
            startPiece(next);
        } else {
            device_.close();
        }
        changed();
        return;
    }
    // A successful end outside sequential mode plays the same piece again.
    device_.replay();
}

void MusicPlayer::startPiece(int k) { device_.start(pathOf(k)); }

// Searches the slots after `after`, wrapping round. With kPieces 17 and `after` 16, it tries 17
// and then 1. `after` itself comes last, so one enabled piece repeats; 0 means none is enabled.
int MusicPlayer::nextPlayable(int after) const {
    for (int step = 1; step <= kPieces; ++step) {
        const int k = (after + step - 1) % kPieces + 1;
        if (menu_.enabled[k]) return k;
    }
    return 0;
}

void MusicPlayer::checkOnly(int piece) {
    // Exactly one entry is checked, or none when `piece` is 0.
    for (int k = 1; k <= kPieces; ++k) menu_.checked[k] = k == piece;
}

void MusicPlayer::changed() {
    if (onMenuChanged) onMenuChanged();
}

}  // namespace velmora::media
