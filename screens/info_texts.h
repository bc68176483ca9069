// The texts of the rules, help and information boxes.
#pragma once

#include <QString>

namespace velmora::screens {

QString rulesText();
QString helpText();
QString infoText();

}  // namespace velmora::screens
