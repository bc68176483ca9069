/*
 * Picks the program's language and installs its catalogues. Each useLanguage call first removes
 * whatever an earlier call installed, both from Qt and from the core's translator hook, so calls
 * may be repeated.
 */
#include "language.h"

// Qt
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// own
#include "texts.h"

namespace velmora::screens {

// Any stored value other than "it" or "en", an empty one included, falls back to the desktop.
// Every non-Italian desktop gives "en".
QString chosenLanguage(const storage::OwnSettings& settings) {
    const QByteArray kept = settings.value(kLanguageKey);
    if (kept == "it" || kept == "en") return QString::fromLatin1(kept);
    return QLocale::system().language() == QLocale::Italian ? QStringLiteral("it") : QStringLiteral("en");
}

bool useLanguage(const QString& assetDir, const QString& language) {
    // Both pointers outlive the call, so the next call can remove and delete what this one
    // installed.
    static QTranslator* own = nullptr;
    static QTranslator* qt = nullptr;
    for (QTranslator** t : {&own, &qt})
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    // The core's hook is cleared before loading. If loading fails, the core texts stay English
    // like the windows'.
    setTranslator({});
    if (language == QLatin1String("en")) return true;
    own = new QTranslator;
    if (!own->load(QStringLiteral("velmora_") + language, assetDir + QStringLiteral("/translations"))) {
        delete own;
        own = nullptr;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own words (Yes, No, Cancel) where the desktop has them.
    qt = new QTranslator;
    // A missing Qt catalogue is ignored, because the program's own texts are already installed.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    setTranslator([](const char* context, const char* id) {
        return QCoreApplication::translate(context, id).toStdString();
    });
    return true;
}

}  // namespace velmora::screens
