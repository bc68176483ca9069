/*
 * Writes each match as JSON Lines through a caller-supplied sink: a match line from matchStarted,
 * one hand line per hand, and a summary line from summary. A hand line is built in three buffers:
 * cuts_ gathers cut attempts before the deal, hand_ holds the deal, and plays_ and collected_ fill
 * during play. handScored joins them and flushes the line. So the observer calls must come in game
 * order: matchStarted, then for each hand cutAttempt*, handDealt, cardPlayed*, an optional
 * tableCollected, and handScored. Every number goes through appendInt and every string through
 * appendString.
 */
#include "record_writer.h"

#include <charconv>
#include <span>
#include <utility>

#include "primiera.h"
#include "table_order.h"

namespace velmora {
namespace {

void appendInt(std::string& out, long long n) {
    // Almost every number in a record is a card, a seat or a count: one or two digits.
    if (n >= 0 && n < 100) {
        if (n >= 10) out += static_cast<char>('0' + n / 10);
        out += static_cast<char>('0' + n % 10);
        return;
    }
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, end);
}

void appendString(std::string& out, const std::string& text) {
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// Writes any range of ints as a JSON array with no spaces, for example [3,17,40]; an empty range
// gives [].
template <typename Range>
void appendInts(std::string& out, const Range& values) {
    out += '[';
    bool first = true;
    for (int v : values) {
        if (!first) out += ',';
        first = false;
        appendInt(out, v);
    }
    out += ']';
}

void appendPair(std::string& out, int a, int b) {
    out += '[';
    appendInt(out, a);
    out += ',';
    appendInt(out, b);
    out += ']';
}

}  // namespace

RecordWriter::RecordWriter(LineSink out, std::uint64_t seed, const std::array<std::string, 4>& strategies)
    : out_(std::move(out)), seed_(seed), strategies_(strategies) {}

// Only stores these values; the next matchStarted reads them and clears the number and the hand
// offset.
void RecordWriter::nextMatch(std::uint64_t seed, int number, std::string date, int handsBefore) {
    seed_ = seed;
    nextNumber_ = number;
    date_ = std::move(date);
    nextHandsBefore_ = handsBefore;
}

// Each line reaches the sink with its newline, and the buffer is emptied for the next line.
void RecordWriter::flushLine() {
    line_ += '\n';
    out_(line_);
    line_.clear();
}

void RecordWriter::matchStarted(const GameState& s, const std::vector<std::array<int, 2>>* seatDraw) {
    // A number given by nextMatch is used once and then reset to 0. Without one, matches count on
    // from the last, so after nextMatch(…, 7, …) the matches are 7, 8, 9.
    match_ = nextNumber_ ? std::exchange(nextNumber_, 0) : match_ + 1;
    // Hands of a resumed match keep counting: with handsBefore 3, handDealt numbers the first new
    // hand 4.
    handInMatch_ = std::exchange(nextHandsBefore_, 0);
    line_ = "{\"kind\":\"match\",\"match\":";
    appendInt(line_, match_);
    line_ += ",\"seed\":";
    appendInt(line_, static_cast<long long>(seed_));
    if (!date_.empty()) {
        line_ += ",\"date\":";
        appendString(line_, date_);
    }
    line_ += ",\"tipo_gioco\":";
    appendInt(line_, s.tipo_gioco);
    line_ += ",\"punti_vittoria\":";
    appendInt(line_, s.punti_vittoria);
    line_ += ",\"names\":[";
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat > 1) line_ += ',';
        appendString(line_, s.nomi[seat]);
    }
    line_ += "],\"strategy\":";
    appendString(line_, strategies_[0]);
    // Each seat's strategy, when they differ or one of them is the expert.
    bool listed = false;
    for (const std::string& s : strategies_)
        listed = listed || s != strategies_[0] || s == "expert" || s == "oracle";
    if (listed) {
        line_ += ",\"strategies\":[";
        for (int i = 0; i < 4; ++i) {
            if (i) line_ += ',';
            appendString(line_, strategies_[i]);
        }
        line_ += ']';
    }
    // The pass key appears only in duplicate runs, when pass_ was set above 0.
    if (pass_ > 0) {
        line_ += ",\"pass\":";
        appendInt(line_, pass_);
    }
    line_ += ",\"seat_draw\":";
    // With no seat draw the key is still written, as null.
    if (seatDraw) {
        line_ += '[';
        for (std::size_t i = 0; i < seatDraw->size(); ++i) {
            if (i) line_ += ',';
            line_ += "{\"seat\":";
            appendInt(line_, (*seatDraw)[i][0]);
            line_ += ",\"card\":";
            appendInt(line_, (*seatDraw)[i][1]);
            line_ += '}';
        }
        line_ += ']';
    } else {
        line_ += "null";
    }
    line_ += '}';
    flushLine();
}

void RecordWriter::cutAttempt(int couple1Card, int couple2Card) {
    // A hand may need several cuts; each attempt is kept as a [couple1, couple2] pair until
    // handDealt moves them all into the hand line.
    if (!cuts_.empty()) cuts_ += ',';
    appendPair(cuts_, couple1Card, couple2Card);
}

// Starts the hand line without flushing it; handScored completes it. The per-hand capture, play
// and collected state is reset here.
void RecordWriter::handDealt(const GameState& s) {
    ++handInMatch_;
    lastCapture_ = 0;
    plays_.clear();
    collected_.clear();
    hand_ = "{\"kind\":\"hand\",\"match\":";
    appendInt(hand_, match_);
    hand_ += ",\"hand\":";
    appendInt(hand_, handInMatch_);
    hand_ += ",\"cut\":[";
    hand_ += cuts_;
    hand_ += ']';
    cuts_.clear();
    hand_ += ",\"dealer\":";
    appendInt(hand_, s.mazziere);
    hand_ += ",\"first\":";
    appendInt(hand_, s.giocatore);
    hand_ += ",\"deck\":";
    // ordine_mazzo is 1-based, so slot 0 is skipped.
    appendInts(hand_, std::span(s.ordine_mazzo).subspan(1));
    // A seal is written only while one is set and its salt is not empty.
    if (seal_ && !seal_->salt.empty()) {
        hand_ += ",\"seal\":{\"deck\":";
        appendInts(hand_, seal_->order);
        hand_ += ",\"salt\":";
        appendString(hand_, seal_->salt);
        hand_ += '}';
    }
    hand_ += ",\"table\":[";
    bool first = true;
    forEachCell(s, [&](int col, int row) {
        const int c = s.tavolo[col][row];
        // Empty cells are left out; only cells holding a card are listed, in forEachCell order.
        if (c == 0) return;
        if (!first) hand_ += ',';
        first = false;
        hand_ += "{\"card\":";
        appendInt(hand_, c);
        hand_ += ",\"col\":";
        appendInt(hand_, col);
        hand_ += ",\"row\":";
        appendInt(hand_, row);
        hand_ += '}';
    });
    hand_ += "],\"hands\":[";
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat > 1) hand_ += ',';
        int cards[11];
        // Hand positions run from 1 to carte_mano in mani[position][seat]; each seat's cards are
        // written in position order.
        for (int p = 1; p <= s.carte_mano; ++p) cards[p - 1] = s.mani[p][seat];
        appendInts(hand_, std::span(cards, s.carte_mano));
    }
    hand_ += ']';
}

void RecordWriter::cardPlayed(const GameState&, const PlayRecord& play) {
    if (!plays_.empty()) plays_ += ',';
    plays_ += "{\"n\":";
    appendInt(plays_, play.n);
    plays_ += ",\"seat\":";
    appendInt(plays_, play.seat);
    plays_ += ",\"pos\":";
    appendInt(plays_, play.pos);
    plays_ += ",\"card\":";
    appendInt(plays_, play.card);
    plays_ += ",\"captured\":";
    appendInts(plays_, play.captured);
    plays_ += ",\"cell\":";
    // A play that captures has no cell, so cell is null. A card laid on the table records its
    // [col,row].
    if (play.captured.empty())
        appendPair(plays_, play.col, play.row);
    else
        plays_ += "null";
    plays_ += play.sweep ? ",\"sweep\":true" : ",\"sweep\":false";
    plays_ += ",\"class\":";
    // A decisionClass of 0 is written as null.
    if (play.decisionClass)
        appendInt(plays_, play.decisionClass);
    else
        plays_ += "null";
    plays_ += play.randomCard ? ",\"random\":true}" : ",\"random\":false}";
    // The seat of the most recent capturing play; it stays 0 (null) if nobody captured in the
    // hand.
    if (!play.captured.empty()) lastCapture_ = play.seat;
}

void RecordWriter::tableCollected(const GameState&, const std::vector<int>& cards) {
    // Replaced rather than appended, so only the last call of the hand counts.
    collected_.clear();
    appendInts(collected_, cards);
}

void RecordWriter::handScored(const GameState& s, const HandPoints& points) {
    line_ = hand_;
    line_ += ",\"plays\":[";
    line_ += plays_;
    line_ += ']';
    line_ += ",\"last_capture\":";
    if (lastCapture_)
        appendInt(line_, lastCapture_);
    else
        line_ += "null";
    // Without a tableCollected call the key still gets an empty array.
    line_ += ",\"collected\":" + (collected_.empty() ? std::string("[]") : collected_);
    line_ += ",\"captured\":[";
    const auto taken = std::span(s.carte_prese).subspan(1);  // couple 1's cards, then couple 2's
    appendInts(line_, taken.first(s.n_carte_prese));
    line_ += ',';
    appendInts(line_, taken.subspan(s.n_carte_prese));
    line_ += "],\"denari\":";
    // The second couple's denari count is taken as 10 minus the first's: 6 gives [6,4].
    appendPair(line_, s.n_denari, 10 - s.n_denari);
    line_ += ",\"settebello\":";
    // Written as 1 when s.settebello is set, otherwise 2.
    appendInt(line_, s.settebello ? 1 : 2);
    line_ += ",\"primiera\":";
    appendPair(line_, totalePrimiera(s, 1), totalePrimiera(s, 2));
    line_ += ",\"primiera_winner\":";
    appendInt(line_, s.vince_primiera);
    line_ += ",\"scope\":";
    // The pair takes entries 0 and 2 of s.scope.
    appendPair(line_, s.scope[0], s.scope[2]);
    line_ += ",\"points\":";
    appendPair(line_, points.total[0], points.total[1]);
    line_ += ",\"totals\":";
    appendPair(line_, s.punti_coppia1, s.punti_coppia2);
    line_ += '}';
    flushLine();
}

void RecordWriter::summary(int matches, int hands, int wins1, int wins2) {
    line_ = "{\"kind\":\"summary\",\"matches\":";
    appendInt(line_, matches);
    line_ += ",\"hands\":";
    appendInt(line_, hands);
    line_ += ",\"wins\":";
    appendPair(line_, wins1, wins2);
    line_ += '}';
    flushLine();
}

}  // namespace velmora
