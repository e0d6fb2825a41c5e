// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A file written whole or not at all: the bytes go to a new file beside the
// target, which takes the target's place only once every byte is on the
// disk; on any failure the old file stays as it was. A target that is not
// a regular file (a pipe, a device, a link to one) is refused, never
// replaced; a link to a regular file is written through.
namespace SafeWrite {

// The Czech reason it was not written, or nothing when it was.
QString write(const QString &path, const QByteArray &bytes);

} // namespace SafeWrite
