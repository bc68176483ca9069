// The program's language: English (the source texts) or Italian, from the choice
// kept in the game's own small settings file ("language" = "en" or "it"), or else
// from the desktop's language (LANG). The texts of the core (the status line, the
// cards' names) are translated through the same catalogue as the windows'.
#pragma once

#include <QString>

#include "computer_players_file.h"

namespace velmora::screens {

inline constexpr const char* kLanguageKey = "language";

// "it" or "en": the choice kept in `settings`, or the desktop's language.
QString chosenLanguage(const storage::OwnSettings& settings);
// Loads the catalogue of `language` from `assetDir` (translations/velmora_<language>.qm)
// and makes it the program's, windows and core alike; English needs none. False
// when the catalogue is missing: the texts stay English.
bool useLanguage(const QString& assetDir, const QString& language);

}  // namespace velmora::screens
