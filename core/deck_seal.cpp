/*
 * Commits to a deck order: the 40 card numbers and a salt are joined into text, hashed with
 * SHA-256 through OpenSSL and kept as lowercase hex. sealDeck reads the order from ordine_mazzo
 * and draws the salt from getrandom.
 */
#include "deck_seal.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <stdexcept>

#include "game_state.h"

namespace velmora {
namespace {

std::string hex(const unsigned char* bytes, std::size_t n) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

std::string sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return hex(digest, length);
}

std::string freshSalt() {
    unsigned char bytes[16];
    std::size_t got = 0;
    // getrandom may return fewer bytes than asked, so the loop keeps filling from where it stopped
    // until all 16 are in.
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) throw std::runtime_error("no random bytes from the system");
        got += static_cast<std::size_t>(n);
    }
    return hex(bytes, sizeof bytes);
}

}  // namespace

std::string DeckSeal::text() const {
    std::string out;
    // Every card number is followed by one space, so the salt comes right after the fortieth
    // card's space, with no trailing space.
    for (const int card : order) out += std::to_string(card) + ' ';
    return out + salt;
}

std::string DeckSeal::fingerprint() const { return digest.substr(0, 4) + ' ' + digest.substr(4, 4); }

DeckSeal sealOrder(const std::array<int, 40>& order, const std::string& salt) {
    DeckSeal seal;
    seal.order = order;
    seal.salt = salt;
    seal.digest = sha256Hex(seal.text());
    return seal;
}

DeckSeal sealDeck(const GameState& s) {
    std::array<int, 40> order{};
    // ordine_mazzo counts positions from 1, so deck position p goes to order[p - 1].
    for (int p = 1; p <= 40; ++p) order[p - 1] = s.ordine_mazzo[p];
    return sealOrder(order, freshSalt());
}

}  // namespace velmora
