/*
 * Builds a progress dialog with automatic reset and close both off, because Qt would otherwise
 * reset and hide it once its value reaches the maximum.
 */
#include "ui/ProgressWindow.h"

#include <QProgressDialog>

namespace zelvora {

QProgressDialog* NewProgressWindow(QWidget* parent, const QString& objectName, const QString& title,
                                   Qt::WindowModality modality) {
    auto* window = new QProgressDialog(parent);
    window->setObjectName(objectName);
    window->setWindowTitle(title);
    window->setWindowModality(modality);
    window->setAutoClose(false);
    window->setAutoReset(false);
    return window;
}

}  // namespace zelvora
