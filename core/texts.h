// The game's words in the player's language. A text is made from a message id,
// the English source text with %1, %2 .. for its arguments, which the translation
// tools find through VELMORA_TEXT; the window side installs the translator that
// turns an id into the player's language. Without one, or for an id it does not
// know, the English text is used, so the headless game and its tests read English
// and the core needs no toolkit.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// Marks a message id for the translation tools (lupdate reads it as QT_TRANSLATE_NOOP).
#define VELMORA_TEXT(context, text) text

namespace velmora {

using Translator = std::function<std::string(const char* context, const char* id)>;

// Sets the translator for the whole program (empty: English).
void setTranslator(Translator translator);

// The id in the player's language with %1.. replaced by the arguments in order.
std::string say(const char* context, const char* id, std::initializer_list<std::string> args = {});

}  // namespace velmora
