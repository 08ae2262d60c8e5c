// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Texts.h"

#include <sys/stat.h>

#include "translations/Language.h"
#include "util/SystemError.h"

#include <QChar>

#include <cstdio>

namespace cli {
namespace {

// The length of the UTF-8 character text starts with, and its code point; 0 for none.
size_t decodeCharacter(std::string_view text, char32_t& code) {
    if (text.empty()) return 0;
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    code = lead;
    if (lead < 0x80) return 1;
    // The lead byte gives the length and the first bits; the smallest and largest code point of
    // that length rule out overlong forms, surrogates and values beyond Unicode.
    size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

Translations& translations() {
    static Translations t;
    return t;
}

} // namespace

size_t characterLength(std::string_view text) {
    char32_t code = 0;
    return decodeCharacter(text, code);
}

bool isValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    char escape[16];
    for (size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const size_t length = decodeCharacter(text.substr(i), code);
        if (length == 0) { // a byte that is no UTF-8
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        const std::string_view character = text.substr(i, length);
        // Control characters would act on the terminal, format characters (a byte-order mark,
        // direction marks) and line separators would be invisible or move the text.
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            if (code < 0x80)
                std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(code));
            else
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(code));
            out += escape;
        } else {
            out += character;
        }
        i += length;
    }
    out += '\'';
    return out;
}

std::string translate(const char* context, const char* source) {
    return translations().text(context, source).toStdString();
}

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    return translations().text(context, source, disambiguation, n).toStdString();
}

std::string languageTag() {
    return translations().language() == Language::English ? "en" : "de";
}

void installTranslations() {
    translations().install();
}

std::string fill(std::string pattern, std::initializer_list<std::string_view> args) {
    // One pass from the left, so that an argument holding "%1" (a file name) stays as it is.
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        size_t digits = i + 1;
        while (digits < pattern.size() && digits - i <= 2 && pattern[digits] >= '0' &&
               pattern[digits] <= '9')
            ++digits;
        const size_t k = pattern[i] == '%' && digits > i + 1
                             ? std::stoul(pattern.substr(i + 1, digits - i - 1))
                             : 0;
        if (k >= 1 && k <= args.size()) {
            out += *(args.begin() + (k - 1));
            i = digits - 1;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string systemErrorText(int error) {
    const std::string text = ::systemErrorText(error);
    if (text.rfind(SystemErrorNumberPrefix, 0) == 0)
        return fill(
            translate("SystemError", "Systemfehler %1"),
            {std::string_view(text).substr(std::string_view(SystemErrorNumberPrefix).size())});
    return translate("SystemError", text.c_str());
}

std::string nonFileKind(mode_t mode) {
    if (S_ISDIR(mode)) return translate("cli", "ein Ordner");
    if (S_ISFIFO(mode)) return translate("cli", "eine benannte Pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return translate("cli", "ein Gerät");
    return translate("cli", "ein Socket");
}

} // namespace cli
