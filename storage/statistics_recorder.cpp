/*
 * Appends one quoted record of the user's couple and both running totals to the statistics file,
 * reporting any failure through the callback.
 */
#include "statistics_recorder.h"

#include "file_io.h"
#include "statistics_codec.h"

namespace velmora::storage {

void StatisticsRecorder::matchEnded(const GameState& s) {
    std::string error;
    if (!appendWhole(path_, recordLine(s.coppie[1], s.punti_coppia1, s.punti_coppia2), error) && onFailure_)
        onFailure_(error);
}

}  // namespace velmora::storage
