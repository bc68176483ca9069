// The hint on the user's turn: the card the expert would play and the table cards it
// would take, outlined in a colour of their own, until the user's next click.
#pragma once

#include <optional>
#include <vector>

#include "color.h"
#include "expert_search.h"
#include "game.h"

namespace velmora::screens {

inline constexpr Rgb kHintBlue{0, 191, 255};

// The hint's outline round a card's picture of `width` x `height` at (x, y): a line of two
// pixels just outside it. `coveredRight`: the card on its right covers it, and the line's
// right side keeps to its visible part.
void outlinePicture(Game& g, double x, double y, double width, double height, bool coveredRight = false);

class Hint {
public:
    // What the user knows, when the user may choose a card now: the position to search
    // (aside from the window's thread) for the hint.
    static std::optional<expert::View> askable(const Game& g);
    // Marks `play`, the expert's choice for `view`, when the user is still choosing in that
    // position; else does nothing. Returns whether it marked.
    bool show(Game& g, const expert::View& view, const expert::Play& play);
    // Paints the marked cards again without their outline (those still where they were)
    // and wipes the outline off the table around them.
    void clear(Game& g);
    bool shown() const { return card_ != 0; }
    int card() const { return card_; }
    const std::vector<int>& taken() const { return taken_; }

private:
    int card_ = 0;
    int pos_ = 0;  // the card's place in the user's hand
    std::vector<int> taken_;
};

}  // namespace velmora::screens
