// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <sys/types.h>

// The tool's texts: in the user's language, with their values filled in, and what they quote
// made safe for the terminal.
namespace cli {

// A text of the tool, German in the source, in the user's language: English for an English
// user, else German. lupdate finds every call by its name: the context and the source must be
// written out ("cli" for the tool's own texts), or marked with QT_TRANSLATE_NOOP where they stand.
std::string translate(const char* context, const char* source);
// The same for a text with a number, %n, in the form that n asks for, with n in it: "mit 1
// Thread", "mit 2 Threads" (as QCoreApplication::translate with n; lupdate marks such a call's
// text as one with plural forms).
std::string translate(const char* context, const char* source, const char* disambiguation, int n);

// The language the tool speaks, as a tag: "de" or "en".
std::string languageTag();

// Into the application object, where there is one, for the texts that come from Qt code (a
// picture file's failure reasons).
void installTranslations();

// Why a file operation failed (systemErrorText), in the user's language.
std::string systemErrorText(int error);

// pattern with %1, %2, ... replaced by args in order.
std::string fill(std::string pattern, std::initializer_list<std::string_view> args);

// The text in single quotes, the way messages name an argument: 'abc'. What must not reach the
// terminal as it is comes escaped: control characters as \x1b, bytes that are no UTF-8 as \xff,
// invisible format characters and separators as \ufeff.
std::string quoted(std::string_view text);

// What a path names when it is no regular file (its st_mode), for a message: "ein Ordner", …
std::string nonFileKind(mode_t mode);

// The length in bytes of the UTF-8 character that text starts with; 0 when it starts with a byte
// that begins no valid UTF-8 character (or text is empty).
size_t characterLength(std::string_view text);

// True when text is valid UTF-8 throughout.
bool isValidUtf8(std::string_view text);

} // namespace cli
