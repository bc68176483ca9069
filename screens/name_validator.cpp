/*
 * Rejects a leading blank, a surrogate or any character that storage::nameCharacterAllowed
 * refuses; empty text is only Intermediate.
 */
#include "name_validator.h"

#include "windows1252.h"

namespace velmora::screens {

QValidator::State NameValidator::validate(QString& input, int& /*pos*/) const {
    bool ok = !input.startsWith(QLatin1Char(' '));
    for (const QChar c : input)
        if (c.isSurrogate() || !storage::nameCharacterAllowed(c.unicode())) ok = false;
    refused_ = !ok;
    if (!ok) return Invalid;
    return input.isEmpty() ? Intermediate : Acceptable;
}

// Reading the flag clears it, so each refusal is reported once.
bool NameValidator::takeRefusal() const {
    const bool refused = refused_;
    refused_ = false;
    return refused;
}

}  // namespace velmora::screens
