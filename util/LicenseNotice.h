// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every program's --version says below its name and version, in German; it is marked for
// Qt Linguist with the context LicenseNoticeContext, so each program shows it in the user's
// language.
extern const char LicenseNotice[];
inline constexpr char LicenseNoticeContext[] = "Version";
