/*
 * Supplies the translatable texts of the rules, help and information boxes. Each function builds
 * its text on every call through QCoreApplication::translate under the "texts" context, so
 * whichever catalogue is installed at that moment decides the language. A call made after a
 * language switch returns the new language, while a text already shown keeps the old one.
 */
#include "info_texts.h"

#include <QCoreApplication>

#include "match.h"

namespace velmora::screens {

// The adjacent literals join into one string at compile time, so the whole rules text is a single
// catalogue entry. Changing any word, blank or line break changes the lookup key, and until the
// catalogue is updated the whole text shows in English.
QString rulesText() {
    // The text uses plain "\n" breaks and blank lines for its headings, so the box that shows it
    // must keep line breaks.
    return QCoreApplication::translate(
        "texts",
        "VELMORA - THE FOUR-PLAYER FISHING GAME\n"
        "\n"
        "This card game is centuries old and is played all over Italy, in homes, bars and clubs, "
        "from the mountains of the north to the islands of the south. Four players sit at the table "
        "in two couples, partners facing each other, and the game builds on the rules of the "
        "two-player fishing game: you catch the cards on the table with the cards in your hand.\n"
        "Each of the three computer players of this program has a character of its own: one trusts "
        "his memory and his luck, one trusts her courage, one likes to break up the pairs on the "
        "table. Play with each of them as your partner, and over time the statistics will show you "
        "which one suits you best.\n"
        "The classic game starts with four cards face up on the table. In the variant without "
        "initial cards the table starts empty and every player gets ten cards, which makes the "
        "opening less certain.\n"
        "With French-suited cards the diamonds take the part of the coins (denari).\n"
        "\n"
        "PARTNER CHOICE\n"
        "\n"
        "Before each match you may pick Matteo, Maria or Carlo as your partner, or let the program "
        "draw the couples at random. In any case the program then chooses the dealing couple: you "
        "draw one card for each couple from the deck, and the couple with the higher card deals. "
        "The dealer is one of the two players of that couple.\n"
        "\n"
        "GAME RULES\n"
        "\n"
        "The dealer lays four cards face up on the table and deals each player a whole hand at "
        "once, nine cards (ten in the variant without initial cards), starting with the player on "
        "the dealer's right. That player plays first, and play goes round the table.\n"
        "When you play a card and a table card of the same value lies on the table, you must take "
        "it (one card only). Otherwise you may take two or more table cards whose values add up to "
        "the value of the card you play. A card that can take nothing stays on the table.\n"
        "Click a card of your hand to play it, then click the table cards you want to take: they "
        "are marked in red. Click a marked card again to release it. The play is made as soon as "
        "the marked cards form a legal capture.\n"
        "Emptying the table is a sweep (scopa): it is worth one point, and the sweeping card is "
        "shown face up beside the couple's pile. Emptying the table with the last card of the hand "
        "is no sweep. At the end of the hand the cards left on the table go to the couple that made "
        "the last capture.\n"
        "After each hand a couple scores one point for the most cards, one for the most coins, one "
        "for the seven of coins (settebello), one for the better primiera, and one for every sweep.\n"
        "The primiera counts the best card of each suit with these values: Seven 21, Six 18, Ace 16, "
        "Five 15, Four 14, Three 13, Two 12, figures (eight, nine, ten) 10. The couple with the "
        "higher total wins the point; on equal totals nobody does.\n"
        "The match is won by the couple that first reaches 11 or 21 points (see the Game menu) with "
        "more points than the other couple.\n"
        "\n"
        "Some advice: take many cards, prefer the coins, build your primiera with sevens and sixes, "
        "hunt the seven of coins and the aces, and look for sweeps, but do not leave your opponents "
        "an easy one.\n");
}

// The lines are broken by hand, with a blank before each "\n". Those blanks are part of the key
// that a translation must match.
QString helpText() {
    return QCoreApplication::translate("texts",
                                       "- In Option menu you can find \n"
                                       "the play rate control more \n"
                                       "suited to your computer\n"
                                       "- Also don't forget to digit your \n"
                                       "name. It's an important thing \n"
                                       "for statistics.\n"
                                       "These settings will stay \n"
                                       "memorized until you change \n"
                                       "them. \n");
}

// The translated template carries two placeholders, and a translation must keep both %1 and %2.
// arg fills %1 with the notice literal, which is never translated, and %2 with a sentence
// translated on its own.
QString infoText() {
    return QCoreApplication::translate("texts", "Velmora\nver. 5.5.2\nCards from Trieste\n%1\n%2")
        .arg(QStringLiteral("Velmora \u00a9 2026 Tarnolux."),
             QCoreApplication::translate("texts", "All rights reserved."));
}

}  // namespace velmora::screens
