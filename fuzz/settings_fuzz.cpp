// libFuzzer target of the settings reader: any bytes give values inside their
// sets, and writing those values and reading them again gives the same values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "settings_codec.h"
#include "windows1252.h"

namespace {

// Aborts with a reason, so libFuzzer records the input as a crash.
void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "settings reader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::storage;
    const Settings s = parseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    // The same rounding as the rate menu marks; items exist only for 1..3.
    const double item = std::nearbyint(s.velocita / 10);
    check(item >= 1 && item <= 3, "rate without a menu item");
    check(s.musica == 0 || s.musica == 101 || (s.musica >= 1 && s.musica <= 17), "music outside its set");
    check(nameAllowed(s.nome), "a name the name box would refuse");
    check(s.scelta_punti == 1 || s.scelta_punti == 2, "target outside its set");
    check(s.tipo_gioco == 0 || s.tipo_gioco == 2, "game type outside its set");
    check(s.scala_carte >= 0.5 && s.scala_carte <= 3, "card factor outside 0.5..3");

    const std::string written = writeSettings(s);
    // A written file over kSettingsReadLimit cannot be read back whole, so the round trip is
    // skipped.
    if (written.size() > kSettingsReadLimit) return 0;
    const Settings again = parseSettings(written);
    check(again.velocita == s.velocita && again.musica == s.musica && again.nome == s.nome &&
              again.scelta_punti == s.scelta_punti && again.tipo_gioco == s.tipo_gioco,
          "values changed by writing and reading");
    // The card factor is compared within 1e-9, since its text form need not keep every bit.
    check(std::fabs(again.scala_carte - s.scala_carte) < 1e-9, "card factor changed by writing and reading");
    // Writing what was read back must give the same bytes.
    check(writeSettings(again) == written, "a second writing differs");
    return 0;
}
