// The deck sealed before the user's cut: once the deck is shuffled, the game commits to
// its order by showing a short fingerprint of the SHA-256 of that order and a random
// salt. After the hand the order and the salt are shown, and anyone can recompute the
// digest (for example with sha256sum) to see that the order was fixed before the cut.
#pragma once

#include <array>
#include <string>

namespace velmora {

struct GameState;

struct DeckSeal {
    std::array<int, 40> order{};  // the shuffled deck, top first
    std::string salt;             // 32 lowercase hexadecimal digits: 128 bits
    std::string digest;           // SHA-256 of text(), 64 lowercase hexadecimal digits

    // What is hashed: the 40 card numbers in deck order, then the salt, separated by
    // single spaces, without a line end.
    std::string text() const;
    // The first eight digits of the digest in two groups: "3f9a 21c0".
    std::string fingerprint() const;
};

// Seals an order with a salt given in hexadecimal.
DeckSeal sealOrder(const std::array<int, 40>& order, const std::string& salt);
// Seals the deck of `s` (ordine_mazzo) with a fresh salt from the system's random source.
DeckSeal sealDeck(const GameState& s);

}  // namespace velmora
