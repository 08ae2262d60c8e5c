// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Language languageFor(const QStringList& uiLanguages) {
    // A language without a translation gets English, unless one of the user's later choices
    // has a translation.
    bool untranslated = false;
    for (const QString& name : uiLanguages) {
        // Qt names the C and POSIX locales "C"; a name it does not know is AnyLanguage.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return untranslated ? Language::English : Language::German;
        switch (QLocale(name).language()) {
        case QLocale::German:
            return Language::German;
        case QLocale::English:
            return Language::English;
        case QLocale::AnyLanguage:
            break; // not a language
        default:
            untranslated = true;
            break;
        }
    }
    return untranslated ? Language::English : Language::German;
}

Translations::Translations() : m_language(languageFor(QLocale::system().uiLanguages())) {
    if (m_language == Language::English && !m_ours.load(QStringLiteral(":/i18n/acht-damen_en.qm")))
        m_language = Language::German;
    if (m_language == Language::German)
        static_cast<void>(m_germanForms.load(QStringLiteral(":/i18n/acht-damen_de.qm")));
}

QString Translations::text(const char* context, const char* source) const {
    if (m_language == Language::English) {
        const QString translated = m_ours.translate(context, source);
        if (!translated.isNull()) return translated;
    }
    return QString::fromUtf8(source);
}

QString Translations::text(const char* context, const char* source, const char* disambiguation,
                           int n) const {
    const QTranslator& forms = m_language == Language::English ? m_ours : m_germanForms;
    QString translated = forms.translate(context, source, disambiguation, n);
    if (translated.isNull()) translated = QString::fromUtf8(source);
    return translated.replace(QLatin1String("%n"), QString::number(n));
}

void Translations::install() {
    if (m_language == Language::English) {
        QCoreApplication::installTranslator(&m_ours);
        return;
    }
    if (!m_germanForms.isEmpty()) QCoreApplication::installTranslator(&m_germanForms);
    if (m_qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTexts);
}
