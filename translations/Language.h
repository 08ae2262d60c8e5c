// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the programs speak: German, their source language, and English from the
// translation built into them.
enum class Language { German, English };

// The first of the user's UI languages (most wanted first, as QLocale::uiLanguages() gives them)
// that the programs speak decides; C and POSIX mean German. A user whose languages have no
// translation gets English; without any language the programs stay German.
Language languageFor(const QStringList& uiLanguages);

// The program's texts in the user's language (QLocale::system()), usable before the application
// object exists, as --help needs.
class Translations {
public:
    Translations();

    Language language() const { return m_language; }
    // A text marked with QT_TRANSLATE_NOOP, in the user's language.
    QString text(const char* context, const char* source) const;
    // A text with a number, %n, in the form the number asks for in the user's language ("1
    // Thread", "2 Threads"), with the number in it: as QCoreApplication::translate with n.
    QString text(const char* context, const char* source, const char* disambiguation, int n) const;
    // Into the running application: ours for English; for German the German forms of the texts
    // with a number, and Qt's own German texts (the file dialog, a text field's menu) when Qt's
    // translations are installed. Lives as long as this.
    void install();

private:
    Language m_language;
    QTranslator m_ours;
    // German is the source language, but a source text has one form: the German plural forms
    // of the texts with a number come from a translation of their own (acht-damen_de.ts).
    QTranslator m_germanForms;
    QTranslator m_qtTexts;
};
