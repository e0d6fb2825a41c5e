// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "safewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Our own words for what the system says in English.
QString reason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("na disku není dost místa");
    case EACCES:
    case EPERM:
        return QStringLiteral("chybí oprávnění k zápisu");
    case EROFS:
        return QStringLiteral("disk je jen pro čtení");
    case EISDIR:
        return QStringLiteral("je to složka");
    case ENAMETOOLONG:
        return QStringLiteral("název je příliš dlouhý");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("taková složka neexistuje");
    default:
        return QStringLiteral("zápis se nepodařil (chyba %1)").arg(error);
    }
}

QString failed(const QString &path, const QString &why)
{
    return QStringLiteral("do „%1“ nelze zapisovat: %2").arg(path, why);
}

} // namespace

QString SafeWrite::write(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return failed(path, reason(EISDIR));
    // exists() follows a link: a link to nothing is written through too.
    if (target.exists() && !target.isFile())
        return failed(path, QStringLiteral("není to obyčejný soubor"));
    if (target.fileName().toUtf8().size() > NAME_MAX)
        return failed(path, reason(ENAMETOOLONG));
    if (!target.dir().exists())
        return failed(path, reason(ENOENT));

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(path, reason(errno ? errno : EACCES));
    // Every write and the flush to the disk checked here, before the new
    // file takes the old one's place: an SVG or PNG writer may drop a
    // failed write, and a disk may say it is full only when flushed.
    errno = 0;
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written) {
        const int error = file.error() == QFileDevice::ResourceError ? ENOSPC : errno;
        file.cancelWriting();
        return failed(path, reason(error ? error : EIO));
    }
    errno = 0;
    if (!file.commit())
        return failed(path, reason(errno ? errno : EIO));
    return {};
}
