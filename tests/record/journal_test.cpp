// The journal's bytes and values: exact lines, torn and damaged files, other versions,
// and journals whose choices the rules do not allow.
#include "journal.h"

#include <gtest/gtest.h>

#include "resume.h"

using namespace velmora;

namespace {

// One choice of each shape: a cut naming a card for each couple, a play with two captures, and a
// play that lays a card with none.
Journal sample() {
    Journal j;
    j.seed = 9007199254740991ULL;  // the largest seed a record writes exactly
    j.date = "2026-12-13T10:14:58";
    j.tipo = 2;
    j.target = 21;
    j.partner = 3;
    j.expert = true;
    j.name = "Anna M";
    JournalChoice cut;
    cut.cut = true;
    cut.couple1Card = 23;
    cut.couple2Card = 7;
    JournalChoice take;
    take.play = {3, 27, {14, 5}};
    JournalChoice lay;
    lay.play = {1, 40, {}};
    j.choices = {cut, take, lay};
    return j;
}

std::string bytesOf(const Journal& j) {
    std::string out = journalStart(j);
    for (const auto& c : j.choices) out += journalLine(c);
    return out;
}

TEST(Journal, LinesAreExactAndReadBack) {
    const std::string bytes = bytesOf(sample());
    // The name keeps its space up to the end of the line, and expert=true is written as
    // computer=expert.
    EXPECT_EQ(bytes, journalVersionLine() +
                         "match seed=9007199254740991 date=2026-12-13T10:14:58 tipo=2 target=21 partner=3 "
                         "computer=expert name=Anna M\n"
                         "cut 23 7\nplay 3 27 14 5\nplay 1 40\n");
    // Only the start of the version line is fixed here. A row below shows that a different text
    // after the format number is also told as another version.
    EXPECT_EQ(journalVersionLine().rfind("velmora-journal 1 ", 0), 0u);
    const JournalRead read = readJournal(bytes);
    ASSERT_EQ(read.problem, JournalProblem::None);
    EXPECT_EQ(read.journal, sample());
}

TEST(Journal, ATornLastLineIsLeftOut) {
    const std::string whole = bytesOf(sample());
    // The last line is "play 1 40\n", ten bytes. Cutting one, five or nine bytes leaves it without
    // its newline, and in each case it is dropped while the cut and the first play still read.
    for (const std::size_t cut : {whole.size() - 1, whole.size() - 5, whole.size() - 9}) {
        const JournalRead read = readJournal(whole.substr(0, cut));
        ASSERT_EQ(read.problem, JournalProblem::None) << cut;
        EXPECT_EQ(read.journal.choices.size(), 2u) << cut;
    }
    // No bytes, or only part of the version line, counts as Empty rather than Damaged.
    EXPECT_EQ(readJournal("").problem, JournalProblem::Empty);
    EXPECT_EQ(readJournal(journalVersionLine().substr(0, 10)).problem, JournalProblem::Empty);
}

TEST(Journal, OtherVersionsAndDamageAreTold) {
    const std::string good = bytesOf(sample());
    const std::string head = journalVersionLine();
    // The match line with its newline, from the end of the version line through the next newline.
    const std::string match = good.substr(head.size(), good.find('\n', head.size()) + 1 - head.size());
    // Each damaged row breaks one rule: tipo 1, a seed one past the exact limit, a date with no
    // time, partner 5, an empty name or one with a tab, a cut naming one card twice or card 41,
    // position 0, a capture of the played card or of the same card twice, a leading zero, a double
    // space, a long capture list, a blank line, or an unknown word.
    const struct {
        std::string bytes;
        JournalProblem problem;
    } rows[] = {
        {"velmora-journal 2 0.1\n" + match, JournalProblem::OtherVersion},
        {"velmora-journal 1 9.9\n" + match, JournalProblem::OtherVersion},
        {"velmora-journalx\n" + match, JournalProblem::Damaged},
        {"\x89PNG\r\n", JournalProblem::Damaged},
        {head, JournalProblem::Damaged},  // no match line
        {head + "match seed=1 date=2026-12-13T10:14:58 tipo=1 target=21 partner=3 computer=expert name=A\n",
         JournalProblem::Damaged},
        {head + "match seed=9007199254740992 date=2026-12-13T10:14:58 tipo=0 target=21 partner=3 "
                "computer=expert name=A\n",
         JournalProblem::Damaged},
        {head + "match seed=1 date=2026-12-13 tipo=0 target=21 partner=3 computer=expert name=A\n",
         JournalProblem::Damaged},
        {head + "match seed=1 date=2026-12-13T10:14:58 tipo=0 target=21 partner=5 computer=expert name=A\n",
         JournalProblem::Damaged},
        {head + "match seed=1 date=2026-12-13T10:14:58 tipo=0 target=21 partner=3 computer=expert name=\n",
         JournalProblem::Damaged},
        {head +
             "match seed=1 date=2026-12-13T10:14:58 tipo=0 target=21 partner=3 computer=expert name=A\tB\n",
         JournalProblem::Damaged},
        {head + match + "cut 23 23\n", JournalProblem::Damaged},
        {head + match + "cut 23 41\n", JournalProblem::Damaged},
        {head + match + "play 0 27\n", JournalProblem::Damaged},
        {head + match + "play 3 27 27\n", JournalProblem::Damaged},
        {head + match + "play 3 27 5 5\n", JournalProblem::Damaged},
        {head + match + "play 3 027\n", JournalProblem::Damaged},
        {head + match + "play 3  27\n", JournalProblem::Damaged},
        {head + match + "play 3 27 1 2 3 4 6 8 9 10 11 12\n", JournalProblem::Damaged},
        {head + match + "\n", JournalProblem::Damaged},
        {head + match + "pass\n", JournalProblem::Damaged},
    };
    for (const auto& row : rows) EXPECT_EQ(readJournal(row.bytes).problem, row.problem) << row.bytes;
}

// The first lines of a real match: seed 5, classic game to 11, Maria as partner.
Journal started() {
    Journal j;
    j.seed = 5;
    j.date = "2026-12-13T10:14:58";
    j.partner = 3;
    j.name = "Anna";
    return j;
}

TEST(Journal, AJournalThatTheRulesDoNotGiveDoesNotReplay) {
    // With no choices the journal replays, and its state gives the deck the seed deals.
    const ResumeCheck start = checkJournal(started());
    ASSERT_TRUE(start.replays) << start.why;
    // The deck the seed gives, to make the cut's and the plays' lines from.
    Journal probe = started();
    const GameState& before = *start.state;
    // The cards at places 1 and 2 of that deck make the cut that replays below.
    const int c1 = before.ordine_mazzo[1], c2 = before.ordine_mazzo[2];
    JournalChoice cut;
    cut.cut = true;
    cut.couple1Card = c1;
    cut.couple2Card = c2;
    probe.choices = {cut};
    const ResumeCheck afterCut = checkJournal(probe);
    ASSERT_TRUE(afterCut.replays) << afterCut.why;
    EXPECT_EQ(afterCut.state->nomi[3], "Maria");

    // The table at the user's first turn: a card from another position, a capture of a card
    // that is not on the table.
    const GameState& atPlay = *afterCut.state;
    JournalChoice wrongCard;
    // Place 1 is named, but the card is the one at place 2 of seat 1's hand.
    wrongCard.play = {1, atPlay.mani[2][1], {}};
    JournalChoice takesAbsent;
    takesAbsent.play = {1, atPlay.mani[1][1], {atPlay.mani[2][1]}};

    JournalChoice wrongCut = cut;
    // Couple 2's card becomes 1 or 2, whichever is not c1, so the two cards still differ.
    wrongCut.couple2Card = c1 == 1 ? 2 : 1;
    JournalChoice play;
    play.play = {1, 40, {}};
    const struct {
        std::vector<JournalChoice> choices;
    } rows[] = {{{wrongCut}}, {{play}}, {{cut, cut}}, {{cut, wrongCard}}, {{cut, takesAbsent}}};
    for (const auto& row : rows) {
        Journal j = started();
        j.choices = row.choices;
        const ResumeCheck check = checkJournal(j);
        // Each journal is refused, and a reason is given.
        EXPECT_FALSE(check.replays);
        EXPECT_FALSE(check.why.empty());
    }
}

}  // namespace
