// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// The symbolic links a file name leads through, followed as the kernel follows them, under the
// rule of its protected_symlinks (which some systems leave off): a link in a folder that everyone
// may write and that has the sticky bit (such as /tmp) is followed only when it belongs to this
// user or to the folder's owner, so that another user's link there cannot send a file elsewhere.
// Elsewhere links are followed as the user made them, also to a target that does not exist yet.

// Why the name is refused as it stands (German, translated where a translator is installed): its
// links form a loop, or one of them is another user's link in such a folder. Empty when it may be
// written and read through.
QString refusedPath(const QString& fileName);
// The same for a name as the system takes it, in bytes.
QString refusedPath(const QByteArray& encodedName);

// What the name leads to through all its links, as an absolute name; where a part of it does not
// exist, the rest is kept as written. The name itself when it is refused. In bytes, as the system
// takes names.
QByteArray linkTarget(const QByteArray& encodedName);
