/*
 * Turns a card number 1..40 into its rank text, its suit text, and a full name made by filling
 * kCardNamePattern's two slots with the rank and suit passed through say(). Numbers outside 1..40
 * give empty text from all three.
 */
#include "card_names.h"

#include "cards.h"

namespace velmora {

const char* rankName(int card) {
    static const char* const ranks[] = {
        "",
        VELMORA_TEXT("cards", "Ace"),
        VELMORA_TEXT("cards", "2"),
        VELMORA_TEXT("cards", "3"),
        VELMORA_TEXT("cards", "4"),
        VELMORA_TEXT("cards", "5"),
        VELMORA_TEXT("cards", "6"),
        VELMORA_TEXT("cards", "7"),
        VELMORA_TEXT("cards", "Jack"),
        VELMORA_TEXT("cards", "Knight"),
        VELMORA_TEXT("cards", "King"),
    };
    // Entry 0 is never reached for a valid card: card 17 has value 7 and suit 2, giving "7" and
    // "Cups".
    return card >= 1 && card <= kCards ? ranks[valueOf(card)] : "";
}

const char* suitName(int card) {
    static const char* const suits[] = {
        "",
        VELMORA_TEXT("cards", "Coins"),
        VELMORA_TEXT("cards", "Cups"),
        VELMORA_TEXT("cards", "Clubs"),
        VELMORA_TEXT("cards", "Swords"),
    };
    return card >= 1 && card <= kCards ? suits[suitOf(card)] : "";
}

std::string cardName(int card) {
    if (card < 1 || card > kCards) return {};
    return say("cards", kCardNamePattern, {say("cards", rankName(card)), say("cards", suitName(card))});
}

}  // namespace velmora
