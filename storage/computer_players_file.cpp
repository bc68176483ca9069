/*
 * Reads and writes key=value lines. Entries keep the order in which they were first seen, so
 * unknown keys survive a rewrite.
 */
#include "computer_players_file.h"

namespace velmora::storage {
OwnSettings OwnSettings::fromBytes(const QByteArray& bytes) {
    OwnSettings settings;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Lines with no '=' or with '=' first are skipped, and trimming also drops the '\r' of a
        // CRLF line. A repeated key keeps its first place and its last value.
        if (equals <= 0) continue;
        settings.setValue(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return settings;
}

QByteArray OwnSettings::toBytes() const {
    QByteArray bytes;
    for (const auto& [key, value] : entries_) bytes += key + '=' + value + '\n';
    return bytes;
}

QByteArray OwnSettings::value(const QByteArray& key, const QByteArray& fallback) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return fallback;
}

void OwnSettings::setValue(const QByteArray& key, const QByteArray& value) {
    // Keys and values are one line each; a line break would split the entry.
    if (key.isEmpty() || key.contains('\n') || key.contains('=') || value.contains('\n')) return;
    for (auto& entry : entries_)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    entries_.append({key, value});
}

bool expertFromBytes(const QByteArray& bytes) {
    // Only the exact value expert yields true; a missing key, empty bytes or any other value gives
    // false.
    return OwnSettings::fromBytes(bytes).value(kComputerPlayersKey) == "expert";
}

QByteArray bytesForExpert(bool expert) {
    OwnSettings settings;
    settings.setValue(kComputerPlayersKey, expert ? "expert" : "characters");
    return settings.toBytes();
}

}  // namespace velmora::storage
