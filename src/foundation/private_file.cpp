/*
 * Makes a file that only its user can read and write, by an exclusive create followed by an
 * explicit mode change.
 */
#include "foundation/private_file.h"

#include "foundation/errors.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void createPrivateFileIfMissing(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL makes the check and the creation one step, so an existing file is never opened.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == EEXIST)
            return;
        throw DataError(QStringLiteral("Could not create %1: %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // The umask may have taken bits away from the mode asked for above (even the user's own).
    const int chmodResult = ::fchmod(fd, S_IRUSR | S_IWUSR);
    // Saved first, because close() may overwrite errno.
    const int chmodError = errno;
    ::close(fd);
    if (chmodResult != 0)
        throw DataError(QStringLiteral("Could not restrict %1: %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(chmodError))));
}
