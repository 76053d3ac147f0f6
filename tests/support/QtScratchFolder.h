// The scratch folder with Qt's types, for the tests of the windows.
#pragma once

#include <QByteArray>
#include <QString>

#include "support/ScratchFolder.h"

namespace zelvora::test {

class QtScratchFolder : public ScratchFolder {
  public:
    QString Path() const;
    // Path() + "/" + name.
    QString File(const QString& name) const;
    // Writes bytes to a file below the folder (creating sub-folders); returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    // The file's bytes, or nothing when it cannot be read.
    QByteArray Read(const QString& name) const;
};

}  // namespace zelvora::test
