// The progress window of long work: it stays up at the end of its range until its owner hides
// it, since only the owner knows when the work has ended.
#pragma once

#include <QString>
#include <Qt>

class QProgressDialog;
class QWidget;

namespace zelvora {

QProgressDialog* NewProgressWindow(QWidget* parent, const QString& objectName, const QString& title,
                                   Qt::WindowModality modality);

}  // namespace zelvora
