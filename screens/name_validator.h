// What the name box takes: characters that the settings and statistics files
// carry as they are (Windows-1252, no comma, double quote or pound sign) and no
// leading blank, so a typed name always reads back as typed.
#pragma once

#include <QValidator>

namespace velmora::screens {

class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    // Whether the last text refused was refused for a character (not for its length).
    bool takeRefusal() const;

private:
    mutable bool refused_ = false;
};

}  // namespace velmora::screens
