// The state of a match, under the names every procedure of the game uses.
//
// Arrays are indexed as the game counts: hand positions, seats, deck positions,
// columns and rows from 1 (entry 0 unused); arrays kept per couple by 0 (couple 1)
// and 2 (couple 2), see coupleIndex(). One object holds the shared group (read by
// the score window too) and the table window's group.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "color.h"

namespace velmora {

// What a click on the table means now.
enum class InputState { None, Mazzo, Gioco1, Verifica };

inline constexpr int kColumns = 4;
inline constexpr int kRows = 3;
// The grid grows by whole rows when a card must be laid on a full table.
inline constexpr int kMaxRows = 10;
inline constexpr int kCells = kColumns * kRows;

// One capture by sum: a column of the capture list.
struct SumCapture {
    int ordinal = 0;             // 1, 2, ... among the sum captures of the same hand card
    int n = 0;                   // table cards taken, 2..8
    int pos = 0;                 // hand position of the capturing card
    std::array<int, 8> cards{};  // in table order
};

// A card picture's recorded position: where the card was last painted, and
// whether it is a table card taken by the current play.
struct CardImage {
    double left = 0, top = 0;
    bool sel = false;
};

struct GameState {
    // --- Players and couples.
    std::array<std::string, 5> nomi{};    // by seat 1..4
    std::array<std::string, 3> coppie{};  // 1..2; empty: no couples formed yet
    int scelta_partner = 0;               // 0 none, 1 random, 2 Matteo, 3 Maria, 4 Carlo
    int coppia_annunciata = 0;
    int sorteggiato1 = 0, sorteggiato2 = 0;

    // --- Deck, hands and table.
    std::array<int, 41> ordine_mazzo{};
    int mani[12][5] = {};                         // mani[position 1..11][seat 1..4]; played = card + 100
    int tavolo[kColumns + 1][kMaxRows + 1] = {};  // tavolo[col 1..4][row 1..righe_tavolo]
    int righe_tavolo = kRows;
    int posti_vuoti = kCells;  // 12 minus the cards on the table: 12 means empty
    int valore_tavolo = 0;

    // --- The play in progress.
    int giocatore = 0;
    int carta_giocata = 0;
    int valore_giocata = 0;
    int pos_mano = 0;
    std::array<int, 41> prese{};
    std::array<int, 41> prese_x{}, prese_y{};
    int n_prese = 0;
    int somma = 0;
    bool esiste_uguale = false, esiste_somma = false;

    // --- Capture lists of a computer player's turn (as long as needed).
    std::vector<int> uguali_pos, uguali_carta;
    std::vector<SumCapture> somme;
    int n_uguali = 0, n_somme = 0;
    std::array<std::string, 256> combinazioni{};

    // Cards of each value played from the hands so far in this hand (a running count of
    // what the hands show: changed only by segna_giocata, cleared by the deal).
    std::array<int, 11> uscite{};

    // --- Computer players' working values.
    std::array<int, 11> conta_valori{}, ordine_valori{};
    int tipo_decisione = 0;

    // --- Progress of the hand.
    int mazziere = 0;
    int giocate = 0;
    int ultima_presa = 0;
    bool fine_mano = false;

    // --- Tallies of the hand.
    std::array<int, 41> carte_prese{};
    int n_carte_prese = 0;
    int n_denari = 0;
    bool settebello = false;
    std::array<int, 3> scope{};
    // Per couple (0, 2): the sweep cards of the hand in order, and whether its pile shows.
    std::array<std::vector<int>, 3> carte_scopa{};
    std::array<bool, 3> mucchio_visibile{};
    int primiera_semi[5][3] = {};  // [suit 1..4][couple 1..2]: rank of the best card, 11 none
    int vince_primiera = 0;

    // --- The match and the settings.
    int punti_coppia1 = 0, punti_coppia2 = 0;
    int punti_vittoria = 11;
    int scelta_punti = 1;
    int tipo_gioco = 0;
    int carte_mano = 9;
    int riga_mano = 0;
    bool nuova_partita = false;
    double velocita = 20;
    int musica = 0;
    double scala_carte = 1;

    // --- Geometry of the table window, in drawing units.
    double centro_x = 0, centro_y = 0;
    double larghezza_carta = 0, altezza_carta = 0;
    double tavolo_x = 0, tavolo_y = 0;
    std::array<double, 3> mucchio_x{};
    double mucchio_y = 0;
    // The drawing area's size the geometry above was made for: another size means the
    // table is to be laid out and drawn again.
    double larghezza_area = 0, altezza_area = 0;
    double passo_laterali = 1;
    double pos_x = 0, pos_y = 0, dest_y = 0;
    std::array<CardImage, 41> carta{};  // recorded positions and marks by card
    Rgb colore_sfondo{};                // a click on a point of this colour is ignored

    // --- Waiting flags.
    bool tempo_scaduto = false;
    InputState stato_input = InputState::None;
    int blocco = 0;
    bool partner_ok = false;
    bool scelta_fatta = false;
    int mark_changes = 0;  // counts the user's marking clicks, so a wait can see a change

    // --- The status line: the last event, the two before it (oldest first) and what the game waits for.
    std::string stato_evento, stato_attesa;
    std::vector<std::string> stato_eventi_prima;
};

// The plays of a hand: 36 in the classic game, 40 without table cards.
inline int playsInHand(const GameState& s) { return 36 + s.tipo_gioco * s.tipo_gioco; }

}  // namespace velmora
