/*
 * Runs the game as an endless loop of hands. Main marks a new match and calls passata forever.
 * Each pass sets the table up in Gioco_Imposta, which at a match's start also waits for the
 * partner panel. It then draws couples when none are named, deals, plays the hand, shows the score
 * and waits for a choice. The waits block in g.ui.waitUntil until a flag set from outside turns
 * true: partner_ok, scelta_fatta, or the button being hidden. nuova_partita is rewritten by the
 * score window's two commands, and it decides whether the pass ends the match.
 */
#include "match.h"

#include <cmath>

#include "captures.h"
#include "deal.h"
#include "hand.h"
#include "hand_score.h"
#include "status_line.h"
#include "table_layout.h"
#include "texts.h"

namespace velmora {
namespace {

// The seat-draw button below the middle of the table.
void placeSeatDrawButton(Game& g) {
    const GameState& s = g.st;
    const Size button = g.ui.controlSize(Control::OKcontinua);
    // Centred horizontally (x is centro_x minus half the width), with its top 1.2 card heights
    // below the centre.
    g.ui.moveControl(Control::OKcontinua, s.centro_x - button.width / 2, s.centro_y + 1.2 * s.altezza_carta);
}

// The couples drawn at random, announced on a button the user clicks away.
void seatDraw(Game& g) {
    GameState& s = g.st;
    mescola(g);
    g.ui.clearSurface();
    status::waitFor(g, status::seatDraw);
    Scelta_Casuale(g);
    formCouples(s);
    g.ui.beep();
    // The caption names couple 1 when sorteggiato1 is 1, and couple 2 for any other value.
    s.coppia_annunciata = s.sorteggiato1 == 1 ? 1 : 2;
    g.ui.setCaption(Control::OKcontinua,
                    say("deal", VELMORA_TEXT("deal", "%1 will play in couple\nGo to dealer choice"),
                        {s.coppie[s.coppia_annunciata]}));
    g.ui.setVisible(Control::OKcontinua, true);
    status::waitFor(g, status::seatDrawButton);
    // A change of the window's size lays the draw out again.
    const auto clicked = [&g] { return !g.ui.isVisible(Control::OKcontinua); };
    for (;;) {
        // Each geometry change re-lays the table, redraws the draw, moves the button, then waits
        // again; only the click returns.
        g.ui.waitUntil(Wait::SeatDrawButton, [&g, &clicked] { return clicked() || geometriaScaduta(g); });
        if (clicked()) return;
        imposta_geometria(g);
        ridisegna_sorteggio(g, false);
        placeSeatDrawButton(g);
    }
}

// The captured cards in the score window, then the wait for Continue or New Game.
void Dis_Carte(Game& g) {
    GameState& s = g.st;
    std::array<int, 40> cards{};
    // carte_prese is 1-based: its entries 1..40 fill cards[0..39].
    for (int i = 0; i < 40; ++i) cards[i] = s.carte_prese[i + 1];
    g.ui.scoreWindow().showCapturedCards(cards, s.n_carte_prese, s.larghezza_carta, s.altezza_carta);
    // Cleared first, so the choice of an earlier hand cannot end this wait at once.
    s.scelta_fatta = false;
    g.ui.waitUntil(Wait::ScoreChoice, [&s] { return s.scelta_fatta; });
}

}  // namespace

void formCouples(GameState& s) {
    s.coppie[1] = s.nomi[1] + "-" + s.nomi[3];
    s.coppie[2] = s.nomi[2] + "-" + s.nomi[4];
}

void applica_impostazioni(Game& g) {
    GameState& s = g.st;
    g.ui.setMenuChecked(Menu::TipoGioco0, s.tipo_gioco == 0);
    g.ui.setMenuChecked(Menu::TipoGioco2, s.tipo_gioco == 2);
    // Game type 2 deals 10 cards a hand, any other type 9.
    s.carte_mano = s.tipo_gioco == 2 ? 10 : 9;
    g.ui.setMenuChecked(Menu::Score1, s.scelta_punti == 1);
    g.ui.setMenuChecked(Menu::Score2, s.scelta_punti == 2);
    s.punti_vittoria = s.scelta_punti == 2 ? 21 : 11;
    // For example, velocita 25 gives 2.5, which rounds to 2 and marks Rate2.
    const int rate = static_cast<int>(std::nearbyint(s.velocita / 10));  // halves to even
    g.ui.setMenuChecked(Menu::Rate1, rate == 1);
    g.ui.setMenuChecked(Menu::Rate2, rate == 2);
    g.ui.setMenuChecked(Menu::Rate3, rate == 3);
}

void avvio_motore(Game& g) {
    Trova_Combinazioni(g.st);
    applica_impostazioni(g);
    // Only an empty name gets the default, after the settings have been applied.
    if (g.st.nomi[1].empty()) g.st.nomi[1] = "Player";
}

void Gioco_Imposta(Game& g) {
    GameState& s = g.st;
    g.ui.showTable();
    imposta_geometria(g);
    for (auto& column : s.tavolo)
        for (int& cell : column) cell = 0;
    s.righe_tavolo = kRows;
    // The background colour is read from the centre pixel once the table is shown and laid out.
    s.colore_sfondo = g.ui.pixel(s.centro_x, s.centro_y);

    const Size label = g.ui.controlSize(Control::LblRight);
    // The label is centred, with its bottom 10 above 2 * centro_y.
    g.ui.moveControl(Control::LblRight, s.centro_x - label.width / 2, 2 * s.centro_y - label.height - 10);
    g.ui.setCaption(Control::LblRight, kCopyright);
    g.ui.placePartnerPanel(s.centro_x, s.centro_y);
    for (CardImage& image : s.carta) image.sel = false;
    placeSeatDrawButton(g);
    status::happened(g, status::nothing);
    // Between hands of the same match, set-up ends here.
    if (!s.nuova_partita) return;

    // A new match: the partner panel. The table is laid out after it, for the size
    // the window has then.
    status::waitFor(g, status::partnerPanel);
    g.ui.setVisible(Control::PartnerPanel, true);
    g.ui.waitUntil(Wait::PartnerPanel, [&s] { return s.partner_ok; });
    // An outer width of exactly 9672 twips, or game type 2, gives a step of 0.65; anything else
    // gives 1.
    s.passo_laterali = (g.ui.outerWidthTwips() == 9672 || s.tipo_gioco == 2) ? 0.65 : 1;
    imposta_geometria(g);
    placeSeatDrawButton(g);
    // Only the current target's menu item stays enabled and checked, so the target cannot change
    // mid-match.
    g.ui.setMenuEnabled(Menu::Score1, false);
    g.ui.setMenuEnabled(Menu::Score2, false);
    const Menu target = s.scelta_punti == 2 ? Menu::Score2 : Menu::Score1;
    g.ui.setMenuEnabled(target, true);
    g.ui.setMenuChecked(target, true);

    const double w = s.larghezza_carta, h = s.altezza_carta;
    g.ui.setVisible(Control::TxtEnglish, false);
    g.ui.moveControl(Control::TxtEnglish, 0, 0);
    g.ui.resizeControl(Control::TxtEnglish, 8 * w, 3 * h);
    g.ui.setVisible(Control::PartnerPanel, false);
    g.ui.setVisible(Control::LblRight, false);
    g.ui.clearSurface();
    // Reset, so the next match's partner wait blocks again.
    s.partner_ok = false;
    g.ui.setNameBox(s.nomi[1]);
    g.ui.setMenuEnabled(Menu::TipoGioco0, false);
    g.ui.setMenuEnabled(Menu::TipoGioco2, false);

    // For 2..4 the chosen seat's name moves to seat 3, so it pairs with seat 1 in coppie[1].
    if (s.scelta_partner >= 2 && s.scelta_partner <= 4) {
        seatComputerPlayers(s);
        std::swap(s.nomi[3], s.nomi[s.scelta_partner]);
        formCouples(s);
    }
}

void passata(Game& g) {
    GameState& s = g.st;
    // Read before the hand, because the score window's commands rewrite nuova_partita during
    // Dis_Carte.
    const bool matchStarts = s.nuova_partita;
    if (matchStarts && g.newMatchSeed) seedMatch(g, g.newMatchSeed());
    if (matchStarts && g.computerSeatsNextMatch)
        for (int seat = 2; seat <= 4; ++seat) g.chooser[seat] = *g.computerSeatsNextMatch;
    Gioco_Imposta(g);
    // The observer receives the draw only when one actually took place.
    const bool drawn = s.coppie[1].empty();
    if (drawn) seatDraw(g);
    if (matchStarts && g.observer) g.observer->matchStarted(s, drawn ? &g.seatDraw : nullptr);

    mazzo(g);
    g.ui.clearSurface();
    daicarte(g);
    if (g.observer) g.observer->handDealt(s);
    Gioco(g);
    g.rng.reseedFromClock();

    g.ui.scoreWindow().show();
    risultato(g);
    Dis_Carte(g);

    // Now reflects the user's choice. A new match clears the totals, the hand row and scope[0] and
    // scope[2], and unloads the window. Continuing moves the hand row on by 10.
    if (s.nuova_partita) {
        if (g.observer) g.observer->matchEnded(s);
        s.riga_mano = 0;
        s.punti_coppia1 = s.punti_coppia2 = 0;
        s.scope[0] = s.scope[2] = 0;
        g.ui.scoreWindow().unload();
    } else {
        s.riga_mano += 10;
    }
}

void Main(Game& g) {
    g.st.nuova_partita = true;
    for (;;) passata(g);
}

void scelta_continua(Game& g) {
    // Hides the score window; a new match leaves it shown until passata unloads it.
    g.st.nuova_partita = false;
    g.st.scelta_fatta = true;
    g.ui.scoreWindow().hide();
}

void scelta_nuova_partita(Game& g) {
    g.st.scelta_fatta = true;
    g.st.nuova_partita = true;
}

}  // namespace velmora
