// The Music menu and what it plays: no music, one piece repeated, or all pieces
// one after the other. The menu's captions come from the music folder; the
// choice (`musica`: 0 none, 101 sequential, 1..17 a piece) is a setting, and a
// saved single piece starts a random piece at the next start. Entries without a
// playable file are disabled, and the sequence and the random draw pass over them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "music_device.h"
#include "random.h"

namespace velmora::media {

inline constexpr int kPieces = 17;
inline constexpr int kSequentialMode = 101;

// What the Music menu shows; entries are indexed 1..17.
struct MusicMenu {
    bool none = false, sequential = false;
    bool sequentialEnabled = false;  // only when some entry can play
    std::array<bool, kPieces + 1> checked{};
    std::array<bool, kPieces + 1> enabled{};
    std::array<std::string, kPieces + 1> captions;
};

// The titles the entries carry until the folder is read.
const std::array<std::string, kPieces + 1>& shippedTitles();

// The names of the ordinary files of a folder (no folders, no hidden files), in
// the order of a listing sorted by name as the user sees it (letter case aside).
std::vector<std::string> listFolder(const std::string& folder);

class MusicPlayer {
public:
    // `musica` is the setting itself, kept with the game's other settings.
    MusicPlayer(MusicDevice& device, Random& random, int& musica, std::string musicFolder);

    // Start-up, before the settings are read: the captions from the folder's files.
    void fillCaptions();
    // After the settings are read: starts the music they choose.
    void startMusic();

    // The menu commands.
    void choosePiece(int index);
    void chooseSequential();
    void chooseNone();
    // The device's completion report.
    void done(int notifyCode);

    const MusicMenu& menu() const { return menu_; }
    int brano() const { return brano_; }
    std::string pathOf(int piece) const;
    // Whether any entry has a piece that can play.
    bool anyPlayable() const { return nextPlayable(0) != 0; }

    // Told after each command, to write the settings.
    std::function<void()> onSettingsChanged;
    // Told whenever check marks, captions or the enabled entries change.
    std::function<void()> onMenuChanged;

private:
    void startPiece(int k);
    // From entry `after` on (wrapping 17 to 1), the first entry that can play; 0 when none can.
    int nextPlayable(int after) const;
    void checkOnly(int piece);
    void changed();

    MusicDevice& device_;
    Random& random_;
    int& musica_;
    std::string folder_;
    MusicMenu menu_;
    int brano_ = 0;
};

}  // namespace velmora::media
