/*
 * Offers the scratch folder's paths and files as QString and QByteArray, over the folder that the
 * base class makes and removes.
 */
#include "support/QtScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace zelvora::test {

QString QtScratchFolder::Path() const {
    // Qualified because this class's own Path() hides the base's.
    return QString::fromStdString(ScratchFolder::Path().string());
}

QString QtScratchFolder::File(const QString& name) const {
    return Path() + QLatin1Char('/') + name;
}

QString QtScratchFolder::Write(const QString& name, const QByteArray& bytes) const {
    const QString path = File(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // WriteOnly empties an existing file first; a short write throws like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

QByteArray QtScratchFolder::Read(const QString& name) const {
    QFile file(File(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace zelvora::test
