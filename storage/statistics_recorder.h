// Appends a match's record to the statistics file when the user starts a new
// match ("New Game"): the engine tells its observers, this one writes.
#pragma once

#include <functional>
#include <string>

#include "game.h"

namespace velmora::storage {

class StatisticsRecorder : public GameObserver {
public:
    // `onFailure` gets the reason when the record cannot be stored; the game goes on.
    StatisticsRecorder(std::string path, std::function<void(const std::string&)> onFailure)
        : path_(std::move(path)), onFailure_(std::move(onFailure)) {}

    // The couple and the two running totals, as they are when New Game is chosen.
    void matchEnded(const GameState& s) override;

private:
    std::string path_;
    std::function<void(const std::string&)> onFailure_;
};

}  // namespace velmora::storage
