// The command line of velmora-sim.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::sim {

// How a seat chooses its plays: the game's computer players, the random baseline, the
// searching expert, and the same search seeing every hand (it cheats: a bound for measuring).
enum class Strategy { Computer, Random, Expert, Oracle };
inline constexpr Strategy kStrategies[] = {Strategy::Computer, Strategy::Random, Strategy::Expert,
                                           Strategy::Oracle};
const char* strategyName(Strategy s);

struct Options {
    std::string name = "Player";
    std::array<Strategy, 2> strategy{Strategy::Computer, Strategy::Computer};  // couple 1, couple 2
    // Every deal played twice, the second time with the couples' strategies swapped.
    bool duplicate = false;
    std::optional<std::uint64_t> seed;
    int matches = 1;
    int hands = 0;  // when set, the run stops after this many hands instead
    int tipo = 0;
    int target = 11;
    int partner = 1;     // as the partner panel counts: 1 random, 2 Matteo, 3 Maria, 4 Carlo
    std::string record;  // "" none, "-" standard output
    bool quiet = false;
    // Every play graded by the expert after its hand; a table per strategy at the end.
    bool review = false;
    bool help = false;
    // A file of records to check instead of playing ("": play).
    std::string check;
};

// Parses the arguments (without the program name). On a wrong option or value,
// returns nothing and sets `error` to one line naming it.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace velmora::sim
