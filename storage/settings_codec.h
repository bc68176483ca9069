// The settings file "Config.qzd": six lines of Windows-1252 text ended by CR LF,
// in this order: the game rate, the music choice, the user's name, the target
// choice, the game type and the card size factor in hundredths. Numbers stand
// between a blank (the place of the sign) and a blank; the name stands alone.
//
// Reading and writing are pure functions from bytes to values and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::storage {

// The six settings, under the game's names. The name is UTF-8.
struct Settings {
    double velocita = 20;  // game rate: 10 low, 20 middle, 30 high
    int musica = 0;        // 0 none, 1..17 one piece, 101 sequential
    std::string nome = "Player";
    int scelta_punti = 1;  // 1 a match to 11 points, 2 to 21
    int tipo_gioco = 0;    // 0 classic, 2 without initial table cards
    double scala_carte = 1;

    bool operator==(const Settings&) const = default;
};

// Beyond this a settings file is not read: six short lines need far less.
inline constexpr std::size_t kSettingsReadLimit = 64 * 1024;

// The values of a file. A value that is missing, unreadable or outside its set
// takes its default, so that any file gives a playable game: a rate whose menu
// item cannot be told (other than 5 < rate < 35), music other than 0, 1..17,
// 101, a name that is empty or holds characters the name box refuses (a longer
// name is cut to the box's length first), a target
// other than 1 or 2, a game type other than 0 or 2, a card factor outside 0.5..3.
Settings parseSettings(std::string_view bytes);

// The file's bytes for these values.
std::string writeSettings(const Settings& settings);

}  // namespace velmora::storage
