/*
 * Turns the game's observer calls into journal lines for the sink: a match start builds a Journal
 * from the game and state and starts a new journal, each cut and each of the user's plays appends
 * one line, and the match's end closes it. open_ keeps lines out between matches; muted stops all
 * writing while a match is brought back, though the match still opens.
 */
#include "journal_writer.h"

#include <ctime>

#include "hand_score.h"
#include "journal.h"

namespace velmora {

std::string JournalWriter::localDateTime() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

void JournalWriter::matchStarted(const GameState& s, const std::vector<std::array<int, 2>>*) {
    open_ = true;
    if (muted) return;  // brought back: its journal is there
    Journal j;
    j.seed = g_.matchSeed;
    j.date = matchDate = now();
    j.tipo = s.tipo_gioco;
    j.target = s.punti_vittoria;
    j.partner = s.scelta_partner;
    j.expert = g_.chooser[2] == Chooser::Expert;
    j.name = s.nomi[1];
    sink_.start(journalStart(j));
}

void JournalWriter::cutAttempt(int couple1Card, int couple2Card) {
    if (muted || !open_) return;
    JournalChoice c;
    c.cut = true;
    c.couple1Card = couple1Card;
    c.couple2Card = couple2Card;
    sink_.append(journalLine(c));
}

void JournalWriter::cardPlayed(const GameState&, const PlayRecord& play) {
    // Only the user's choices are lines: seat 1's plays, and only while a person chooses them.
    if (muted || !open_ || play.seat != 1 || g_.chooser[1] != Chooser::Person) return;
    JournalChoice c;
    c.play = {play.pos, play.card, play.captured};
    sink_.append(journalLine(c));
}

void JournalWriter::handScored(const GameState& s, const HandPoints&) {
    // The journal ends with the hand that leaves the match no longer open, the same as an explicit
    // matchEnded.
    if (!muted && open_ && !partitaAperta(s)) matchEnded(s);
}

void JournalWriter::matchEnded(const GameState&) {
    if (muted || !open_) return;
    open_ = false;
    sink_.end();
}

}  // namespace velmora
